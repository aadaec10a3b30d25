#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/web.h"
#include "gamekit/save/save_system.h"
#include "support/damage.h"
#include "support/game_fixture.h"

// What the game keeps in its data folder, and what the backend sends it, harmed as a disk, a crash
// or a network harms them: what cannot be used is named in the log, and the game goes on.
namespace Kerbside {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Video = "quorvikads/4203/harbour-hauler.mp4";
constexpr int Cash = 777;

using Files = std::map<std::string, std::string>;

// The harm done to the backend's answers to addresses whose path begins with `Path`.
struct AnswerHarm {
  std::string Path;
  Damage Kind;
  uint32_t Seed;
};

// The game as shipped but for its backend, which answers as the local one does with the kits' logs
// switched on, so that their warnings are heard.
class StoredDataTest : public GameTest {
 protected:
  StoredDataTest() {
    // After the game's own, so that this backend stands in for the local one.
    Options.Content.StartupHooks.push_back([this] {
      Web::Serve("backend.invalid",
                 [this](const Url& url, const WebQuery&) { return Answer(url); });
    });
  }

  fs::path Data() const { return Options.DataFolder; }
  fs::path Save() const { return Data() / "SaveData.sav"; }

  // As the test driver plays: the virtual clock stands still while a video or the network is busy.
  void PlayFrame() {
    while (Game->IsWaitingForOutside()) Game->RunFrame(0);
    RunFrame();
  }
  void Play(double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) PlayFrame();
  }
  // A control may take a while to come.
  void TapOnceShown(std::string_view control) {
    for (double left = 30; left > 0 && !IsOnScreen(control); left -= FrameSeconds) PlayFrame();
    Tap(control);
  }

  // From the splash to the main menu, past the start-up ad if there is one, then to the settings
  // and back, which brings the spotlight once its first video has come.
  void PlayToTheSpotlight() {
    StartIn(Scenes::SplashScreen);
    TakeEvents();
    for (double left = 10; left > 0 && SceneLoader::ActiveSceneName() != "MainMenu";
         left -= FrameSeconds) {
      if (IsOnScreen("CloseAd")) Tap("CloseAd");
      PlayFrame();
    }
    RunUntilScene(Scenes::MainMenu, 0);
    Play(3);
    TapOnceShown("Settings");
    TapOnceShown("DiscardSettings");
    Play(1.5);
  }

  // Past the spotlight or an ad, if one is up, to the choice of modes.
  void GoOnToTheModes() {
    if (IsOnScreen("CloseAd")) Tap("CloseAd");
    TapOnceShown("Play");
    for (double left = 10; left > 0 && !IsOnScreen("Levels"); left -= FrameSeconds) PlayFrame();
    EXPECT_TRUE(IsOnScreen("Levels"));
  }

  // A first run, which leaves progress, preferences, the campaign cache and a cached video. Their
  // files are returned, relative to the data folder.
  Files PlayOnce() {
    PlayToTheSpotlight();
    SaveData::Instance().Cash = Cash;
    TRN_SaveSystem::SaveProgress();
    Preferences::Write("Kept", 1);
    Game.reset();
    const Files files = DataFiles();
    EXPECT_TRUE(files.contains(std::string(Video)));
    return files;
  }

  void PutBack(const Files& files) const {
    fs::remove_all(Data());
    for (const auto& [name, content] : files) ReplaceFile(Data() / name, content);
  }

  Files DataFiles() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
      if (entry.is_regular_file()) {
        files[fs::relative(entry.path(), Data()).string()] = ReadFile(entry.path());
      }
    }
    return files;
  }

  std::optional<AnswerHarm> Harmed;
  std::string HarmedAnswer;  // the last

 private:
  WebAnswer Answer(const Url& url) {
    const std::string_view path = url.Path;
    const bool isVideo = path.starts_with("/videos/");
    if (!isVideo && path != "/trn/project") return {404};
    std::string body = isVideo ? ReadFile(Folders::Assets() / ("backend" + url.Path)) : Record();
    if (Harmed && path.starts_with(Harmed->Path)) {
      body = HarmedAnswer = Damaged(std::move(body), Harmed->Kind, Harmed->Seed);
    }
    return {200, {{"Content-Type", isVideo ? "video/mp4" : "application/json"}}, body};
  }

  static std::string Record() {
    const Json shipped = ReadJsonFile(Folders::Assets() / "backend/project.json");
    std::vector<Json::Member> record = shipped.Members();
    std::vector<Json::Member> config = shipped.Find("ProjectConfig")->Members();
    std::ranges::find(config, "IsLogsEnabled", &Json::Member::first)->second = true;
    std::ranges::find(record, "ProjectConfig", &Json::Member::first)->second = Json::Object(config);
    return Json::Object(record).ToText(JsonLayout::Indented);
  }
};

// Each kept record reads, and each line of a file of events.
void ExpectWhole(const Files& files) {
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".download"));
    if (name == "SaveData.sav") {
      EXPECT_NO_THROW(Json::Parse(TRN_SaveSystem::EncryptDecryptData(content)));
    } else if (name.ends_with(".json")) {
      EXPECT_NO_THROW(Json::Parse(content));
    } else if (name.ends_with(".jsonl")) {
      std::istringstream lines(content);
      for (std::string line; std::getline(lines, line);) EXPECT_NO_THROW(Json::Parse(line));
      EXPECT_TRUE(content.empty() || content.ends_with('\n'));
    }
  }
}

struct Disk {
  int ErrorNumber;
  uint64_t BytesLeft;
};

TEST_F(StoredDataTest, OnAFullOrReadOnlyDiskTheGameGoesOnAndKeepsTheOldProgressOrTheNew) {
  const Files before = PlayOnce();
  // Less room than a save takes, so that the others may fill it, or stop in mid-write.
  for (const Disk& disk : {Disk{ENOSPC, 0}, Disk{ENOSPC, 500}, Disk{EROFS, 0}}) {
    SCOPED_TRACE(Format("{0}, {1} bytes left", std::strerror(disk.ErrorNumber), disk.BytesLeft));
    PutBack(before);
    {
      const SimulatedDiskFailure failure(disk.ErrorNumber, disk.BytesLeft);
      PlayToTheSpotlight();
      EXPECT_EQ(SaveData::Instance().Cash, Cash);
      SaveData::AddCoins(5);
      Preferences::Write("Kept", 2);
      GoOnToTheModes();
      EXPECT_THAT(TakeLog(),
                  Contains(Format("E: [TARNWICK] Game save file could not be saved. Cannot write "
                                  "'{0}': {1}.",
                                  Save().string(), std::strerror(disk.ErrorNumber))));
      Game.reset();
      const Files after = DataFiles();
      ExpectWhole(after);
      EXPECT_EQ(after.at("SaveData.sav"), before.at("SaveData.sav"));
    }

    StartIn(Scenes::SplashScreen);
    RunFrame();
    EXPECT_EQ(SaveData::Instance().Cash, Cash);
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_THAT(Preferences::ReadInt("Kept"), testing::AnyOf(1, 2));
    EXPECT_THAT(TakeLog(), Not(Contains(testing::AnyOf(HasSubstr("save file is invalid"),
                                                       HasSubstr("cannot be read")))));
  }
}

// What is harmed, and how the log names it when it cannot be used. `Refused` are the harms that it
// never survives; the others it may.
struct Harm {
  std::string_view Name;
  std::string_view File;        // of the data folder
  std::string_view AnswerPath;  // or the backend's answers to addresses that begin so
  std::vector<std::string_view> Complaints;
  std::vector<Damage> Refused;
};

void PrintTo(const Harm& harm, std::ostream* out) { *out << harm.Name; }

class HarmedDataTest : public StoredDataTest, public testing::WithParamInterface<Harm> {};

TEST_P(HarmedDataTest, IsNamedInTheLogWhenItCannotBeUsedAndTheGameGoesOn) {
  const Harm& harm = GetParam();
  const Files before = PlayOnce();
  for (const Damage damage :
       {Damage::FlippedBits, Damage::CutShort, Damage::JunkAppended, Damage::Emptied}) {
    for (const uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(Format("{0} with seed {1}", damage, seed));
      PutBack(before);
      std::string harmed;
      if (!harm.File.empty()) {
        harmed = Damaged(before.at(std::string(harm.File)), damage, seed);
        ReplaceFile(Data() / harm.File, harmed);
      } else {
        Harmed = {std::string(harm.AnswerPath), damage, seed};
        fs::remove(Data() / Video);  // so that it comes again
      }

      PlayToTheSpotlight();
      if (Harmed) harmed = HarmedAnswer;
      const bool isRefused = std::ranges::any_of(TakeLog(), [&](const std::string& line) {
        return std::ranges::any_of(harm.Complaints, [&](auto it) { return line.starts_with(it); });
      });
      EXPECT_TRUE(isRefused || std::ranges::count(harm.Refused, damage) == 0);
      if (isRefused && harm.File == "SaveData.sav") {
        EXPECT_EQ(ReadFile(Save().string() + ".bad"), harmed);
        EXPECT_EQ(SaveData::Instance().Cash, 0);
      }
      if (isRefused && harm.File == "Preferences.json") {
        EXPECT_EQ(ReadFile(Data() / "Preferences.json.bad"), harmed);
        EXPECT_FALSE(Preferences::Has("Kept"));
      }
      // Or every later turn of its campaign would fail alike.
      if (isRefused && (harm.File == Video || harm.AnswerPath.starts_with("/videos/"))) {
        const Files files = DataFiles();
        EXPECT_TRUE(!files.contains(std::string(Video)) || files.at(std::string(Video)) != harmed);
      }
      GoOnToTheModes();
      Harmed.reset();
      Game.reset();
      ExpectWhole(DataFiles());
    }
  }
}

constexpr const char* Unplayable =
    "W: [QUORVIKADS] Spotlight video playback failed for project Id (4203): ";
const std::vector<Damage> AllButFlips = {Damage::CutShort, Damage::JunkAppended, Damage::Emptied};

INSTANTIATE_TEST_SUITE_P(
    EachKind, HarmedDataTest,
    testing::Values(
        Harm{.Name = "SaveFile",
             .File = "SaveData.sav",
             .Complaints = {"E: [TARNWICK] Game save file is invalid or has been modified !"},
             .Refused = AllButFlips},
        Harm{.Name = "Preferences",
             .File = "Preferences.json",
             .Complaints = {"W: The preferences cannot be read and start afresh."},
             .Refused = AllButFlips},
        // An empty cache is no cache.
        Harm{.Name = "CampaignCache",
             .File = "CampaignsData.json",
             .Complaints = {"W: [QUORVIKADS] Campaign cache is invalid and will be rebuilt: "},
             .Refused = {Damage::CutShort, Damage::JunkAppended}},
        // An empty video is not kept: it comes again.
        Harm{.Name = "CachedVideo",
             .File = Video,
             .Complaints = {Unplayable},
             .Refused = {Damage::CutShort}},
        Harm{.Name = "ProjectRecord",
             .AnswerPath = "/trn/project",
             .Complaints = {"E: [TARNWICK] Failed to parse project record: "},
             .Refused = AllButFlips},
        Harm{
            .Name = "VideoAnswer",
            .AnswerPath = "/videos/harbour-hauler.mp4",
            .Complaints = {Unplayable,
                           "W: [QUORVIKADS] QuorvikAds video download failed: The answer is empty"},
            .Refused = {Damage::CutShort, Damage::Emptied}}),
    [](const testing::TestParamInfo<Harm>& kind) { return std::string(kind.param.Name); });

}  // namespace
}  // namespace Kerbside
