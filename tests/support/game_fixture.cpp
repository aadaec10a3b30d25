/*
 * Runs the whole game on the virtual clock and reads back what it saved, which ads it asked for
 * and what it plays. A test picks a scene with StartIn or StartWithAdsIn, which restart the engine
 * with empty records, and then plays frames. The listening methods run a frame of their own with
 * an output that only looks at the voices.
 */
#include "support/game_fixture.h"

#include "content/game_kit_wiring.h"
#include "engine/io/files.h"
#include "engine/io/json_records.h"
#include "gamekit/save/save_system.h"
#include "services/native/local_notification_center.h"

namespace Kerbside {

GameTest::GameTest() {
  AddGameKit(Options.Content);
  // The purchase controller begins every start so while logs are on.
  UnheardLines = {"Tarnwick: Initializing Billing products."};
  // A player who has answered the notification question, which would otherwise cover every screen.
  ReplaceFile(Options.DataFolder / LocalNotificationCenter::RecordFile, R"({"Status": "Denied"})");
  Restart();
}

void GameTest::StartIn(Scenes scene) {
  Options.FirstScene = EnumName(scene);
  // The old engine quits before the two takes, so that what it reports at its end is thrown away
  // with the rest, while everything from the new start is kept.
  Game.reset();
  TakeLog();
  TakeShows();
  Restart();
}

void GameTest::RunUntilScene(Scenes scene, double seconds) {
  const double end = Clock::RealNow() + seconds;
  while (SceneLoader::ActiveSceneName() != EnumName(scene) && Clock::RealNow() < end) RunFrame();
  EXPECT_EQ(SceneLoader::ActiveSceneName(), EnumName(scene));
}

void GameTest::StartWithAdsIn(Scenes scene) {
  StartIn(scene);
  CloseStartupAd();
  // The start-up ad's own request is dropped, so the test sees only later ones.
  TakeShows();
}

SaveData GameTest::SavedRecord() {
  const std::string file = ReadFile(TRN_SaveSystem::GetSavePath());
  return ReadRecord<SaveData>(Json::Parse(TRN_SaveSystem::EncryptDecryptData(file)));
}

Lines GameTest::TakeShows() {
  Lines shows;
  for (const AdShowDiagnostic& stage : std::exchange(Stages, {})) {
    // A show can report several stages; counting one of them gives each request a single line.
    if (stage.Stage != AdShowDiagnosticStage::Requested) continue;
    shows.push_back(Format("{0} {1}", stage.AdType, stage.Placement));
  }
  return shows;
}

float GameTest::ListenToMusic() { return Listen(true); }

float GameTest::ListenToEffects() { return Listen(false); }

float GameTest::Listen(bool toLoops) {
  struct Ear final : SoundOutput {
    explicit Ear(bool toLoops) : ToLoops(toLoops) {}
    void Play(std::span<const Voice> voices) override {
      for (const Voice& voice : voices) {
        // Looping alone tells music from effects. Each match overwrites the gain, so the last
        // voice counts.
        if (voice.Loops == ToLoops && voice.Now == Voice::State::Playing) Gain = voice.Gain;
      }
    }
    bool ToLoops;
    float Gain = 0;
  } ear(toLoops);
  Game->RunFrame(FrameSeconds, nullptr, &ear);
  return ear.Gain;
}

}  // namespace Kerbside
