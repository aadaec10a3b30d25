/*
 * Checks that files survive full disks, read-only disks and a killed process, and that preferences
 * and configuration deal with damaged files. FileSizeLimit makes writes fail through the system's
 * own limit, SimulatedDiskFailure with a chosen error and remaining room. Both act only while the
 * object lives, so tests put the failing write in a block and look at the files after it.
 */
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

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
  // The handler is set before the limit drops, since SIGXFSZ kills the process by default. Only
  // the soft limit changes: an ordinary process could not raise a lowered hard limit again.
  FileSizeLimit(rlim_t bytes, void (*handler)(int)) : _handler(std::signal(SIGXFSZ, handler)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so that the earlier handler is never in force under the low
    // limit.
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
    // The write passes 5000 of its 10,000 bytes, and the handler turns the signal into SIGKILL.
    // That cannot be caught, so no destructor gets to tidy up.
    const FileSizeLimit limit(5000, [](int) { std::raise(SIGKILL); });
    ReplaceFile(file, large);
  };
  // The write runs in a child process; the test lives on and sees what the child left on the disk.
  EXPECT_EXIT(dieInMidWrite(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadFile(file), "old");

  ReplaceFile(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  // Only the save itself remains, so nothing from the interrupted attempts is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(SimulatedDiskFailure, LeavesEachFileAsItWasAndNamesTheReason) {
  const TemporaryFolder folder;
  const fs::path file = folder / "file";
  const fs::path finished = folder / "finished";
  const std::pair<std::string_view, std::function<void()>> writes[] = {
      {"replace", [&] { ReplaceFile(file, "new"); }},
      {"append", [&] { AppendToFile(file, "new"); }},
      {"move into place", [&] { MoveFileIntoPlace(finished, file); }},
      {"set aside", [&] { SetAside(file); }},
  };
  // What fails on each disk: a full one takes what it has room for, a read-only one nothing.
  const std::tuple<int, uint64_t, std::vector<std::string_view>> disks[] = {
      {ENOSPC, 0, {"replace", "append"}},
      {ENOSPC, 2, {"replace", "append"}},
      {EROFS, 0, {"replace", "append", "move into place", "set aside"}},
  };
  // With room for 2 bytes, the 3 of "new" are cut short. An append must then take back what it
  // added, for the file has to read "old" and not "oldne".
  for (const auto& [error, room, failing] : disks) {
    for (const auto& [name, write] : writes) {
      SCOPED_TRACE(Format("{0} with {1} bytes left: {2}", std::strerror(error), room, name));
      // Renewed for each case, because a write that succeeds changes one file or moves the other
      // away.
      ReplaceFile(file, "old");
      ReplaceFile(finished, "finished");
      const bool shouldFail = std::ranges::count(failing, name) > 0;
      std::string failure;
      {
        const SimulatedDiskFailure disk(error, room);
        try {
          write();
        } catch (const FileError& thrown) {
          failure = thrown.what();
        }
      }
      EXPECT_EQ(failure.empty(), !shouldFail) << failure;
      if (shouldFail) {
        EXPECT_THAT(failure, testing::EndsWith(Format(": {0}.", std::strerror(error))));
        EXPECT_EQ(ReadFile(file), "old");
        // Just the two files made above: a failed write leaves no temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
      }
      // Setting aside leaves this copy, which would upset the count in later cases.
      fs::remove_all(folder / "file.bad");
    }
  }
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
  // Quitting saves the later changes, and starting again reads them from the file.
  Restart();
  EXPECT_EQ(Preferences::ReadInt("Rating"), 4);
  EXPECT_EQ(Preferences::ReadText("UserId"), "aé");
  // A text is not converted to a number; the caller's fallback is returned.
  EXPECT_EQ(Preferences::ReadInt("UserId", -1), -1);
  EXPECT_FALSE(Preferences::Has("Gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWhole) {
  // A text cut short, a value of an unsupported kind, something other than an object, and an empty
  // file. In the second, A could be read by itself but is still not kept.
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
    // Two bytes are too few for any entry. The block lifts the limit before the restart, whose
    // save at quit then writes what this one could not.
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
  // Broken JSON, no object, a value that is not text, and a name the configuration does not have.
  for (const char* bad : {"{", "[]", R"({"CORE_URL": 1})", R"({"CoreUrl": ""})"}) {
    ReplaceFile(Options.ConfigOverlay, bad);
    EXPECT_THAT([&] { Restart(); }, namesTheFile) << bad;
  }
  // An overlay that was asked for but does not exist is an error too; the engine does not start
  // without it.
  fs::remove(Options.ConfigOverlay);
  EXPECT_THAT([&] { Restart(); }, namesTheFile);
}

TEST(Crypto, HashesAndDrawsRandomBytes) {
  // The first and last bytes of the well-known digest of "abc".
  EXPECT_EQ(Sha256("abc").front(), 0xBA);
  EXPECT_EQ(Sha256("abc").back(), 0xAD);
  EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
}

}  // namespace
}  // namespace Kerbside
