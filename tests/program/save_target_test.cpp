// The runner's --save replaces only a file: what else stands at the name,
// a folder that is not there, an empty name, one of the game's own files,
// the running program or a file beside it other than a saved game is
// refused before play, left as it is, and the runner says so and stops
// with status 1; a save that fails in play says why, and that the one
// before it stays only when there was one. A save clears away only the temporary files of its own
// kind that a save of an ended process left. The saves --keep-saves keeps
// are written by the same writer, a link at their name refused too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ended_process.h"
#include "tests/support/game_dir.h"
#include "tests/support/shell_run.h"

namespace fs = std::filesystem;

namespace {

class SaveTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("morvane-save-target-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A short computer game in the generated game directory, with `options`,
  // bounded well below the shell's own bound so that a game that waits
  // fails the test soon.
  static run_end play(const std::string& options, const std::string& limit = "") {
    return run_shell("bash -c '" + limit + "exec timeout 20 env -C \"" + generated_game_dir() + "\" " + MORVANE_BINARY +
                     " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 " + options + "'");
  }
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

// Whatever would keep the save from being written is said before play, as
// the folder of --keep-saves is, not after a whole player turn.
TEST_F(SaveTarget, ASaveThatCouldNotBeWrittenIsRefusedBeforePlay) {
  const fs::path pipe = folder_ / "game.mvg", file = folder_ / "a-file";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  write(file, "x");
  const fs::path relative_missing = fs::canonical(folder_) / "no/such/folder";
  struct row {
    std::string save, said;
    std::string start = "";  // the folder it is started from, when not the game directory
  } rows[] = {
      {pipe.string(), "Cannot save the game to '" + pipe.string() +
                          "': something other than a file stands there; it is left as it stands.\n"},
      {"", "Cannot save the game to '': no name was given.\n"},
      {(folder_ / "missing" / "s.mvg").string(),
       "Cannot save the game in the folder '" + (folder_ / "missing").string() + "': there is no such folder.\n"},
      {(file / "s.mvg").string(), "Cannot save the game in the folder '" + file.string() + "': it is not a folder.\n"},
      {"no/such/folder/x.mvg",
       "Cannot save the game in the folder '" + relative_missing.string() + "': there is no such folder.\n",
       folder_.string()},
  };
  for (const row& r : rows) {
    const std::string start = r.start.empty() ? generated_game_dir() : r.start;
    run_end end = run_shell("bash -c 'exec timeout 20 env -C \"" + start + "\" " + MORVANE_BINARY +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --save \"" + r.save +
                            "\"'");
    EXPECT_EQ(end.status, 1) << r.save << "\n" << end.printed;
    EXPECT_EQ(end.printed, r.said) << r.save;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
}

// A save never replaces one of the game's own files, named as the list in
// the game directory names it, in another case, or through a link: the
// runner says so before play and stops, the file as it was. The game
// directory is a copy whose files are links to the generated ones, which a
// save written over them by mistake would leave as they are.
TEST_F(SaveTarget, TheGamesOwnFilesAreNeverSavedOver) {
  const fs::path game = fs::canonical(folder_) / "game";
  fs::copy(generated_game_dir(), game, fs::copy_options::create_hard_links | fs::copy_options::recursive);
  const fs::path link = folder_ / "link.mvg";
  fs::create_symlink(game / "39scen.bin", link);
  struct row {
    std::string save, shown;
  } rows[] = {
      {"39scen.bin", (game / "39scen.bin").string()},
      {"39SCEN.BIN", (game / "39SCEN.BIN").string()},
      {"gamefile.lst", (game / "gamefile.lst").string()},
      {(game / "binmap.bin").string(), (game / "binmap.bin").string()},
      {link.string(), link.string()},
  };
  const std::string scenario_before = read(game / "39scen.bin");
  for (const row& r : rows) {
    run_end end = run_shell("bash -c 'exec timeout 20 env -C \"" + game.string() + "\" " + MORVANE_BINARY +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --save \"" + r.save +
                            "\"'");
    EXPECT_EQ(end.status, 1) << r.save << "\n" << end.printed;
    EXPECT_EQ(end.printed, "Cannot save the game to '" + r.shown +
                               "': it is one of the game's own files; it is left as it stands.\n")
        << r.save;
    EXPECT_FALSE(fs::exists(game / "39SCEN.BIN"));
    EXPECT_EQ(read(game / "39scen.bin"), scenario_before) << r.save;
  }
  run_end after = run_shell("bash -c 'exec timeout 20 env -C \"" + game.string() + "\" " + MORVANE_BINARY +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2'");
  EXPECT_EQ(after.status, 0) << after.printed;
}

// A save never replaces the running program, under any name, nor a file
// beside it that is not a saved game (the build's own files and programs
// stand there): the runner says so before play and stops, the file as it
// was. A saved game there is replaced, and a new name is free. The program
// run is a copy, which a save written over it by mistake would leave as the
// build wrote it.
TEST_F(SaveTarget, TheProgramAndTheFilesBesideItAreNeverSavedOver) {
  const fs::path bin = fs::canonical(folder_) / "bin", program = bin / "morvane";
  fs::create_directories(bin);
  fs::copy_file(MORVANE_BINARY, program);
  write(bin / "build.ninja", "rule cc\n");
  fs::copy_file(fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves/fb24.mvg", bin / "old.mvg");
  fs::create_symlink(program, folder_ / "link");
  fs::create_hard_link(program, folder_ / "hard");
  const std::string running = "it is the running program";
  const std::string beside = "it is a file beside the running program, not a saved game: only a saved game is "
                             "replaced there";
  struct row {
    fs::path save;
    int status;
    std::string why;  // "" for a save written
  } rows[] = {
      {program, 1, running},           {folder_ / "link", 1, running}, {folder_ / "hard", 1, running},
      {bin / "build.ninja", 1, beside}, {bin / "old.mvg", 0, ""},       {bin / "new.mvg", 0, ""},
  };
  const std::string program_before = read(program);
  for (const row& r : rows) {
    run_end end = run_shell("bash -c 'exec timeout 20 env -C \"" + generated_game_dir() + "\" " + program.string() +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --save \"" +
                            r.save.string() + "\"'");
    EXPECT_EQ(end.status, r.status) << r.save << "\n" << end.printed;
    if (r.status) {
      EXPECT_EQ(end.printed, "Cannot save the game to '" + r.save.string() + "': " + r.why +
                                 "; it is left as it stands.\n")
          << r.save;
    } else {
      EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 2 ")) << r.save;
    }
  }
  EXPECT_EQ(read(program), program_before);
  EXPECT_EQ(read(bin / "build.ninja"), "rule cc\n");
  EXPECT_NE(read(bin / "old.mvg"), read(fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves/fb24.mvg"))
      << "the save before was replaced";
  EXPECT_TRUE(fs::is_regular_file(bin / "new.mvg"));
}

// Only "<save>.tmp<process>.<write>", both numbers as the writer writes
// them, of a process that has ended goes; the player's files beside the
// save whose names merely start so stay, and so does a temporary of a
// process still running.
TEST_F(SaveTarget, ASaveClearsOnlyItsOwnTemporariesOfAnEndedProcess) {
  const std::string ended = std::to_string(ended_process());
  const fs::path save = folder_ / "s.mvg";
  const fs::path stale = folder_ / ("s.mvg.tmp" + ended + ".1");
  const std::vector<fs::path> kept = {
      folder_ / "s.mvg.tmpl", folder_ / "s.mvg.tmp.bak", folder_ / ("s.mvg.tmp" + ended),
      folder_ / ("s.mvg.tmp" + ended + ".1.bak"), folder_ / ("s.mvg.tmp0" + ended + ".1"),
      folder_ / ("s.mvg.tmp" + std::to_string(getpid()) + ".1")};
  write(stale, "half a game");
  for (const fs::path& file : kept) write(file, "keep");
  run_end end = play("--save \"" + save.string() + "\"");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_TRUE(fs::is_regular_file(save));
  EXPECT_FALSE(fs::exists(stale));
  for (const fs::path& file : kept) EXPECT_EQ(read(file), "keep") << file;
}

// The reason is the system's; "the one before it stays" only when a save
// stood there, which is then whole.
TEST_F(SaveTarget, AFailedSaveSaysWhyAndWhetherTheOneBeforeStays) {
  struct row {
    const char* what;
    fs::path save;
    const char* before;  // null: no save there
    std::string limit;
    std::string said;
  } rows[] = {
      {"size limit, a save before", folder_ / "a.mvg", "the save before", "ulimit -f 40 && ",
       ": File too large; the one before it stays."},
      {"size limit, none before", folder_ / "b.mvg", nullptr, "ulimit -f 40 && ", ": File too large."},
  };
  for (const row& r : rows) {
    if (r.before) write(r.save, r.before);
    run_end end = play("--save \"" + r.save.string() + "\"", r.limit);
    EXPECT_EQ(end.status, 1) << r.what << "\n" << end.printed;
    EXPECT_THAT(end.printed,
                ::testing::HasSubstr("Could not write the saved game '" + r.save.string() + "'" + r.said + "\n"))
        << r.what;
    if (r.before) {
      EXPECT_EQ(read(r.save), r.before) << r.what;
    } else {
      EXPECT_FALSE(fs::exists(r.save)) << r.what;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "a temporary was left";
}

// A pipe named like a kept save would hold the runner for ever, a link
// would have the save written outside the folder: both are refused, told,
// counted and left as they stand, and the game plays on.
TEST_F(SaveTarget, APipeOrALinkNamedLikeAKeptSaveIsRefused) {
  const fs::path saves = folder_ / "saves", outside = folder_ / "outside.mvg";
  fs::create_directories(saves);
  write(outside, "a file outside the folder");
  run_end first = play("--keep-saves \"" + saves.string() + "\"");
  ASSERT_EQ(first.status, 0) << first.printed;
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(saves)) names.push_back(entry.path());
  ASSERT_GE(names.size(), 2u);
  std::sort(names.begin(), names.end());
  fs::remove_all(saves);
  fs::create_directories(saves);
  const fs::path& pipe = names[0];
  const fs::path& link = names[1];
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(outside, link);
  run_end end = play("--keep-saves \"" + saves.string() + "\"");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("save " + pipe.string() + ": something other than a file stands there\n"));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("save " + link.string() + ": a link stands there\n"));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("saves kept=" + std::to_string(names.size() - 2) + " refused=2\n"));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(outside), "a file outside the folder");
}

// A kept save never replaces one of the game's own files either: with the
// first save's name in the list of the game directory the saves are kept
// in, that save is refused, said and counted, and the game plays on.
TEST_F(SaveTarget, AKeptSaveNamedAsOneOfTheGamesOwnFilesIsRefused) {
  const fs::path game = fs::canonical(folder_) / "game", list = game / "gamefile.lst";
  fs::copy(generated_game_dir(), game, fs::copy_options::create_hard_links | fs::copy_options::recursive);
  const std::string names = read(list);
  fs::remove(list);
  // The first save this game keeps.
  write(list, "t02-s2-001.mvg\n" + names);
  run_end end = run_shell("bash -c 'exec timeout 20 env -C \"" + game.string() + "\" " + MORVANE_BINARY +
                          " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2 --keep-saves \"" +
                          game.string() + "\"'");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed,
              ::testing::HasSubstr("save " + game.string() + "/t02-s2-001.mvg: it is one of the game's own files\n"));
  EXPECT_THAT(end.printed, ::testing::HasSubstr("saves kept=1 refused=1\n"));
  EXPECT_FALSE(fs::exists(game / "t02-s2-001.mvg"));
  EXPECT_TRUE(fs::exists(game / "t02-s1-002.mvg"));
}

// The game plays only where its list of files stands, without which it
// could not tell its own files from others. Started in a folder holding
// some of its files but not the list (a copy without it, pictures copied
// out), it plays in its game directory beside the program and says so; in
// a copy whose list is cut short it says so and does not start.
TEST_F(SaveTarget, TheGameDirectoryIsWhereItsListOfFilesStands) {
  const fs::path game = fs::canonical(folder_) / "game", list = game / "gamefile.lst";
  const fs::path pictures = fs::canonical(folder_) / "pictures";
  const std::string beside_program = fs::canonical(fs::path(MORVANE_BINARY).parent_path() / "game").string();
  fs::copy(generated_game_dir(), game, fs::copy_options::create_hard_links | fs::copy_options::recursive);
  fs::create_directories(pictures);
  fs::copy_file(game / "palette.pcx", pictures / "palette.pcx");
  const std::string names = read(list);
  fs::remove(list);
  const std::string passed_over = "morvane: the folder it was started in holds game files but not their list, "
                                  "gamefile.lst: it plays in its game directory " + beside_program + ".\n";
  struct row {
    const char* what;
    fs::path start;
    std::string list;  // written in the copy first; "" none
    int status;
    std::string said;
  } rows[] = {
      {"a copy without its list", game, "", 0, passed_over},
      {"a folder holding the palette alone", pictures, "", 0, passed_over},
      {"a copy with its list cut short", game, names.substr(0, names.size() / 2), 1,
       "The list of the game's own files, gamefile.lst, is unreadable or cut short in the game directory " +
           game.string() + ": build the game again to write it."},
  };
  for (const row& r : rows) {
    fs::remove(list);
    if (!r.list.empty()) write(list, r.list);
    run_end end = run_shell("bash -c 'exec timeout 20 env -C \"" + r.start.string() + "\" " + MORVANE_BINARY +
                            " --computer-game 1939 --allies 1 --axis 1 --seed 3 --max-turn 2'");
    EXPECT_EQ(end.status, r.status) << r.what << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(r.said)) << r.what;
    EXPECT_EQ(end.printed.find("result ") != std::string::npos, r.status == 0) << r.what;
  }
}

}  // namespace
