// The computer-game runner's command line: values it could not honour
// exactly and any other wrong argument are refused, named before the usage,
// with status 1, a save it cannot load, one already past the last turn
// asked for or a scenario starting past it is refused before anything
// starts, a result it cannot write fails the game, and a save play reaches
// is loaded and played on; its strength report names the objectives that
// grade the game; the spin watch's signal ends a game as stalled. The
// program started without a display or from a deleted folder says what it
// does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/rules/victory.h"
#include "tests/support/game_dir.h"
#include "tests/support/shell_run.h"

namespace fs = std::filesystem;

namespace {

run_end run_runner(const std::string& arguments) {
  return run_shell(std::string(MORVANE_BINARY) + " --computer-game " + arguments);
}

std::string saved(const char* name) { return (fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves" / name).string(); }

// A seed or last turn the runner would wrap, cut or read as another number
// is refused, the option and its range named, before anything is played.
TEST(RunnerCommandLine, ValuesItCannotHonourExactlyAreRefused) {
  const std::string seed = "--seed must be a whole number from 0 to 4294967295";
  const std::string turn = "--max-turn must be a whole number from 1 to 2147483647";
  struct refusal {
    const char* arguments;
    std::string message;
  } cases[] = {
      {"--seed 4294967296", seed + ", not '4294967296'"},
      {"--seed 18446744073709551617", seed},
      {"--seed -1", seed + ", not '-1'"},
      {"--seed ''", seed + ", not ''"},
      {"--seed ' 3'", seed},
      {"--seed 3x", seed},
      {"--seed 3 --max-turn 4294967297", turn + ", not '4294967297'"},
      {"--seed 3 --max-turn 0", turn},
      {"--seed 3 --max-turn ''", turn},
  };
  for (const refusal& c : cases) {
    run_end end = run_runner(std::string("1939 --allies 5 --axis 5 ") + c.arguments);
    EXPECT_EQ(end.status, 1) << c.arguments;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(c.message)) << c.arguments;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("usage: morvane --computer-game")) << c.arguments;
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("result "))) << c.arguments;
  }
}

// Whatever is wrong with the runner's command line is named before the
// usage: a missing scenario, an unknown one, a level off the scale, an
// option without its value, one the runner does not know.
TEST(RunnerCommandLine, TheWrongArgumentIsNamedBeforeTheUsage) {
  struct refusal {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"", "--computer-game needs a scenario: 1939, 1942, 1944 or campaign"},
      {"1940 --allies 5 --axis 5 --seed 3", "the scenario must be 1939, 1942, 1944 or campaign, not '1940'"},
      {"1939 --allies 9 --axis 5 --seed 3", "--allies must be a whole number from 1 to 8, not '9'"},
      {"1939 --allies 5 --axis five --seed 3", "--axis must be a whole number from 1 to 8, not 'five'"},
      {"1939 --allies 5 --axis 0 --seed 3", "--axis must be a whole number from 1 to 8, not '0'"},
      {"1939 --allies 5 --axis 5 --seed", "--seed needs a value"},
      {"1939 --allies 5 --axis 5 --seed 3 --load", "--load needs a value"},
      {"1939 --allies 5 --axis 5 --seed 3 --turns 2", "'--turns' is not an option of --computer-game"},
      {"1939 --allies 5 --axis 5 --seed 3 --timings --verbose", "'--verbose' is not an option of --computer-game"},
  };
  for (const refusal& c : cases) {
    run_end end = run_runner(c.arguments);
    EXPECT_EQ(end.status, 1) << c.arguments;
    const std::size_t named = end.printed.find(std::string("morvane: ") + c.message + ".\n");
    const std::size_t usage = end.printed.find("usage: morvane --computer-game");
    ASSERT_NE(named, std::string::npos) << c.arguments << "\n" << end.printed;
    EXPECT_LT(named, usage) << c.arguments;
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("result "))) << c.arguments;
  }
}

// The result line is what the runner answers: with the standard output
// closed or full it cannot be given, and the game fails saying so.
TEST(RunnerCommandLine, AResultThatCannotBeWrittenFailsTheGame) {
  struct output {
    const char* redirection;
    const char* said;
  } cases[] = {
      {">&-", "morvane: the standard output is closed: the result could not be written."},
      {">/dev/full", "morvane: the result could not be written to the standard output: No space left on device."},
  };
  for (const output& c : cases) {
    run_end end = run_shell("bash -c 'exec " + std::string(MORVANE_BINARY) +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 " + c.redirection + "'");
    EXPECT_EQ(end.status, 1) << c.redirection << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(c.said)) << c.redirection;
  }
}

// A game that starts past the last turn asked for has nothing left to
// play, a save already past it or a scenario that starts later: the runner
// says so rather than reporting a stop at a turn it never played, and
// writes no save. A game starting at that very turn plays it out.
TEST(RunnerCommandLine, AGameStartingPastTheLastTurnAskedForIsRefused) {
  // A 1939 save of turn 6.
  const std::string save = saved("fb24.mvg");
  const fs::path written = fs::temp_directory_path() / ("morvane-past-" + std::to_string(getpid()) + ".mvg");
  struct last_turn {
    std::string arguments;
    int status;
    std::string said;
  } cases[] = {
      {"1939 --max-turn 1 --load '" + save + "'", 1,
       "The saved game '" + save + "' is at turn 6, past --max-turn 1: there is nothing to play."},
      {"1939 --max-turn 5 --load '" + save + "'", 1,
       "The saved game '" + save + "' is at turn 6, past --max-turn 5: there is nothing to play."},
      {"1939 --max-turn 6 --load '" + save + "'", 0, "outcome=stopped at turn 6 "},
      {"1939 --max-turn 1", 1, "The 1939 scenario starts at turn 2, past --max-turn 1: there is nothing to play."},
      {"1944 --max-turn 10", 1, "The 1944 scenario starts at turn 20, past --max-turn 10: there is nothing to play."},
      {"1944 --max-turn 19", 1, "The 1944 scenario starts at turn 20, past --max-turn 19: there is nothing to play."},
      {"1942 --max-turn 11", 1, "The 1942 scenario starts at turn 12, past --max-turn 11: there is nothing to play."},
  };
  for (const last_turn& c : cases) {
    fs::remove(written);
    run_end end = run_runner(c.arguments + " --allies 5 --axis 5 --seed 1 --save '" + written.string() + "'");
    EXPECT_EQ(end.status, c.status) << c.arguments << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(c.said)) << c.arguments;
    if (c.status) {
      EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("result "))) << c.arguments;
      EXPECT_FALSE(fs::exists(written)) << c.arguments;
    }
  }
  fs::remove(written);
}

TEST(RunnerCommandLine, TheLargestSeedIsPlayedAsGiven) {
  run_end end = run_runner("1939 --allies 1 --axis 1 --seed 4294967295 --max-turn 2");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("result scenario=1939 seed=4294967295 "));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 2 "));
}

TEST(RunnerCommandLine, ASaveThatCannotBeLoadedIsNamedWithWhatIsWrong) {
  fs::path folder = fs::temp_directory_path() / ("morvane-runner-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::path pipe = folder / "nobody-writes.mvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::path endless = folder / "endless.mvg";
  { std::ofstream(endless) << "x"; }
  fs::resize_file(endless, 1ull << 30);  // sparse: no disk taken
  struct refusal {
    std::string file, why;
  } cases[] = {
      {(folder / "missing.mvg").string(), "there is no such file"},
      {"/dev/zero", "it is not a file"},
      {pipe.string(), "it is not a file"},
      {folder.string(), "it is not a file"},
      {endless.string(), "the file is longer than any saved game"},
      {saved("mode99.mvg"), "a step of play is unknown: current_sub_mode is 1"},
      {saved("cc2_255.mvg"), "the computer-run sides differ in their two copies: computer_control (second copy) is 255"},
      {saved("pushed_sub7.mvg"), "a step of play is unknown: pushed_sub_mode is 7"},
  };
  for (const refusal& c : cases) {
    run_end end = run_runner("campaign --allies 5 --axis 5 --seed 1 --load '" + c.file + "'");
    EXPECT_EQ(end.status, 1) << c.file << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("Cannot load the saved game '" + c.file + "': " + c.why + "."));
  }
  fs::remove_all(folder);
}

// --timings ends the game's lines with the times of its player turns and
// what the window drew; with no window there is no frame and nothing drawn
// unseen.
TEST(RunnerCommandLine, TimingsReportThePlayerTurnsAndTheDrawing) {
  run_end end = run_runner("1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --timings");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::StartsWith("timings player_turns=3 "));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("\nshown player_turns=3 "));
  EXPECT_THAT(end.printed,
              ::testing::HasSubstr("\ndrawing map_blocks=0 frames=0 blocks_per_frame=0.00 drawn_unseen=0\n"));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 2 "));
}

TEST(RunnerCommandLine, ASavePlayReachesIsLoadedAndPlayedOn) {
  // Britain holds 24 free fleet builds in this 1939 save of turn 6.
  run_end end = run_runner("1939 --allies 5 --axis 5 --seed 1 --max-turn 7 --load '" + saved("fb24.mvg") + "'");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 7 "));
}

// The objectives the report says each side held as the game ended are
// those a 1939 game is graded by: this seed ends an Allied Decisive at 8/1
// and an Allied Tactical at 1/8, with France fallen and two British
// objectives taken.
TEST(RunnerCommandLine, TheReportedObjectivesGradeA1939Game) {
  for (const char* levels : {"--allies 8 --axis 1", "--allies 1 --axis 8"}) {
    run_end end = run_runner(std::string("1939 ") + levels + " --seed 4 --report");
    EXPECT_EQ(end.status, 0) << end.printed;
    int axis = -1, allies = -1;
    const std::size_t line = end.printed.find("report objectives ");
    ASSERT_NE(line, std::string::npos) << end.printed;
    ASSERT_EQ(std::sscanf(end.printed.c_str() + line, "report objectives axis=%d allies=%d", &axis, &allies), 2);
    EXPECT_THAT(end.printed,
                ::testing::HasSubstr(std::string("outcome=") + victory_level_names[victory_level_1939(axis, allies)] +
                                     " digest="))
        << levels;
  }
}

// Without a display (SDL would fall back on a driver that draws nowhere)
// the set-up screen and the runner's --window say so instead of playing on
// unseen; the runner without --window needs no display.
TEST(ProgramStart, WithoutADisplayTheWindowIsRefusedAndTheRunnerPlays) {
  const std::string no_display = "env -u MORVANE_HOST -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY= ";
  const std::string runner = " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2";
  for (const std::string& arguments : {std::string(), runner + " --window"}) {
    run_end end = run_shell(no_display + MORVANE_BINARY + arguments);
    EXPECT_EQ(end.status, 1) << arguments << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("no display was found")) << arguments;
  }
  run_end end = run_shell(no_display + MORVANE_BINARY + runner);
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 2 "));
}

// A limit on the size of files (ulimit -f) fails the save like a full disk:
// said, the save before it whole, the game not killed by the signal.
TEST(RunnerCommandLine, AFileSizeLimitFailsTheSaveAndKeepsTheOneBefore) {
  fs::path file = fs::temp_directory_path() / ("morvane-limited-" + std::to_string(getpid()) + ".mvg");
  { std::ofstream(file) << "the save before"; }
  run_end end = run_shell("bash -c 'ulimit -f 40 && exec " + std::string(MORVANE_BINARY) +
                          " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --save " + file.string() +
                          "'");
  EXPECT_EQ(end.status, 1) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("Could not write the saved game '" + file.string() + "'"));
  std::ifstream in(file);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the save before");
  fs::remove(file);
}

// The watch's signal, as it comes when the game thread has run five seconds
// of its own time without a pump, makes the game thread stop the game and
// report it stalled with the step it stood in, in the result line of every
// game. The signal is sent once the first turn's save is kept, when the game
// is surely under way and far from its end; it may stop the game thread
// anywhere, even inside the allocator, which the report does without.
TEST(RunnerCommandLine, TheSpinWatchsSignalEndsTheGameAsStalled) {
  run_end end = run_shell("bash -c 'saves=$(mktemp -d); " + std::string(MORVANE_BINARY) +
                          " --computer-game campaign --allies 8 --axis 8 --seed 3 --keep-saves $saves & game=$!;"
                          " while kill -0 $game 2>/dev/null && [ -z \"$(ls $saves)\" ]; do sleep 0.01; done;"
                          " kill -USR1 $game; wait $game; status=$?; rm -rf $saves; exit $status'");
  EXPECT_EQ(end.status, 2) << end.printed;
  EXPECT_THAT(end.printed, ::testing::ContainsRegex("(^|\n)result scenario=campaign seed=3 allies=8 axis=8 turn=[0-9]+ "
                                                    "outcome=stalled at mode [0-9]+ sub-mode [0-9]+ side [12] "
                                                    "nation [0-9]+ digest=[0-9a-f]{16}\n"));
}

// In a window the game thread starts SDL's threads (the audio device's
// among them): none of them takes the spin signal, which a signal sent to
// the process from outside would otherwise reach in the wrong thread; each
// takes the faults it raises itself, which blocked would kill the game
// without the sanitizer's report.
TEST(RunnerCommandLine, InAWindowOnlyTheGameThreadTakesTheSpinSignalAndEachThreadItsOwnFaults) {
  run_end end = run_shell(
      "bash -c 'env -u MORVANE_HOST -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
      std::string(MORVANE_BINARY) +
      " --computer-game 1939 --allies 1 --axis 1 --seed 3 --window >/dev/null 2>&1 & game=$!;"
      " for i in $(seq 200); do grep -qs SDLAudio /proc/$game/task/*/comm && break; sleep 0.05; done;"
      " for task in /proc/$game/task/*; do [ ${task##*/} = $game ] ||"
      " echo \"thread $(cat $task/comm) blocks $(sed -n s/^SigBlk:.//p $task/status)\"; done;"
      " kill -KILL $game'");
  std::istringstream threads(end.printed);
  std::string word, name, blocks, mask;
  int seen = 0;
  bool audio = false;
  while (threads >> word >> name >> blocks >> mask) {
    ++seen;
    audio = audio || name.rfind("SDLAudio", 0) == 0;
    const unsigned long long blocked = std::stoull(mask, nullptr, 16);
    EXPECT_NE(blocked & (1ull << (SIGUSR1 - 1)), 0u) << name << " takes the spin signal";
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
      EXPECT_EQ(blocked & (1ull << (fault - 1)), 0u) << name << " blocks signal " << fault;
  }
  EXPECT_TRUE(audio) << "no audio thread was started:\n" << end.printed;
  EXPECT_GE(seen, 2) << end.printed;
}

// Closing the window of a computer game (SDL turns the end request sent
// here into the window's close, as the window manager's close button does)
// ends it at once as closed, with its own status, the result line written:
// no question nobody answers, no stall.
TEST(RunnerCommandLine, ClosingTheWindowEndsTheGameAsClosed) {
  run_end end = run_shell(
      "bash -c 'env -u MORVANE_HOST -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
      std::string(MORVANE_BINARY) + " --computer-game 1939 --allies 1 --axis 1 --seed 3 --window & game=$!;"
      " for i in $(seq 200); do grep -qs SDLAudio /proc/$game/task/*/comm && break; sleep 0.05; done;"
      " sleep 1.5; kill -TERM $game; wait $game'");
  EXPECT_EQ(end.status, 3) << end.printed;
  EXPECT_THAT(end.printed, ::testing::ContainsRegex("(^|\n)result scenario=1939 seed=3 allies=1 axis=1 turn=[0-9]+ "
                                                    "outcome=closed digest=[0-9a-f]{16}\n"));
}

// A folder deleted under the shell that starts the game is no place to play
// or save in: the game says so, set-up screen and runner alike. With the
// window's host it says so in an error box as well, which with no display
// to show it on does not hold the game.
TEST(ProgramStart, FromADeletedFolderItSaysSoAndStops) {
  fs::path gone = fs::temp_directory_path() / ("morvane-gone-" + std::to_string(getpid()));
  const std::string window_host = "env -u MORVANE_HOST -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=dummy ";
  struct start {
    std::string host;
    const char* arguments;
  } const starts[] = {
      {"", ""}, {"", " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2"}, {window_host, ""}};
  for (const start& s : starts) {
    SCOPED_TRACE(s.host + s.arguments);
    fs::create_directories(gone);
    run_end end = run_shell("bash -c 'cd \"" + gone.string() + "\" && rmdir \"" + gone.string() + "\" && exec " +
                            s.host + MORVANE_BINARY + s.arguments + "'");
    EXPECT_EQ(end.status, 1) << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("started in a folder that no longer exists"));
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("terminate")));
  }
}

// The command line as a person types it. The usage is asked for with
// --help (on the standard output, status 0); anything else the game does
// not know is refused with the usage on the error output and status 1,
// before a window or the game's files are needed; a number plays the
// intro, which under the headless host nobody could answer, nor the
// set-up screen that follows.
TEST(ProgramStart, TheCommandLineIsAnsweredOrRefusedWithTheUsage) {
  const std::string headless = "MORVANE_HOST=headless ";
  const std::string with_display = "MORVANE_HOST= SDL_VIDEODRIVER=dummy ";
  const std::string usage = "usage: morvane ";
  const std::string nobody = "nobody could answer its set-up screen";
  struct command {
    std::string environment, arguments;
    bool error_output;  // what is read: the error output, else the standard output
    int status;
    std::vector<std::string> said;
  } cases[] = {
      {headless, "--help", false, 0, {usage, "morvane --computer-game <1939|1942|1944|campaign>", "--keep-saves"}},
      {headless, "-h", false, 0, {usage}},
      {with_display, "--help", false, 0, {usage}},
      {headless, "", true, 1, {nobody}},
      {headless, "0", true, 1, {nobody}},
      {headless, "--helpme", true, 1, {"'--helpme' is neither a number nor an option the game knows", usage}},
      {with_display, "--version", true, 1, {"'--version' is neither a number", usage}},
      {headless, "-3", true, 1, {"'-3' is neither a number", usage}},
      {headless, "0 1", true, 1, {"the game takes one number, or --computer-game and its options, not '0 ...'", usage}},
      {headless, "--window --computer-game 1939", true, 1, {"not '--window ...'", usage}},
  };
  for (const command& c : cases) {
    const std::string quiet = c.error_output ? " 1>/dev/null" : " 2>/dev/null";
    run_end end = run_shell("bash -c 'env " + c.environment + MORVANE_BINARY + " " + c.arguments + quiet + "'");
    EXPECT_EQ(end.status, c.status) << c.environment << c.arguments << "\n" << end.printed;
    for (const std::string& text : c.said)
      EXPECT_THAT(end.printed, ::testing::HasSubstr(text)) << c.environment << c.arguments;
  }
}

// A folder the runner cannot keep its saves in is refused before the game
// starts, rather than every save of the game failing.
TEST(RunnerCommandLine, AFolderThatCannotKeepTheSavesIsRefused) {
  fs::path folder = fs::temp_directory_path() / ("morvane-keep-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::path file = folder / "a-file";
  { std::ofstream(file) << "x"; }
  struct refusal {
    std::string folder, why;
  } cases[] = {
      {(folder / "missing").string(), "there is no such folder"},
      {file.string(), "it is not a folder"},
  };
  for (const refusal& c : cases) {
    run_end end = run_runner("1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --keep-saves '" + c.folder + "'");
    EXPECT_EQ(end.status, 1) << c.folder << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("Cannot keep the saves in '" + c.folder + "': " + c.why + "."));
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("result "))) << c.folder;
  }
  run_end kept = run_runner("1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --keep-saves '" + folder.string() + "'");
  EXPECT_EQ(kept.status, 0) << kept.printed;
  EXPECT_THAT(kept.printed, ::testing::HasSubstr("saves kept="));
  fs::remove_all(folder);
}

// Relative names on the runner's command line name files of the folder it
// was started from, as any program's do, not of the game directory it
// plays in: the save there is loaded, the game saved there, the saves kept
// in a folder there.
TEST(RunnerCommandLine, RelativeNamesAreThoseOfTheFolderItWasStartedFrom) {
  const fs::path folder = fs::temp_directory_path() / ("morvane-elsewhere-" + std::to_string(getpid()));
  const fs::path in_game_dir = fs::path(generated_game_dir()) / "rel.mvg";
  fs::remove_all(folder);
  fs::remove(in_game_dir);
  fs::create_directories(folder / "kept");
  fs::copy_file(saved("fb24.mvg"), folder / "mine.mvg");
  run_end end = run_shell("bash -c 'cd \"" + folder.string() + "\" && exec " + MORVANE_BINARY +
                          " --computer-game 1939 --allies 5 --axis 5 --seed 1 --max-turn 7 --load mine.mvg"
                          " --save rel.mvg --keep-saves kept'");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 7 "));
  EXPECT_TRUE(fs::is_regular_file(folder / "rel.mvg"));
  EXPECT_FALSE(fs::exists(in_game_dir));
  EXPECT_FALSE(fs::is_empty(folder / "kept"));
  fs::remove_all(folder);
  fs::remove(in_game_dir);
}

// The usage shows every option the runner takes as optional, with the
// value played when it is not given, and what a person passes to see the
// intro; a game without levels or seed plays those values.
TEST(RunnerCommandLine, TheUsageShowsTheValuesPlayedWhenOptionsAreLeftOut) {
  run_end help = run_shell(std::string(MORVANE_BINARY) + " --help");
  EXPECT_EQ(help.status, 0) << help.printed;
  for (const char* shown : {"morvane --computer-game <1939|1942|1944|campaign> [--allies <1-8>] [--axis <1-8>]",
                            "[--seed <0-4294967295>]", "[--load <file>]", "[--save <file>]", "[--keep-saves <folder>]",
                            "[--max-turn <1-2147483647>]", "[--timings]", "[--battles]", "[--report]", "[--window]",
                            "without them: --allies 5 --axis 5 --seed 1\n", "morvane 0 "})
    EXPECT_THAT(help.printed, ::testing::HasSubstr(shown));
  EXPECT_THAT(help.printed, ::testing::Not(::testing::HasSubstr("<chipset>")));
  run_end end = run_runner("1939 --max-turn 2");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("result scenario=1939 seed=1 allies=5 axis=5 turn=3 outcome=stopped at turn 2 "));
}

// A save plays the scenario it was saved in, whatever scenario the command
// line named, and the result line names the one played.
TEST(RunnerCommandLine, ALoadedGameIsReportedAsTheScenarioItPlays) {
  run_end end = run_runner("campaign --allies 5 --axis 5 --seed 1 --max-turn 7 --load '" + saved("fb24.mvg") + "'");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("result scenario=1939 seed=1 "));
}

}  // namespace
