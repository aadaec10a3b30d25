/*
 * Runs the game frame by frame against a loopback device and judges the mixed samples by how
 * strongly single frequencies sound in them. Tests give their clips different tones, so the
 * frequency tells which clip is heard. A test changes the source, listener or mixer, calls Listen
 * to advance the game and collect samples, then asks the Recording about a frequency. The
 * synthesiser tests at the end need no engine and look at the clip's samples directly.
 */
#include "engine/audio/listener.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

// A steady tone with no seam.
SharedClip Hum(float frequency, double seconds = 1) {
  // With no attack or release the level stays constant, and the lengths used here hold whole
  // cycles: 400 Hz for 1 s is 400 cycles, 800 Hz for 0.1 s is 80.
  return Synthesiser(seconds, Synthesiser::Kind::Loop)
      .Add({.Seconds = seconds, .Frequency = frequency, .Attack = 0, .Release = 0})
      .Finish(0.3f);
}

// The samples of a stretch of time.
struct Recording {
  // How strongly that frequency sounds, left and right.
  Vec2 Sides(float frequency) const {
    Vec2 sine;
    Vec2 cosine;
    for (size_t i = 0; i < Samples.size(); ++i) {
      // Correlating with both a sine and a cosine makes the result independent of the tone's
      // phase. Scaled by 2 / count, it is the tone's amplitude. Over 0.2 s, tones of 400, 600, 800
      // and 1000 Hz all fit whole cycles, so they cancel out of each other's sums. There must be
      // at least one sample, or the division gives NaN.
      const float angle =
          glm::two_pi<float>() * frequency * static_cast<float>(i) / SoundClip::SampleRate;
      sine += Samples[i] * std::sin(angle);
      cosine += Samples[i] * std::cos(angle);
    }
    return glm::sqrt(sine * sine + cosine * cosine) * 2.0f / static_cast<float>(Samples.size());
  }
  float Level(float frequency) const { return glm::length(Sides(frequency)); }
  bool Has(float frequency) const { return Level(frequency) > 0.02f; }

  std::vector<Vec2> Samples;
};

// Listens to what the real mixer makes of the game.
class SoundTest : public EngineTest {
 protected:
  SoundTest() { Source.Clip = Hum(400); }

  // Leaves out the first frame, in which changes fade in.
  Recording Listen(double seconds = 0.2) {
    Recording recording;
    // The bound is inclusive to make up for the dropped frame: 0.2 s runs 13 frames and keeps 12.
    // Game time therefore moves one frame further than the recording is long.
    for (long frame = 0; frame <= std::lround(seconds / FrameSeconds); ++frame) {
      Game->RunFrame(FrameSeconds, nullptr, Device.get());
      const std::vector<Vec2> samples = Device->Mix(SoundClip::SampleRate / 60);
      if (frame > 0)
        recording.Samples.insert(recording.Samples.end(), samples.begin(), samples.end());
    }
    return recording;
  }

  const std::unique_ptr<SoundDevice> Device = SoundDevice::OpenLoopback();
  SoundSource& Source = SceneObject::Create("source").Add<SoundSource>();
};

TEST_F(SoundTest, VolumeMixerAndListenerMultiplyAndPitchShifts) {
  const auto mixer =
      std::make_shared<Mixer>(std::initializer_list<std::string>{"Music", "Effects"});
  Source.Output = mixer;
  Source.OutputGains = {"Music"};
  Source.Loops = true;
  Source.Play();
  const float full = Listen().Level(400);
  ASSERT_GT(full, 0.1f);

  Source.Volume = 0.5f;
  Listener::SetVolume(0.5f);
  mixer->SetGain("Music", 0.8f);
  // The source sends nothing to "Effects", so silencing that group must not change the result.
  mixer->SetGain("Effects", 0);
  Source.Pitch = 1.5f;
  Clock::SetScale(0);
  // These three seconds outlast the one-second clip, so the tone measured next has looped, and it
  // has done so with the game clock stopped.
  Listen(3);
  // The gains multiply to 0.5 * 0.5 * 0.8 = 0.2 of the first level, and a pitch of 1.5 moves 400
  // Hz to 600 Hz.
  EXPECT_NEAR(Listen().Level(600) / full, 0.2f, 0.01f);
  EXPECT_THROW(mixer->SetGain("Voice", 1), std::out_of_range);
}

TEST_F(SoundTest, PlayCutsOffTheClipWhileOneShotsOverlap) {
  Source.Play();
  Source.PlayOnce(Hum(600));
  Source.PlayOnce(Hum(800, 0.1));
  EXPECT_TRUE(Listen().Has(800));
  Source.Clip = Hum(1000);
  Source.Play();
  // By now the 0.1 s one-shot has run out, the second Play has replaced the 400 Hz clip, and the
  // 600 Hz one-shot is still within its second.
  const Recording later = Listen();
  EXPECT_TRUE(later.Has(600) && later.Has(1000));
  EXPECT_FALSE(later.Has(400) || later.Has(800));

  Source.SetEnabled(false);
  Source.Play();
  const Recording disabled = Listen();
  EXPECT_FALSE(disabled.Has(600) || disabled.Has(1000));
}

TEST_F(SoundTest, EachKindOfPauseHoldsTheSoundWhereItIs) {
  const std::function<void(bool)> pauses[] = {
      [&](bool isPaused) { isPaused ? Source.Pause() : Source.Resume(); },
      &Listener::SetPaused,
      [&](bool isPaused) { Game->SetInBackground(isPaused); },
  };
  Source.Clip = Synthesiser(1)
                    .Add({.Seconds = 0.5, .Frequency = 400})
                    .Add({.Start = 0.5, .Seconds = 0.5, .Frequency = 600})
                    .Finish(0.3f);
  for (const auto& pause : pauses) {
    Source.Play();
    // Runs just past the middle of the clip, where 400 Hz gives way to 600 Hz.
    Listen(0.5);
    pause(true);
    // Two seconds is longer than the whole clip. Had the position moved on during the pause,
    // nothing would be left to hear afterwards; had it gone back to the start, 400 Hz would
    // return.
    EXPECT_FALSE(Listen(2).Has(600));
    pause(false);
    const Recording resumed = Listen();
    EXPECT_TRUE(resumed.Has(600) && !resumed.Has(400));
  }
}

TEST_F(SoundTest, ASoundWithAPlaceComesFromThereAndFadesWithDistance) {
  SceneObject& camera = SceneObject::Create("camera");
  camera.Add<Camera>();
  // After this turn the negative z axis lies to the camera's right, so the right channel must
  // dominate.
  camera.Turn({0, 90, 0});
  Source.Loops = true;
  Source.Range = 50;
  Source.Object().SetPosition({0, 0, -4});
  Source.Play();
  const Vec2 near = Listen().Sides(400);
  EXPECT_GT(near.y, 2 * near.x);

  Source.Object().SetPosition({0, 0, -27});
  // A quarter fits a gain of (1 - distance / range) squared: 0.46 squared over 0.92 squared is
  // 0.25.
  EXPECT_NEAR(Listen().Sides(400).y / near.y, 0.25f, 0.02f);
  Source.Object().SetPosition({0, 0, -60});
  EXPECT_FALSE(Listen().Has(400));
}

TEST_F(SoundTest, LoopsOutOfEarshotCrowdNothingOutAndComeBack) {
  Camera& ear = SceneObject::Create("camera").Add<Camera>();
  Source.Loops = Source.PlaysWhenEnabled = true;
  Source.Range = 3;
  Source.Object().SetPosition({0, 0, 300});
  // With the original that makes 61 silent loops, which must not keep the one-shot from being
  // heard.
  for (int i = 0; i < 60; ++i) Source.Object().Copy();
  SceneObject::Create("near").Add<SoundSource>().PlayOnce(Hum(600));
  const Recording away = Listen();
  EXPECT_TRUE(away.Has(600) && !away.Has(400));

  ear.Object().SetPosition({0, 0, 299});
  EXPECT_TRUE(Listen().Has(400));
}

TEST_F(SoundTest, WithNoDeviceSoundsStillEndOnTime) {
  Source.Pitch = 2;
  Source.Play();
  Game->RunFrame(3);  // the load before it, of which it heard nothing
  // At pitch 2 the one-second clip lasts 0.5 s, so it still plays after 0.45 s and has ended after
  // 0.55 s. The three-second frame must not count, or it would be over already.
  RunSeconds(0.45);
  EXPECT_TRUE(Source.IsPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(Source.IsPlaying());
}

TEST(Synthesiser, MakesEveryWaveInTuneWithoutClicks) {
  for (const Wave shape : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    // The tone is far longer than the clip, so it is cut at 0.5 s, yet the last sample must still
    // be zero.
    const SharedClip clip = Synthesiser(0.5)
                                .Add({.Shape = shape, .Seconds = 9, .Frequency = NoteFrequency(57)})
                                .Finish(0.5f);
    Recording recording;
    for (const int16_t sample : clip->Samples())
      recording.Samples.emplace_back(static_cast<float>(sample) / INT16_MAX, 0);
    // At a peak of 0.5 an ideal saw has the weakest fundamental of the four, 0.5 * 2 / pi or about
    // 0.32, which is why the bound is 0.3.
    EXPECT_GT(recording.Level(220), 0.3f);
    EXPECT_EQ(clip->Samples().front(), 0);
    EXPECT_EQ(clip->Samples().back(), 0);
    EXPECT_NEAR(std::ranges::max(clip->Samples()), INT16_MAX / 2.0, 200);
  }
}

TEST(Synthesiser, ALoopTakesItsEchoesRoundToTheStart) {
  const auto startsLoud = [](Synthesiser::Kind kind) {
    // The echo of the sound at 0.7 s falls at 0.7 + 0.3 = 1.0 s, exactly the clip's end. A loop
    // wraps it to sample 0, while a clip played once loses it.
    const SharedClip clip = Synthesiser(1, kind).Add({.Start = 0.7}).Echo(0.3, 0.5f).Finish();
    return std::ranges::max(std::span(clip->Samples()).first(4000)) > 5000;
  };
  EXPECT_TRUE(startsLoud(Synthesiser::Kind::Loop));
  EXPECT_FALSE(startsLoud(Synthesiser::Kind::Once));
}

}  // namespace
}  // namespace Kerbside
