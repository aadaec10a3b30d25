#pragma once

#include <deque>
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

  // A stream's samples go to the device in small buffers, queued a little ahead of time.
  struct Queued {
    unsigned Buffer;
    int64_t Count;
  };

  struct Channel {
    bool IsFree() const { return !Clip && !Stream; }

    unsigned Source = 0;
    uint64_t VoiceId = 0;
    SharedClip Clip;
    std::shared_ptr<const SoundStream> Stream;
    std::deque<Queued> Queue;
    int64_t QueuedUntil = 0;  // the stream's position after the last queued sample
    bool IsRingingOut = false;
  };

  explicit SoundDevice(std::unique_ptr<Context> context);

  void FreeChannels(std::span<const Voice> voices);
  Channel* ChannelFor(const Voice& voice);
  void Free(Channel& channel);
  void PlayStream(Channel& channel, const Voice& voice);
  void Unqueue(Channel& channel, int count);

  std::unique_ptr<Context> _context;
  ResourceCache<Buffer> _buffers;
  std::vector<unsigned> _spareStreamBuffers;
  std::vector<Channel> _channels;
};

}  // namespace Kerbside
