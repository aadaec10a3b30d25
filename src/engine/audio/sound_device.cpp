/*
 * Plays voices through OpenAL on a fixed set of sources. Each call of Play takes the current list
 * of voices, frees the channels that are no longer needed, then finds a channel for each audible
 * voice and brings its source up to date. A clip is loaded whole into a buffer that its voices
 * share, while a stream is fed through small buffers that are recycled from a list of spares.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/quiet_libraries.h"

namespace Kerbside {
namespace {

constexpr size_t ChannelCount = 48;
// Of a stream, in samples: each buffer, how far ahead of the voice they reach, and how far the
// device may drift from the voice before it is put back in step.
constexpr int64_t StreamBufferSamples = 2048;
// 8820 samples, or 0.2 seconds, which takes up to five buffers to cover.
constexpr int64_t StreamLead = SoundClip::SampleRate / 5;
// 4410 samples, or 0.1 seconds.
constexpr int64_t StreamDrift = SoundClip::SampleRate / 10;

ALint IntOf(ALuint source, ALenum parameter) {
  ALint value = 0;
  alGetSourcei(source, parameter, &value);
  return value;
}

ALint StateOf(ALuint source) { return IntOf(source, AL_SOURCE_STATE); }

// A loop that cannot be heard gives its channel up, and later comes back in at the right place.
bool NeedsChannel(const Voice& voice) { return voice.Gain > 0 || !voice.Loops; }

}  // namespace

struct SoundDevice::Context {
  // Takes the device, which may be null.
  static std::unique_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto context = std::make_unique<Context>(device, alcCreateContext(device, attributes));
    // On failure the local context is destroyed on return, which also closes the device.
    if (!context->Handle || !alcMakeContextCurrent(context->Handle)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context)));
  }

  // The order matters: a context must not be current when it is destroyed, and a device can be
  // closed only once its contexts are gone.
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
  // Stereo floats make each rendered frame two floats, which Mix receives as one Vec2. The list
  // must end with 0.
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
  // Turns attenuation by distance off, so a voice's gain is heard as given and its position only
  // sets the direction.
  alDistanceModel(AL_NONE);
  for (Channel& channel : _channels) {
    alGenSources(1, &channel.Source);
    alSourcei(channel.Source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
}

// Sources go first, because OpenAL refuses to delete a buffer that is still attached to one. The
// clip buffers follow as members, and the context goes last because it is declared first.
SoundDevice::~SoundDevice() {
  for (Channel& channel : _channels) {
    Free(channel);
    alDeleteSources(1, &channel.Source);
  }
  alDeleteBuffers(static_cast<ALsizei>(_spareStreamBuffers.size()), _spareStreamBuffers.data());
}

void SoundDevice::Play(std::span<const Voice> voices) {
  // Freed channels can be taken again within this same call. They also let go of their clips, so
  // this comes before the cache drops the buffers of dead ones.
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
    if (voice.Stream) {
      PlayStream(*channel, voice);
      continue;
    }

    // What has run to its end on the device's own clock is not started again.
    const ALint state = StateOf(source);
    if (voice.Now == Voice::State::Playing && (state == AL_INITIAL || state == AL_PAUSED))
      alSourcePlay(source);
    if (voice.Now == Voice::State::Paused) alSourcePause(source);
    // Remembered for FreeChannels: the device may lag behind the voice, so the channel is kept
    // until the source has played its tail.
    channel->IsRingingOut = voice.Now == Voice::State::Finished;
  }
}

void SoundDevice::FreeChannels(std::span<const Voice> voices) {
  for (Channel& channel : _channels) {
    if (channel.IsFree()) continue;
    const auto voice = std::ranges::find(voices, channel.VoiceId, &Voice::Id);
    if (voice != voices.end() && NeedsChannel(*voice)) continue;
    if (channel.IsRingingOut && StateOf(channel.Source) == AL_PLAYING) continue;
    Free(channel);
  }
}

void SoundDevice::Free(Channel& channel) {
  // Rewinding returns the source to its initial state, which Play requires before it starts a
  // clip. Clearing the buffer then detaches the whole queue, so its buffers can be reused.
  alSourceRewind(channel.Source);
  alSourcei(channel.Source, AL_BUFFER, 0);
  for (const Queued& queued : channel.Queue) _spareStreamBuffers.push_back(queued.Buffer);
  // Resets all but the source. The voice id becomes 0, which no voice may use, since ChannelFor
  // searches by id before it looks for a free channel.
  channel = {.Source = channel.Source};
}

// Keeps the device's queue filled a little ahead of the voice, from where the voice is heard.
void SoundDevice::PlayStream(Channel& channel, const Voice& voice) {
  const ALuint source = channel.Source;
  // Played buffers come off first, so that the sample offset read below counts from the start of
  // what remains queued.
  Unqueue(channel, IntOf(source, AL_BUFFERS_PROCESSED));
  channel.IsRingingOut = voice.Now == Voice::State::Finished;
  if (voice.Now == Voice::State::Paused) {
    alSourcePause(source);
    return;
  }
  if (voice.Now != Voice::State::Playing) return;

  const int64_t due = std::llround(voice.Elapsed * SoundClip::SampleRate);
  int64_t queued = 0;
  for (const Queued& each : channel.Queue) queued += each.Count;
  // With 20480 queued so far, 8192 of them still in the queue and an offset of 500, the device is
  // at 12788. A voice at 0.3 seconds is due at 13230, and the difference of 442 is tolerated.
  const int64_t heard = channel.QueuedUntil - queued + IntOf(source, AL_SAMPLE_OFFSET);
  if (channel.Queue.empty() || std::abs(heard - due) > StreamDrift) {
    // Stopping marks every queued buffer as processed, without which they could not be unqueued.
    alSourceStop(source);
    Unqueue(channel, static_cast<int>(channel.Queue.size()));
    channel.QueuedUntil = due;
  }

  std::vector<int16_t> samples(StreamBufferSamples);
  // Continuing the example, the target is 13230 + 8820 = 22050, so one full buffer takes the queue
  // from 20480 to 22528.
  while (channel.QueuedUntil < due + StreamLead) {
    const size_t count = voice.Stream->Read(channel.QueuedUntil, samples);
    // Nothing to read for now; the next call of Play tries again from the same position.
    if (count == 0) break;
    ALuint buffer = 0;
    if (_spareStreamBuffers.empty()) {
      alGenBuffers(1, &buffer);
    } else {
      buffer = _spareStreamBuffers.back();
      _spareStreamBuffers.pop_back();
    }
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), SoundClip::SampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    channel.Queue.push_back({buffer, static_cast<int64_t>(count)});
    channel.QueuedUntil += static_cast<int64_t>(count);
  }
  // Also after it ran dry, waiting for the stream.
  if (!channel.Queue.empty() && StateOf(source) != AL_PLAYING) alSourcePlay(source);
}

void SoundDevice::Unqueue(Channel& channel, int count) {
  for (; count > 0 && !channel.Queue.empty(); --count) {
    ALuint buffer = channel.Queue.front().Buffer;
    alSourceUnqueueBuffers(channel.Source, 1, &buffer);
    _spareStreamBuffers.push_back(buffer);
    channel.Queue.pop_front();
  }
}

// With every channel taken, a voice stays silent until one is free.
SoundDevice::Channel* SoundDevice::ChannelFor(const Voice& voice) {
  auto channel = std::ranges::find(_channels, voice.Id, &Channel::VoiceId);
  if (channel != _channels.end()) return &*channel;
  channel = std::ranges::find_if(_channels, &Channel::IsFree);
  // Only a playing voice may claim a new channel; a paused or finished one keeps the channel it
  // already has.
  if (channel == _channels.end() || voice.Now != Voice::State::Playing) return nullptr;
  channel->VoiceId = voice.Id;
  if (voice.Stream) {
    channel->Stream = voice.Stream;
    // No buffer is attached here, since PlayStream queues them.
    return &*channel;
  }

  Buffer& buffer = _buffers.For(*voice.Clip);
  // Filled once per clip, however many channels play it. Samples may block here while the clip is
  // still being made.
  if (!buffer.IsFilled) {
    const std::span samples = voice.Clip->Samples();
    alBufferData(buffer.Name, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), SoundClip::SampleRate);
    buffer.IsFilled = true;
  }
  alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(buffer.Name));
  // A voice that had to wait for a channel joins at its current position, not at its beginning.
  alSourcef(channel->Source, AL_SEC_OFFSET, static_cast<float>(voice.Elapsed));
  // Marks the channel as taken and keeps the clip alive while its buffer is attached.
  channel->Clip = voice.Clip;
  return &*channel;
}

std::vector<Vec2> SoundDevice::Mix(int count) {
  std::vector<Vec2> samples(count);
  alcRenderSamplesSOFT(_context->Device, samples.data(), count);
  return samples;
}

}  // namespace Kerbside
