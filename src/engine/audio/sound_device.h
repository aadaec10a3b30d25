#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/core/resource_cache.h"

namespace Kerbside {

// Mixes voices for the speakers, or into memory. There can be one at a time.
class SoundDevice final : public SoundOutput {
 public:
  // Null when the machine has no sound device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  // Plays only as far as Mix is called.
  static std::unique_ptr<SoundDevice> OpenLoopback();

  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void Play(std::span<const Voice> voices) override;
  // Of a loopback device: the next samples, left and right, at SoundClip::SampleRate.
  std::vector<Vec2> Mix(int count);

 private:
  struct Context;

  struct Buffer {
    Buffer();
    ~Buffer();
    Buffer(const Buffer&) = delete;

    unsigned Name = 0;
    bool IsFilled = false;
  };

  struct Channel {
    unsigned Source = 0;
    uint64_t VoiceId = 0;
    SharedClip Clip;  // null while the channel is free
    bool IsRingingOut = false;
  };

  explicit SoundDevice(std::unique_ptr<Context> context);

  void FreeChannels(std::span<const Voice> voices);
  Channel* ChannelFor(const Voice& voice);

  std::unique_ptr<Context> _context;
  ResourceCache<Buffer> _buffers;
  std::vector<Channel> _channels;
};

}  // namespace Kerbside
