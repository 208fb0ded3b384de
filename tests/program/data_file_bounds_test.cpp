// A game directory in which one file is far longer than its kind of file
// can be, or cut short: the computer-game runner refuses it naming the
// file (or, for a file it can go without, names it and plays on), and
// neither crashes nor reports a stall while it reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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

  // The game directory with `file` made huge (sparse: no disk taken) or cut
  // to half its length; the others are links to the generated ones.
  void make_game_dir(const std::string& file, bool huge) {
    fs::remove_all(dir_);
    fs::copy(generated_game_dir(), dir_, fs::copy_options::create_hard_links | fs::copy_options::recursive);
    const fs::path changed = dir_ / file;
    const std::uintmax_t size = fs::file_size(changed);
    fs::remove(changed);
    fs::copy_file(fs::path(generated_game_dir()) / file, changed);
    fs::resize_file(changed, huge ? std::uintmax_t{300} << 20 : size / 2);
  }

  run_end play(const char* scenario) {
    return run_shell("env -C '" + dir_.string() + "' " + MORVANE_BINARY + " --computer-game " + scenario +
                     " --allies 5 --axis 5 --seed 3 --max-turn 1");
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
      {"palette.pcx", true, "1939", true},   {"names.txt", true, "1939", false},
      {"Aops1.txt", true, "1939", true},     {"one.img", true, "1939", true},
      {"nsppline.bin", true, "1939", false}, {"42scen.bin", true, "1942", false},
      {"counter.bin", false, "1939", false}, {"binmap.bin", false, "1939", false},
      {"names.txt", false, "1939", false},   {"39scen.bin", false, "1939", false},
      {"iw_buf.img", false, "1939", false},
  };
  for (const row& r : rows) {
    const std::string what = std::string(r.file) + (r.huge ? " huge" : " cut");
    make_game_dir(r.file, r.huge);
    run_end end = play(r.scenario);
    EXPECT_LT(end.status, 124) << what << "\n" << end.printed;
    EXPECT_EQ(end.status, r.plays_on ? 0 : 1) << what << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr(r.file)) << what;
    EXPECT_THAT(end.printed, ::testing::Not(::testing::HasSubstr("stalled"))) << what;
  }
}

}  // namespace
