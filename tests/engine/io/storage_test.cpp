#include <sys/resource.h>

#include <csignal>

#include "engine/io/config.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Writing beyond `bytes` fails as on a full disk or, with SIG_DFL, kills the process in mid-write.
class FileSizeLimit {
 public:
  FileSizeLimit(rlim_t bytes, void (*handler)(int)) : _handler(std::signal(SIGXFSZ, handler)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _before{};
};

TEST(ReplaceFile, LeavesTheOldContentWhenTheDiskFillsOrTheProcessDies) {
  const TemporaryFolder folder;
  const fs::path file = folder / "new folder/save";
  const std::string large(10'000, 'x');
  ReplaceFile(file, "old");
  {
    const FileSizeLimit limit(5000, SIG_IGN);
    EXPECT_THROW(ReplaceFile(file, large), FileError);
  }
  EXPECT_EQ(ReadFile(file), "old");

  const auto dieInMidWrite = [&] {
    const FileSizeLimit limit(5000, [](int) { std::raise(SIGKILL); });
    ReplaceFile(file, large);
  };
  EXPECT_EXIT(dieInMidWrite(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadFile(file), "old");

  ReplaceFile(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

class PreferencesTest : public EngineTest {
 protected:
  const fs::path File = Options.DataFolder / "Preferences.json";
};

TEST_F(PreferencesTest, ReachTheDiskInTheBackgroundAndAtQuit) {
  Preferences::Write("Rating", 4);
  Preferences::Write("Gone", 1);
  Game->SetInBackground(true);
  EXPECT_THAT(ReadFile(File), HasSubstr("Rating"));

  Preferences::Write("UserId", "aé");
  Preferences::Remove("Gone");
  Restart();
  EXPECT_EQ(Preferences::ReadInt("Rating"), 4);
  EXPECT_EQ(Preferences::ReadText("UserId"), "aé");
  EXPECT_EQ(Preferences::ReadInt("UserId", -1), -1);
  EXPECT_FALSE(Preferences::Has("Gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWhole) {
  for (const char* damaged : {R"({"A":1,"B":)", R"({"A":1,"B":[]})", "7", ""}) {
    ReplaceFile(File, damaged);
    Restart();
    EXPECT_FALSE(Preferences::Has("A"));
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("W: The preferences cannot be read")));
    EXPECT_EQ(ReadFile(File.string() + ".bad"), damaged);
  }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndMadeUpForByTheNext) {
  Preferences::Write("A", 1);
  {
    const FileSizeLimit limit(2, SIG_IGN);
    Preferences::Save();
  }
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("E: The preferences were not saved.")));
  Restart();
  EXPECT_EQ(Preferences::ReadInt("A"), 1);
}

using ConfigTest = EngineTest;

TEST_F(ConfigTest, AnOverlayReplacesOnlyWhatItNamesAndMustMakeSense) {
  Options.ConfigOverlay = Folder / "overlay.json";
  ReplaceFile(Options.ConfigOverlay, R"({"ConsentRegion": "gdpr"})");
  Restart();
  EXPECT_EQ(Config::Get("ConsentRegion"), "gdpr");
  EXPECT_EQ(Config::Get("CORE_URL"), "https://backend.invalid");

  const auto namesTheFile = testing::ThrowsMessage<std::runtime_error>(HasSubstr("overlay.json"));
  for (const char* bad : {"{", "[]", R"({"CORE_URL": 1})", R"({"CoreUrl": ""})"}) {
    ReplaceFile(Options.ConfigOverlay, bad);
    EXPECT_THAT([&] { Restart(); }, namesTheFile) << bad;
  }
  fs::remove(Options.ConfigOverlay);
  EXPECT_THAT([&] { Restart(); }, namesTheFile);
}

TEST(Crypto, HashesAndDrawsRandomBytes) {
  EXPECT_EQ(Sha256("abc").front(), 0xBA);
  EXPECT_EQ(Sha256("abc").back(), 0xAD);
  EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
}

}  // namespace
}  // namespace Kerbside
