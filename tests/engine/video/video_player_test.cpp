/*
 * Writes short videos into the test's folder, plays them through a VideoPlayer and checks its
 * events, picture, time and sound. Frame moves the virtual clock on by one step after the decoder
 * has caught up, which makes the timings repeatable. The player's events are noted along with
 * their times, and Forget clears both before the next video. Sound is mixed frame by frame from a
 * loopback device and judged by how strong a given pitch is in a short window.
 */
#include "engine/video/video_player.h"

#include <sys/stat.h>

#include <cmath>
#include <future>
#include <thread>

#include "engine/audio/listener.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/finally.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "engine/video/video_writer.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"
#include "support/near.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color Teal = Rgb(0x1E9C8A);

// Strength of one frequency in a stretch of the left channel.
float Level(std::span<const Vec2> samples, float frequency) {
  // Compares the samples with a sine and a cosine, so the phase of the tone does not matter. The
  // factor 2 / size turns the sum into an amplitude: a steady sine of 0.5 gives about 0.5. A tenth
  // of a second holds 40 whole waves of 400 Hz and 60 of 600 Hz, so neither pitch shows up in the
  // level of the other. The span must not be empty.
  float sine = 0;
  float cosine = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float angle =
        glm::two_pi<float>() * frequency * static_cast<float>(i) / SoundClip::SampleRate;
    sine += samples[i].x * std::sin(angle);
    cosine += samples[i].x * std::cos(angle);
  }
  return std::sqrt(sine * sine + cosine * cosine) * 2 / static_cast<float>(samples.size());
}

class VideoTest : public EngineTest {
 protected:
  VideoTest() {
    Player.Started.Add([this] { Note("Started"); });
    Player.Finished.Add([this] { Note("Finished"); });
    Player.Failed.Add([this](const std::string& reason) { Note("Failed: " + reason); });
  }

  // In the test's folder.
  std::string Write(const std::string& name, VideoRecipe recipe, Color color = Teal) {
    const std::filesystem::path path = Folder / name;
    WriteVideo(path, recipe,
               [&](int, Texture& picture) { std::ranges::fill(picture.Edit(), Pack(color)); });
    return path.string();
  }

  // A second of one colour, with a tone that rises halfway.
  std::string Solid(const std::string& name = "solid.mp4") {
    // The change of pitch at 0.5 s lets a test tell from the sound alone which half of the video
    // is being heard.
    const SharedClip tone = Synthesiser(1)
                                .Add({.Seconds = 0.5, .Frequency = 400, .Gain = 0.5f})
                                .Add({.Start = 0.5, .Seconds = 0.5, .Frequency = 600, .Gain = 0.5f})
                                .Finish(0.5f);
    return Write(name, {.Size = {64, 48}, .FrameCount = 30, .Sound = tone});
  }

  // One frame of the game, once the decoder has caught up, as the test driver would wait.
  void Frame(SoundOutput* sound = nullptr) {
    while (Game->IsWaitingForOutside()) Game->RunFrame(0);
    // The one call here that moves the clock; the frames of the wait have a length of 0, so a slow
    // decoder costs no virtual time.
    Game->RunFrame(FrameSeconds, nullptr, sound);
  }

  // Gives up after mostSeconds of virtual time, so a player that never ends cannot hang the test.
  // Callers find out from Events how it went.
  void PlayToTheEnd(double mostSeconds = 10) {
    Player.Play();
    for (double left = mostSeconds; left > 0 && Player.IsPlaying(); left -= FrameSeconds) Frame();
  }

  // Needs a picture to be there, so call it only after the video has started.
  Color Middle() const {
    const Texture& picture = *Player.Picture();
    return picture.At(picture.Size().x / 2, picture.Size().y / 2);
  }

  // Events and Times run in parallel: the time at an index belongs to the event at the same index.
  // Real time is used, as the tests change the scale of game time.
  void Note(std::string event) {
    Events.push_back(std::move(event));
    Times.push_back(Clock::RealNow());
  }

  // Real seconds from the first event to the last.
  double Span() const { return Times.back() - Times.front(); }

  // Both lists go together, or Span would measure from an event of an earlier video.
  void Forget() {
    Events.clear();
    Times.clear();
  }

  // Before the player, as it starts the engine again.
  bool Trust(const TestCertificate& certificate) {
    Options.ConfigOverlay = Folder / "config.json";
    ReplaceFile(Options.ConfigOverlay,
                Json::Object({{"CaFile", certificate.CertificateFile.string()}}).ToText());
    // The overlay is written first because the engine has to find it when it starts again.
    Restart();
    return true;
  }

  const TestCertificate Certificate{Folder / "server", "IP:127.0.0.1"};
  // Exists only to run Trust at this point. Members are initialised in the order they are
  // declared, so the certificate is written before, and the player is made after, the engine has
  // been started again. Moving Player above this line would leave it referring to an object of the
  // earlier run.
  const bool IsTrusted = Trust(Certificate);
  // The scene owns the player and this is only a reference, so nothing may use it once its object
  // has been destroyed.
  VideoPlayer& Player = SceneObject::Create("screen").Add<VideoPlayer>();
  Lines Events;
  std::vector<double> Times;
};

TEST_F(VideoTest, APictureOfOneColourIsShownForAsLongAsTheVideoWhateverTheTimeScale) {
  const std::string clips[] = {Solid("solid.mp4"), Solid("solid.webm")};
  for (const std::string& clip : clips) {
    // At scale 0 game time stands still and at 5 it races, yet the video has to take its one real
    // second each time.
    for (const float scale : {1.0f, 0.0f, 5.0f}) {
      Clock::SetScale(scale);
      Player.Url = clip;
      const double start = Clock::RealNow();
      Player.Play();
      EXPECT_THAT(Events, IsEmpty()) << "nothing is raised inside Play";
      // 30 frames of 1/60 s are half of the video, so it must have started and cannot have
      // finished.
      for (int frame = 0; frame < 30; ++frame) Frame();
      ASSERT_EQ(Events.size(), 1) << clip;
      EXPECT_EQ(Player.Picture()->Size(), PixelSize(64, 48));
      EXPECT_THAT(Middle(), IsNear(Teal, 0.04f));
      // The first picture comes in the first frame, or in a frame of the wait before it.
      EXPECT_NEAR(Player.Time(), Clock::RealNow() - start, FrameSeconds + 1e-6);

      // At most two more seconds, four times what is left, so that a stuck player fails the check
      // below and does not loop for ever.
      for (int frame = 0; frame < 120 && Player.IsPlaying(); ++frame) Frame();
      EXPECT_THAT(Events, ElementsAre("Started", "Finished")) << clip << " at scale " << scale;
      EXPECT_NEAR(Span(), 1, 0.04) << clip << " at scale " << scale;
      Forget();
    }
  }
}

TEST_F(VideoTest, TheClockStandsInTheBackground) {
  Player.Url = Solid();
  Player.Play();
  for (int frame = 0; frame < 30; ++frame) Frame();
  const double shown = Player.Time();
  EXPECT_NEAR(shown, 0.5, FrameSeconds + 1e-6);
  Game->SetInBackground(true);
  // Two seconds go by in the background, where the player's time must not move at all.
  for (int frame = 0; frame < 120; ++frame) Frame();
  EXPECT_EQ(Player.Time(), shown);
  Game->SetInBackground(false);
  while (Player.IsPlaying()) Frame();
  EXPECT_THAT(Events, ElementsAre("Started", "Finished"));
  // One second of video and two in the background, as the real clock goes on meanwhile.
  EXPECT_NEAR(Span(), 3, 0.04);
}

TEST_F(VideoTest, WhatCannotBePlayedFailsAndThePlayerGoesOnToTheNext) {
  const std::string good = Solid();
  // Cut off in the middle of a frame, and just before the last one.
  const std::string mp4 = ReadFile(Write("whole.mp4", {.Size = {64, 48}, .FrameCount = 60}));
  ReplaceFile(Folder / "cut.mp4", mp4.substr(0, mp4.size() * 2 / 3));
  const std::string webm = ReadFile(Write("whole.webm", {.Size = {64, 48}, .FrameCount = 60}));
  ReplaceFile(Folder / "cut.webm", webm.substr(0, webm.size() * 95 / 100));
  ReplaceFile(Folder / "text.mp4", "Not a video at all, only text.\n");
  // Opening a pipe for reading would wait for a writer.
  ASSERT_EQ(mkfifo((Folder / "pipe.mp4").c_str(), 0600), 0);
  const SharedClip tone = Synthesiser(1).Add({.Seconds = 1, .Frequency = 400}).Finish(0.5f);
  // Each reason is a part of the message that is expected. The files named mp4 with an avi or
  // mpegts container show that the contents decide and not the name.
  const struct {
    std::string Url;
    std::string Reason;
  } cases[] = {
      {(Folder / "text.mp4").string(), "not an MP4, MOV or WebM video"},
      {(Folder / "cut.mp4").string(), "cut short"},
      {(Folder / "cut.webm").string(), "cut short"},
      {Write("avi.mp4", {.Size = {64, 48}, .Container = "avi"}), "not an MP4, MOV or WebM video"},
      {Write("ts.mp4", {.Size = {64, 48}, .Container = "mpegts"}), "not an MP4, MOV or WebM video"},
      {Write("wide.mp4", {.Size = {4112, 16}, .FrameCount = 2}), "4112x16 pixels"},
      {Write("large.mp4", {.Size = {3842, 2160}, .FrameCount = 1}), "3842x2160 pixels"},
      {Write("slow.mov", {.Size = {64, 48},
                          .Sound = tone,
                          .Container = "mov",
                          .SoundEncoder = "pcm_s16le",
                          .SoundRate = 100}),
       "100 samples a second"},
      {(Folder / "pipe.mp4").string(), "not a file"},
      {(Folder / "missing.mp4").string(), "No such file"},
      {"http://videos.test/solid.mp4", "https://"},
      {"", "No video"},
  };
  // The same player gets a good file after each bad one, so whatever a failure leaves behind would
  // show up in the next playback.
  for (const auto& [url, reason] : cases) {
    Player.Url = url;
    PlayToTheEnd();
    // A file that is cut short may have started.
    ASSERT_THAT(Events, testing::Contains(testing::StartsWith("Failed: "))) << url;
    // The failure has to be the last event, with nothing raised after it.
    EXPECT_THAT(Events.back(), HasSubstr(reason)) << url;
    EXPECT_THAT(Events, testing::Not(testing::Contains("Finished"))) << url;

    Forget();
    Player.Url = good;
    PlayToTheEnd();
    EXPECT_THAT(Events, ElementsAre("Started", "Finished")) << url;
    EXPECT_THAT(Middle(), IsNear(Teal, 0.04f));
    Forget();
  }
}

TEST_F(VideoTest, AnHttpsAddressPlaysAsItDownloads) {
  const std::string video = ReadFile(Solid());
  // Answers for this host inside the process. The player is given the page that comes with the 404
  // too, but the exact match below keeps its text out of the message.
  Web::Serve("videos.test", [&](const Url& url, const WebQuery&) {
    if (url.Path == "/solid.mp4") return WebAnswer{.Body = video};
    return WebAnswer{.Status = 404, .Body = "<html>Nothing here</html>"};
  });
  Player.Url = "https://videos.test/missing.mp4";
  PlayToTheEnd();
  EXPECT_THAT(Events, ElementsAre("Failed: The video could not be downloaded: HTTP status 404"));

  Forget();
  Player.Url = "https://videos.test/solid.mp4";
  PlayToTheEnd();
  EXPECT_THAT(Events, ElementsAre("Started", "Finished"));
  EXPECT_THAT(Middle(), IsNear(Teal, 0.04f));
}

TEST_F(VideoTest, AVideoFromAServerPlaysBeforeAllOfItHasCome) {
  // Noise along the bottom, so that each frame takes room of its own.
  const std::filesystem::path path = Folder / "long.mp4";
  WriteVideo(path, {.Size = {64, 48}, .FrameCount = 90}, [](int index, Texture& picture) {
    const std::span<PackedColor> pixels = picture.Edit();
    std::ranges::fill(pixels, Pack(Teal));
    // Covers the first 12 of the 48 rows, which leaves the middle pixel teal for the check at the
    // end. The index shifts the pattern, so a frame cannot be stored as a mere repeat of the one
    // before.
    for (size_t i = 0; i < 64 * 12; ++i) pixels[i] = PackedColor(i * 7919 + index * 104729);
  });
  const std::string video = ReadFile(path);
  const size_t half = video.size() / 2;
  std::promise<void> opened;
  // Shared, because the server's thread waits on it while the clean-up below looks at it from the
  // test's thread.
  const std::shared_future<void> gate = opened.get_future().share();
  LoopbackServer server(Certificate);
  server.Routes().Get("/long.mp4", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(video.size(), "video/mp4",
                                  [&](size_t offset, size_t, httplib::DataSink& sink) {
                                    // The first piece ends exactly at half and the next one waits
                                    // at the gate, so no byte of the second half can leave before
                                    // the test allows it.
                                    if (offset >= half) gate.wait();
                                    const size_t end = offset < half ? half : video.size();
                                    return sink.write(video.data() + offset, end - offset);
                                  });
  });
  server.Start();
  // Before the server stops, which waits for the answer.
  const Finally openAnyway([&] {
    // Setting a promise twice throws, so this opens the gate only if the test has not come that
    // far.
    if (gate.wait_for(std::chrono::seconds(0)) != std::future_status::ready) opened.set_value();
  });

  Player.Url = server.Address("/long.mp4");
  Player.Play();
  // Real time, in case it never comes; the virtual clock stands still meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Frames of length 0 let the download and the decoder go on without using up any of the video's
  // time.
  while (Events.empty() && std::chrono::steady_clock::now() < deadline) {
    Game->RunFrame(0);
    std::this_thread::yield();
  }
  EXPECT_THAT(Events, ElementsAre("Started"));
  // Started has been seen by now with the second half still held back; only from here on can the
  // rest arrive.
  opened.set_value();
  while (Player.IsPlaying()) Frame();
  EXPECT_THAT(Events, ElementsAre("Started", "Finished"));
  // 90 frames at 30 a second; the wait above adds nothing, as it ran in frames of length 0.
  EXPECT_NEAR(Span(), 3, 0.04);
  EXPECT_THAT(Middle(), IsNear(Teal, 0.04f));
}

TEST_F(VideoTest, TheSoundIsHeardInStepWithThePicture) {
  const std::unique_ptr<SoundDevice> device = SoundDevice::OpenLoopback();
  const auto mixer = std::make_shared<Mixer>(std::initializer_list<std::string>{"Music"});
  Player.Output = mixer;
  // Sends the sound through the mixer's Music gain, which the end of the test turns down.
  Player.OutputGains = {"Music"};
  Player.Url = Solid();
  Player.Play();

  // What is heard over the last tenth of a second before the picture's time.
  std::vector<Vec2> heard;
  const auto listen = [&](double until) {
    while (Player.Time() < until - 1e-6 && Player.IsPlaying()) {
      Frame(device.get());
      // As many samples as one frame lasts, which keeps the device in step with the picture.
      const std::vector<Vec2> samples = device->Mix(SoundClip::SampleRate / 60);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    // Points into heard, which the next call lets grow and may move. Use up one result before
    // listening again.
    return std::span(heard).last(SoundClip::SampleRate / 10);
  };
  const std::span early = listen(0.3);
  EXPECT_GT(Level(early, 400), 0.1f);
  EXPECT_LT(Level(early, 600), 0.02f);
  // The picture goes on while all sound is paused, and the sound catches up after.
  Listener::SetPaused(true);
  EXPECT_LT(Level(listen(0.8), 400), 0.02f);
  Listener::SetPaused(false);
  // Covers 0.85 to 0.95 s, where the video has its 600 Hz tone. Had the sound merely gone on from
  // where it was paused at 0.3 s, it would have come only to 0.45 s and still be at 400 Hz.
  const std::span late = listen(0.95);
  EXPECT_GT(Level(late, 600), 0.1f);
  EXPECT_LT(Level(late, 400), 0.02f);

  Player.Play();
  mixer->SetGain("Music", 0);
  // The window from 0.35 to 0.45 s would hold the 400 Hz tone if the gain had no effect on the
  // video's sound.
  EXPECT_LT(Level(listen(0.45), 400), 0.005f);
}

TEST_F(VideoTest, TheSoundIsHeardThroughoutHoweverTheFileStoresIt) {
  const std::unique_ptr<SoundDevice> device = SoundDevice::OpenLoopback();
  // As long as the 60 frames of each video, so there is no stretch in which silence would be
  // right.
  const SharedClip tone = Synthesiser(2).Add({.Seconds = 2, .Frequency = 400}).Finish(0.5f);
  const struct {
    std::string Name;
    VideoRecipe Recipe;
  } cases[] = {
      {"late.mp4", {.Size = {64, 48}, .FrameCount = 60, .Sound = tone, .SoundLag = 1}},
      {"half-late.mp4", {.Size = {64, 48}, .FrameCount = 60, .Sound = tone, .SoundLag = 0.5}},
      {"half-late.webm", {.Size = {64, 48}, .FrameCount = 60, .Sound = tone, .SoundLag = 0.5}},
      {"stereo-then-mono.mp4",
       {.Size = {64, 48},
        .FrameCount = 60,
        .Sound = tone,
        .SoundEncoder = "libmp3lame",
        .MonoFrom = 0.5}},
  };
  for (const auto& [name, recipe] : cases) {
    Player.Url = Write(name, recipe);
    Player.Play();
    std::vector<Vec2> heard;
    while (Player.IsPlaying()) {
      Frame(device.get());
      const std::vector<Vec2> samples = device->Mix(SoundClip::SampleRate / 60);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    EXPECT_THAT(Events, ElementsAre("Started", "Finished")) << name;
    // Each tenth of a second but the first and the last.
    constexpr size_t Tenth = SoundClip::SampleRate / 10;
    // The windows start at 0.1 s and the last at 1.8 s, each with 40 waves of the tone. Checking
    // them one by one finds a gap that the level of the whole would hide. The limit by
    // heard.size() keeps subspan within what was recorded.
    for (size_t at = Tenth; at + 2 * Tenth <= std::min<size_t>(heard.size(), 20 * Tenth);
         at += Tenth)
      EXPECT_GT(Level(std::span(heard).subspan(at, Tenth), 400), 0.05f) << name << " at " << at;
    Forget();
  }
}

TEST_F(VideoTest, APlayerDestroyedWhileItDecodesHoldsNothingUp) {
  // Three seconds of a larger picture, so there is still plenty to decode when the player is
  // destroyed after 11 frames.
  Player.Url = Write("long.mp4", {.Size = {640, 360}, .FrameCount = 90});
  Player.Play();
  Frame();
  // Keeps the copy from starting by itself, so the checks below see only what copying brings
  // along: neither the playback nor the picture.
  Player.PlaysWhenEnabled = false;
  VideoPlayer& copy = *Player.Object().Copy().Find<VideoPlayer>();
  EXPECT_FALSE(copy.IsPlaying());
  EXPECT_EQ(copy.Picture(), nullptr);
  for (int frame = 0; frame < 10; ++frame) Frame();
  DestroyImmediate(Player.Object());
  for (int frame = 0; frame < 3; ++frame) Frame();
  // A decoder that outlived its player would still be reported here, and each later wait for the
  // outside would hang on it.
  EXPECT_FALSE(Game->IsWaitingForOutside());
  // Being destroyed is neither an end nor a failure, so no further event comes.
  EXPECT_THAT(Events, ElementsAre("Started"));
}

}  // namespace
}  // namespace Kerbside
