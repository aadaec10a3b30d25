// Kills a process that saves over and over, at moments drawn from a seed, and checks that the next
// start reads the progress of the last save that it reported or of the one after, and never
// neither: no reset, no file set aside, no complaint in the log.
//
//   killed_while_saving [--rounds N] [--seed S]
//
// Each round has a new data folder and a saver, which is this program started again. The saver
// loads the progress as the game does and then, over and over, takes a coin (which saves), writes
// the count to the preferences, saves them, and prints the count on a line. The list of players and
// a padding grow and shrink with the count, so that a file made of two saves cannot pass. A round
// kills the saver in one of two ways:
//   - from outside, with SIGKILL, once it has printed a number of lines drawn from the seed;
//   - from inside, in mid-write: a file size limit, drawn from the seed, stops a write part of the
//     way, and the saver then kills itself.
// Exits 1, naming the round and its seed, at the first round that fails.

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "shared/shared_utils.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace Kerbside {
namespace {

namespace fs = std::filesystem;
using QuorvikGames::Shared::SharedUtils;

constexpr int ProjectId = 4127;
constexpr int PlayerCycle = 9;    // saves, after which the list of players is as long again
constexpr int PaddingCycle = 7;   // saves, likewise for the preferences' padding
constexpr int PaddingStep = 300;  // bytes, so that either file may be the one torn
constexpr int MostOutsideKillLines = 40;
// Beyond the first save file. The list of players adds at most this much before it starts over.
constexpr int MostTearingBytes = 460;

struct Run {
  std::vector<std::string> Log;  // outlives the engine, which logs as it quits
  std::optional<Engine> Game;
};

// The game's start, up to where it has loaded its progress. What is logged is kept, with "W: " or
// "E: " before warnings and errors.
void Start(Run& run, const fs::path& data) {
  EngineOptions options;
  options.Content.Scenes["Empty"] = [] {};
  options.FirstScene = "Empty";
  options.DataFolder = data;
  options.Seed = 1;
  options.IsOnline = false;
  options.Sink = [&log = run.Log](const LogLine& line) {
    constexpr const char* Marks[] = {"", "W: ", "E: "};
    log.push_back(Marks[static_cast<int>(line.Level)] + std::string(line.Text));
  };
  run.Game.emplace(std::move(options));
  SharedUtils::ProjectID = ProjectId;
  SharedUtils::EnableLogs = true;
  SaveData::SetInstance({});
  TRN_SaveSystem::LoadProgress();
}

std::string PaddingFor(int count) { return std::string(count % PaddingCycle * PaddingStep, 'p'); }

// Beyond `bytes`, a write stops short and the next one kills the process.
void DieAtFileSize(rlim_t bytes) {
  struct sigaction dying {};
  dying.sa_handler = [](int) { raise(SIGKILL); };
  sigaction(SIGXFSZ, &dying, nullptr);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

[[noreturn]] void Save(const fs::path& data, int tearingBytes) {
  Run run;
  Start(run, data);
  if (tearingBytes > 0) {
    DieAtFileSize(fs::file_size(TRN_SaveSystem::GetSavePath()) + tearingBytes);
  }
  std::printf("0\n");
  std::fflush(stdout);
  for (int count = 1;; ++count) {
    SaveData::Instance().PlayersData.assign(count % PlayerCycle, {.isUnlocked = true});
    SaveData::AddCoins(1);
    Preferences::Write("Saves", count);
    Preferences::Write("Padding", PaddingFor(count));
    Preferences::Save();
    std::printf("%d\n", count);
    std::fflush(stdout);
  }
}

struct Saver {
  pid_t Process = -1;
  FILE* Lines = nullptr;
};

Saver StartSaver(const char* program, const fs::path& data, int tearingBytes) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("There is no pipe.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  const std::string tearing = std::to_string(tearingBytes);
  const char* arguments[] = {program, "--saver", data.c_str(), tearing.c_str(), nullptr};
  Saver saver;
  const int failure = posix_spawn(&saver.Process, program, &actions, nullptr,
                                  const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failure != 0) throw std::runtime_error(std::strerror(failure));
  saver.Lines = fdopen(ends[0], "r");
  return saver;
}

struct Outcome {
  bool IsNew = false;      // the save after the last one reported had finished too
  bool IsMidSave = false;  // the kill left a temporary file behind
  std::string Fault;       // empty when the round passed
};

// What the next start finds, after the saver last reported `count`.
Outcome Check(const fs::path& data, int count) {
  bool isMidSave = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    isMidSave |= entry.path().extension() == ".tmp";
  }
  Run run;
  Start(run, data);
  const SaveData& record = SaveData::Instance();
  const int saves = Preferences::ReadInt("Saves");
  const std::string loaded =
      "Game save file successfully loaded from: " + TRN_SaveSystem::GetSavePath().string();

  Outcome outcome{.IsNew = record.Coins == count + 1, .IsMidSave = isMidSave};
  const auto fault = [&](const std::string& what) {
    outcome.Fault =
        Format("after count {0}: {1} (coins {2}, saves {3})", count, what, record.Coins, saves);
    return outcome;
  };
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    if (entry.path().string().find(".bad") != std::string::npos) {
      return fault("a file was set aside: " + entry.path().filename().string());
    }
  }
  if (run.Log != std::vector<std::string>{"[TARNWICK] " + loaded}) {
    std::string log;
    for (const std::string& line : run.Log) log += "\n  " + line;
    return fault("the start logged" + log);
  }
  if (record.Coins != count && record.Coins != count + 1) return fault("the save is neither");
  if (saves != count && saves != count + 1) return fault("the preferences are neither");
  if (saves > record.Coins) return fault("the preferences are ahead of the save");
  if (std::ssize(record.PlayersData) != record.Coins % PlayerCycle) {
    return fault("the save is not one whole save");
  }
  if (Preferences::ReadText("Padding") != PaddingFor(saves)) {
    return fault("the preferences are not one whole save");
  }

  // What the killed run left behind stands in the way of no later save.
  run.Log.clear();
  SaveData::AddCoins(1);
  if (run.Log.size() != 1 ||
      !run.Log[0].ends_with("successfully saved at: " + TRN_SaveSystem::GetSavePath().string())) {
    return fault("the next save failed");
  }
  return outcome;
}

int Drive(const char* program, int rounds, uint32_t seed) {
  int fromOutside = 0;
  int newer = 0;
  int midSave = 0;
  for (int round = 0; round < rounds; ++round) {
    std::mt19937 random(seed + round);
    const bool isTorn = random() % 2 == 0;
    const int tearingBytes = isTorn ? 1 + static_cast<int>(random() % MostTearingBytes) : 0;
    const int linesBeforeKill = 1 + static_cast<int>(random() % MostOutsideKillLines);

    const TemporaryFolder folder;
    const Saver saver = StartSaver(program, folder / "data", tearingBytes);
    // Read to the end, which comes when the saver dies.
    int count = -1;
    bool isEndless = false;
    for (int line = 1, next = 0; std::fscanf(saver.Lines, "%d", &next) == 1; ++line) {
      count = next;
      isEndless |= isTorn && count > 2 * PlayerCycle;
      if ((!isTorn && line == linesBeforeKill) || isEndless) kill(saver.Process, SIGKILL);
    }
    std::fclose(saver.Lines);
    int status = 0;
    waitpid(saver.Process, &status, 0);
    fromOutside += !isTorn;

    Outcome outcome;
    if (isEndless) {
      outcome.Fault = "the file size limit was never reached";
    } else if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || count < 0) {
      outcome.Fault = Format("the saver ended with status {0} after count {1}", status, count);
    } else {
      outcome = Check(folder / "data", count);
    }
    if (!outcome.Fault.empty()) {
      std::printf("FAILED: round %d (seed %u, %s): %s\n", round, seed + round,
                  isTorn ? "torn write" : "killed from outside", outcome.Fault.c_str());
      return 1;
    }
    newer += outcome.IsNew;
    midSave += outcome.IsMidSave;
  }
  std::printf(
      "%d rounds from seed %u passed: %d killed from outside, %d torn in mid-write; %d "
      "left a temporary file; %d found the save after the last one reported.\n",
      rounds, seed, fromOutside, rounds - fromOutside, midSave, newer);
  return 0;
}

}  // namespace
}  // namespace Kerbside

int main(int argc, char** argv) {
  using namespace Kerbside;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 3 && arguments[0] == "--saver") {
    Save(arguments[1], std::stoi(arguments[2]));
  }
  int rounds = 20;
  uint32_t seed = 1;
  for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
    if (arguments[i] == "--rounds") rounds = std::stoi(arguments[i + 1]);
    if (arguments[i] == "--seed") seed = static_cast<uint32_t>(std::stoul(arguments[i + 1]));
  }
  // The saver is this program again, wherever it lies.
  return Drive("/proc/self/exe", rounds, seed);
}
