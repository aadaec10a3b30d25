#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/core/quiet_libraries.h"

namespace Kerbside {
namespace {

constexpr size_t ChannelCount = 48;

ALint StateOf(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// A loop that cannot be heard gives its channel up, and later comes back in at the right place.
bool NeedsChannel(const Voice& voice) { return voice.Gain > 0 || !voice.Loops; }

}  // namespace

struct SoundDevice::Context {
  // Takes the device, which may be null.
  static std::unique_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto context = std::make_unique<Context>(device, alcCreateContext(device, attributes));
    if (!context->Handle || !alcMakeContextCurrent(context->Handle)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context)));
  }

  ~Context() {
    alcMakeContextCurrent(nullptr);
    if (Handle) alcDestroyContext(Handle);
    alcCloseDevice(Device);
  }

  ALCdevice* Device;
  ALCcontext* Handle;
};

SoundDevice::Buffer::Buffer() { alGenBuffers(1, &Name); }

SoundDevice::Buffer::~Buffer() { alDeleteBuffers(1, &Name); }

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  const QuietLibraries quiet;
  return Context::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  const QuietLibraries quiet;
  constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   SoundClip::SampleRate,
                                   0};
  return Context::Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context)
    : _context(std::move(context)), _channels(ChannelCount) {
  alDistanceModel(AL_NONE);
  for (Channel& channel : _channels) {
    alGenSources(1, &channel.Source);
    alSourcei(channel.Source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
}

SoundDevice::~SoundDevice() {
  for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
}

void SoundDevice::Play(std::span<const Voice> voices) {
  FreeChannels(voices);
  _buffers.DropTheDead();

  for (const Voice& voice : voices) {
    Channel* channel = NeedsChannel(voice) ? ChannelFor(voice) : nullptr;
    if (!channel) continue;
    const ALuint source = channel->Source;
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loops);
    // The library's space is right-handed.
    alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);

    // What has run to its end on the device's own clock is not started again.
    const ALint state = StateOf(source);
    if (voice.Now == Voice::State::Playing && (state == AL_INITIAL || state == AL_PAUSED))
      alSourcePlay(source);
    if (voice.Now == Voice::State::Paused) alSourcePause(source);
    channel->IsRingingOut = voice.Now == Voice::State::Finished;
  }
}

void SoundDevice::FreeChannels(std::span<const Voice> voices) {
  for (Channel& channel : _channels) {
    if (!channel.Clip) continue;
    const auto voice = std::ranges::find(voices, channel.VoiceId, &Voice::Id);
    if (voice != voices.end() && NeedsChannel(*voice)) continue;
    if (channel.IsRingingOut && StateOf(channel.Source) == AL_PLAYING) continue;
    alSourceRewind(channel.Source);
    alSourcei(channel.Source, AL_BUFFER, 0);
    channel = {.Source = channel.Source};
  }
}

// With every channel taken, a voice stays silent until one is free.
SoundDevice::Channel* SoundDevice::ChannelFor(const Voice& voice) {
  auto channel = std::ranges::find(_channels, voice.Id, &Channel::VoiceId);
  if (channel != _channels.end()) return &*channel;
  channel =
      std::ranges::find(_channels, nullptr, [](const Channel& each) { return each.Clip.get(); });
  if (channel == _channels.end() || voice.Now != Voice::State::Playing) return nullptr;

  Buffer& buffer = _buffers.For(*voice.Clip);
  if (!buffer.IsFilled) {
    const std::span samples = voice.Clip->Samples();
    alBufferData(buffer.Name, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), SoundClip::SampleRate);
    buffer.IsFilled = true;
  }
  alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(buffer.Name));
  alSourcef(channel->Source, AL_SEC_OFFSET, static_cast<float>(voice.Elapsed));
  channel->VoiceId = voice.Id;
  channel->Clip = voice.Clip;
  return &*channel;
}

std::vector<Vec2> SoundDevice::Mix(int count) {
  std::vector<Vec2> samples(count);
  alcRenderSamplesSOFT(_context->Device, samples.data(), count);
  return samples;
}

}  // namespace Kerbside
