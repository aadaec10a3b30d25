/*
 * Plays through menus, levels and the settings panel, and checks which music runs, how loud it is
 * heard and what is saved. A test begins in the main menu, offline, and works by tapping controls
 * or by calling the audio controller directly. StartIn starts the game again, which shows what was
 * really saved and not just kept in memory.
 */
#include <set>

#include "gamekit/level/game_controller.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/game_settings.h"
#include "support/game_fixture.h"

namespace Kerbside {
namespace {

class AudioAndSettingsTest : public GameTest {
 protected:
  AudioAndSettingsTest() {
    Options.IsOnline = false;  // no ad gets in the way
    StartIn(Scenes::MainMenu);
    RunSeconds(0.6);
  }

  // Reads Instance at each call, so a test holds no reference from before a StartIn.
  static TRN_GameSettings& Settings() { return *TRN_GameSettings::Instance; }
  // True for a muted track as well, so silence is checked apart from this with ListenToMusic.
  static bool IsPlaying(const SharedClip& music) {
    return Audio().BGAudioSource->IsPlaying() && Audio().BGAudioSource->Clip == music;
  }

  // Returns right after the tap; a test that needs the level itself has to wait for its scene.
  void PlayALevel() {
    SceneLoader::Load("LevelSelection");
    RunFrames(2);
    Tap("Next");
  }
};

TEST_F(AudioAndSettingsTest, TheMenuMusicIsStartedOnceUntilItIsStopped) {
  Audio().MenusMusicVolume = 0.25f;
  SceneLoader::Load("LevelSelection");
  RunFrames(2);
  // Still 1 and not 0.25: another menu scene leaves the running loop alone, so the new volume is
  // not taken up until the music is started afresh.
  EXPECT_EQ(ListenToMusic(), 1);
  Audio().StopMusicLoop();
  EXPECT_EQ(ListenToMusic(), 0);
  Audio().PlayMusicLoop(SoundType::CountDown);
  EXPECT_EQ(ListenToMusic(), 0);
  Audio().PlayMusicLoop(SoundType::MenusMusic);
  EXPECT_EQ(ListenToMusic(), 0.25f);
}

TEST_F(AudioAndSettingsTest, EachHalfOfACrossFadeEndsAtTheGameVolumeInRealTime) {
  Clock::SetScale(0);
  Audio().GamePlayVolume = 0.5f;
  Audio().CrossFadeMusicLoop(SoundType::GamePlayMusic);
  RunFrames(13);
  // About halfway through the first half: the old track is on its way from 1 to 0.5. The next
  // check finds the new one halfway from 0 to 0.5. All of it happens at time scale 0.
  EXPECT_NEAR(ListenToMusic(), 0.75, 0.02);
  EXPECT_TRUE(IsPlaying(Audio().MenusMusic));
  RunFrames(30);
  EXPECT_NEAR(ListenToMusic(), 0.25, 0.02);
  EXPECT_TRUE(IsPlaying(Audio().GamePlayMusic));
  RunFrames(16);
  EXPECT_EQ(ListenToMusic(), 0.5f);

  // With no duration the change is complete when the call returns, without a frame being run.
  Audio().SoundFadeDuration = 0;
  Audio().CrossFadeMusicLoop(SoundType::MenusMusic);
  EXPECT_EQ(ListenToMusic(), 0.5f);
  EXPECT_TRUE(IsPlaying(Audio().MenusMusic));
}

TEST_F(AudioAndSettingsTest, EveryEffectHasASoundOfItsOwnAndAnyOtherTypeReplaysTheLast) {
  std::set<SharedClip> heard;
  ForEachEnumMember<SoundType>([&](SoundType type, std::string_view name) {
    Audio().SFXAudioSource->Stop();
    Audio().PlaySingleSFX(type);
    EXPECT_TRUE(Audio().SFXAudioSource->IsPlaying()) << name;
    // The insertion succeeds only for a clip not heard before. The types named after music have no
    // effect of their own, so the clip left from the last call is found again.
    EXPECT_EQ(heard.insert(Audio().SFXAudioSource->Clip).second, !name.ends_with("Music")) << name;
  });
}

TEST_F(AudioAndSettingsTest, TheEffectsSliderSetsTheKitsOwnSoundsOnce) {
  Audio().SetSFXVolume(0.5f);
  Audio().PlaySingleSFX(SoundType::ButtonPressed);
  // Applied in two places, the volume would come out as 0.5 * 0.5 = 0.25.
  EXPECT_EQ(ListenToEffects(), 0.5f);
}

TEST_F(AudioAndSettingsTest, TheLevelKeepsTheGameMusicAndTheMenuHasItsOwnAfterAPause) {
  PlayALevel();
  RunUntilScene(Scenes::GamePlay);
  RunSeconds(1);
  EXPECT_TRUE(IsPlaying(Audio().GamePlayMusic));

  // A level that is started directly has the menu's music, which is the harder case.
  for (int round = 0; round < 2; ++round) {
    // The first round leaves a level that plays the game's music, the second one that plays the
    // menu's.
    Tap("Pause");
    EXPECT_EQ(ListenToMusic(), 0);
    Tap("Home");
    RunUntilScene(Scenes::MainMenu);
    RunFrame();
    EXPECT_TRUE(IsPlaying(Audio().MenusMusic));
    StartIn(Scenes::GamePlay);
    RunSeconds(1);
    EXPECT_TRUE(IsPlaying(Audio().MenusMusic));
  }
}

TEST_F(AudioAndSettingsTest, SavedSettingsHoldFromTheNextStartAndMuteMusicThroughEveryFade) {
  int closes = 0;
  TRN_GameSettings::OnGameSettingsClosed.Add([&] { ++closes; });
  Tap("Settings");
  Tap("EffectsVolume");
  Settings().MusicSlider->SetValue(0);
  // Tapping Medium a second time must leave it chosen and not switch it off.
  for (const char* control : {"High", "Medium", "Medium", "SaveSettings"}) Tap(control);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Screen::Quality(), 1);
  EXPECT_FALSE(IsOnScreen("SettingsPanel") || IsOnScreen("SettingsScreen"));

  for (const Scenes first : {Scenes::GamePlay, Scenes::SplashScreen}) {
    StartIn(first);
    EXPECT_EQ(ListenToMusic(), 0);
    EXPECT_EQ(Screen::Quality(), 1);
    EXPECT_NEAR(Audio().SoundMixer->Gain("SFXVolume"), 0.5, 0.01);
  }
  RunSeconds(5);
  PlayALevel();
  // Checked in each of 400 frames, as a fade that ignores the setting might be heard for only a
  // few of them.
  for (int frame = 0; frame < 400; ++frame) ASSERT_EQ(ListenToMusic(), 0);
  EXPECT_TRUE(IsPlaying(Audio().GamePlayMusic));
}

TEST_F(AudioAndSettingsTest, DiscardingPutsEverythingBackAndAnUnknownQualityIsLeftAlone) {
  Settings().OpenSettings(/*stopTime=*/true);
  EXPECT_EQ(Clock::Scale(), 0.01f);
  Tap("MusicVolume");
  Tap("High");
  EXPECT_NEAR(ListenToMusic(), 0.5, 0.01);
  Tap("DiscardSettings");
  EXPECT_EQ(ListenToMusic(), 1);
  EXPECT_EQ(Settings().MusicSlider->Value(), 1);
  EXPECT_TRUE(Settings().low->IsOn() && !Settings().Hig->IsOn());
  EXPECT_EQ(Clock::Scale(), 1);

  // A quality that none of the panel's choices stands for: saving must neither apply it nor
  // overwrite it.
  SaveData::Instance().GraphicsQuality = 3;
  TRN_SaveSystem::SaveProgress();
  StartIn(Scenes::MainMenu);
  RunFrame();
  Settings().SaveSettings();
  EXPECT_EQ(Screen::Quality(), 0);
  EXPECT_EQ(SavedRecord().GraphicsQuality, 3);
}

TEST_F(AudioAndSettingsTest, SecondCopiesDestroyThemselvesAndTheGameDoesWithoutAudio) {
  const Ref<SceneObject> copies[] = {SceneObject::Create("Audio"), SceneObject::Create("Settings")};
  copies[0]->Add<TRN_SFXController>();
  copies[1]->Add<TRN_GameSettings>();
  // A Ref turns false once its object is destroyed, which here happens within Add.
  EXPECT_FALSE(copies[0] || copies[1]);

  // From here on the test walks from the splash to the next level; beyond the saved volume it asks
  // only that nothing breaks without a controller.
  DestroyImmediate(Audio().Object());
  SceneLoader::Load("SplashScreen");
  RunSeconds(5);
  Tap("Settings");
  Tap("MusicVolume");
  Tap("SaveSettings");
  EXPECT_NEAR(SavedRecord().MusicVolume, 0.5, 0.01);
  PlayALevel();
  RunUntilScene(Scenes::GamePlay);
  RunSeconds(1);
  Manager().GC->PauseGame();
  Manager().GC->ResumeGame();
  Manager().ObjectiveComplete();
  Manager().GC->LoadNextLevel();
}

}  // namespace
}  // namespace Kerbside
