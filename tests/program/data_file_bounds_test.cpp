// A game directory in which one file is far longer than its kind of file
// can be, cut short, a pipe nobody writes to, a link to /dev/zero, a link to
// a file that is not there or empty: the computer-game runner refuses it
// naming the file (or, for a file it can go without, names it or passes it
// over and plays on), and neither crashes, waits nor reports a stall while
// it reads. A fatal error is said on the error output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/game_dir.h"
#include "tests/support/shell_run.h"

namespace fs = std::filesystem;

namespace {

class DataFileBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("morvane-data-files-" + std::to_string(getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  enum class change { huge, cut, pipe, zero_device, missing, empty };

  // The game directory with `file` made huge (sparse: no disk taken), cut
  // to half its length or empty, or replaced by a pipe, a link to /dev/zero
  // or a link to nothing; the others are links to the generated ones.
  void make_game_dir(const std::string& file, change how) {
    fs::remove_all(dir_);
    fs::copy(generated_game_dir(), dir_, fs::copy_options::create_hard_links | fs::copy_options::recursive);
    const fs::path changed = dir_ / file;
    const std::uintmax_t size = fs::file_size(changed);
    fs::remove(changed);
    if (how == change::pipe) {
      ASSERT_EQ(mkfifo(changed.c_str(), 0600), 0);
    } else if (how == change::zero_device) {
      fs::create_symlink("/dev/zero", changed);
    } else if (how == change::missing) {
      fs::create_symlink(dir_ / "no-such-file", changed);
    } else if (how == change::empty) {
      std::ofstream{changed};
    } else {
      fs::copy_file(fs::path(generated_game_dir()) / file, changed);
      fs::resize_file(changed, how == change::huge ? std::uintmax_t{300} << 20 : size / 2);
    }
  }

  // Bounded well below the shell's own bound, so that a game that waits
  // fails the test soon. The files are read before the first turn, 1939's
  // turn 2, is played.
  run_end play(const char* scenario, int turns = 2) {
    return run_shell("timeout 20 env -C '" + dir_.string() + "' " + MORVANE_BINARY + " --computer-game " + scenario +
                     " --allies 5 --axis 5 --seed 3 --max-turn " + std::to_string(turns));
  }

  fs::path dir_;
};

TEST_F(DataFileBounds, AHugeOrCutFileIsNamedAndNeitherCrashesNorStalls) {
  struct row {
    const char* file;
    bool huge;
    const char* scenario;
    bool plays_on;  // a file the game can go without
  } rows[] = {
      {"counter.bin", true, "1939", false},  {"binmap.bin", true, "1939", false},
      {"hmiset.cfg", true, "1939", true},    {"regal18.fgf", true, "1939", false},
      {"palette.pcx", true, "1939", false},  {"names.txt", true, "1939", false},
      {"Aops1.txt", true, "1939", true},     {"one.img", true, "1939", false},
      {"nsppline.bin", true, "1939", false}, {"42scen.bin", true, "1942", false},
      {"counter.bin", false, "1939", false}, {"binmap.bin", false, "1939", false},
      {"names.txt", false, "1939", false},   {"39scen.bin", false, "1939", false},
      {"iw_buf.img", false, "1939", false},
  };
  for (const row& r : rows) {
    const std::string what = std::string(r.file) + (r.huge ? " huge" : " cut");
    make_game_dir(r.file, r.huge ? change::huge : change::cut);
    run_end end = play(r.scenario);
    EXPECT_LT(end.status, 124) << what << "\n" << end.printed;
    EXPECT_EQ(end.status, r.plays_on ? 0 : 1) << what << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(r.file)) << what;
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("stalled"))) << what;
  }
}

// Each file is read in the first two turns; the game reads each through
// the bounded reader, which opens it without waiting and reads only a
// plain file.
TEST_F(DataFileBounds, APipeOrALinkToADeviceIsRefusedNamedWithoutWaiting) {
  const std::string refused = "Cannot open the file '";
  const std::string passed_over = "is a pipe, a device or a folder, not a plain file: it is not read.";
  struct row {
    const char* file;
    bool plays_on;  // a file the game can go without
  } rows[] = {
      {"ainames.txt", false}, {"numphase.txt", false}, {"phasenam.txt", false}, {"axis.tur", false},
      {"allies1.tur", false}, {"date1.imm", false},    {"relief.img", false},   {"strelif.jsf", false},
      {"ul.img", false},      {"names.txt", false},    {"counter.bin", false},  {"39scen.bin", false},
      {"regal18.fgf", false}, {"mess.txt", false},     {"hmiset.cfg", true},    {"Aops1.txt", true},
  };
  for (const row& r : rows)
    for (change how : {change::pipe, change::zero_device}) {
      const std::string what = std::string(r.file) + (how == change::pipe ? " a pipe" : " a link to /dev/zero");
      make_game_dir(r.file, how);
      run_end end = play("1939", 2);
      ASSERT_NE(end.status, 124) << what << " held the game";
      EXPECT_EQ(end.status, r.plays_on ? 0 : 1) << what << "\n" << end.printed;
      const std::string said = r.plays_on ? std::string("The file ") + r.file + " " + passed_over
                                          : refused + r.file + "'.";
      EXPECT_THAT(end.printed, ::testing::HasSubstr(said)) << what;
      EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("stalled"))) << what;
    }
}

// Each file is read in the first two turns of this game. A missing file
// the game needs is the numbered fatal error naming it; an empty one is
// named as what it is.
TEST_F(DataFileBounds, AMissingOrEmptyFileTheGameNeedsIsNamedAndStopsTheGame) {
  const char* const needed[] = {"mess.txt",    "numphase.txt", "phasenam.txt", "ainames.txt", "one.img",
                                "two.img",     "cal1.pcx",     "ReInter.pcx",  "inter3.pcx",  "palette.pcx",
                                "axis.tur",    "neut15.tur",   "cal3.img",     "date1.imm",   "counter.bin"};
  for (const char* file : needed)
    for (change how : {change::missing, change::empty}) {
      const std::string what = std::string(file) + (how == change::missing ? " missing" : " empty");
      make_game_dir(file, how);
      run_end end = play("1939", 2);
      ASSERT_NE(end.status, 124) << what << " held the game";
      EXPECT_EQ(end.status, 1) << what << "\n" << end.printed;
      EXPECT_THAT(end.printed, ::testing::HasSubstr(how == change::missing
                                                        ? "Cannot open the file '" + std::string(file) + "'."
                                                        : std::string(file)))
          << what;
      EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("outcome=stopped"))) << what;
    }
}

// The fatal error is the runner's error, said on the error output; the
// standard output holds the result lines alone, which a script reads.
TEST_F(DataFileBounds, AFatalErrorIsSaidOnTheErrorOutputApartFromTheResult) {
  make_game_dir("mess.txt", change::missing);
  struct stream {
    const char* quiet;  // the other output, thrown away
    const char* said;
    const char* not_said;
  } streams[] = {
      {" 2>/dev/null", "outcome=fatal error", "Cannot open the file"},
      {" 1>/dev/null", "Cannot open the file 'mess.txt'.\n\nAborting...\n", "result "},
  };
  for (const stream& s : streams) {
    run_end end = run_shell("bash -c \"exec timeout 20 env -C '" + dir_.string() + "' " + MORVANE_BINARY +
                            " --computer-game 1939 --allies 5 --axis 5 --seed 3 --max-turn 2" + s.quiet + "\"");
    EXPECT_EQ(end.status, 1) << s.quiet << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(s.said)) << s.quiet;
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr(s.not_said))) << s.quiet;
  }
}

// The computer's hex lists, the sea areas' lists, the sound settings, the
// check-box picture and the fixed-width dialog font may be missing or
// empty: the game goes without them and plays to its end.
TEST_F(DataFileBounds, AMissingOrEmptyFileTheGameCanGoWithoutIsPassedOver) {
  const char* const optional[] = {"Aops1.txt", "Iops4.txt", "mops5.txt", "pwest.txt", "pblack.txt",
                                  "hmiset.cfg", "checksel.img", "fixmess.fgx"};
  for (const char* file : optional)
    for (change how : {change::missing, change::empty}) {
      const std::string what = std::string(file) + (how == change::missing ? " missing" : " empty");
      make_game_dir(file, how);
      run_end end = play("1939", 2);
      EXPECT_EQ(end.status, 0) << what << "\n" << end.printed;
      EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 2")) << what;
    }
}

}  // namespace
