// The game's own files, as the list in the game directory names them: no
// saved game is written over one, whatever case or link names it, and a
// list cut short names none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/files/game_files.h"
#include "tests/support/game_dir.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class game_files : public ::testing::Test {
 protected:
  void SetUp() override { game_ = enter_scratch_game_dir(); }
  fs::path game_;
};

TEST_F(game_files, ASaveIsNeverWrittenOverOneOfTheGamesOwnFiles) {
  const fs::path elsewhere = game_ / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(game_ / "39scen.bin", elsewhere / "link.mvg");
  struct row {
    std::string name;
    bool own;
  } rows[] = {
      {"39scen.bin", true},
      {"39SCEN.BIN", true},
      {"./binmap.bin", true},
      {(game_ / "Aops12.txt").string(), true},
      {GAME_FILE_LIST, true},
      {(elsewhere / "link.mvg").string(), true},
      {"mvsave00.mvg", false},
      {(elsewhere / "39scen.bin").string(), false},
      {"", false},
  };
  const std::vector<std::uint8_t> bytes = {'s', 'a', 'v', 'e'};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string before = read(game_ / "39scen.bin");
    EXPECT_EQ(is_game_file(r.name.c_str()), r.own);
    EXPECT_EQ(saved_game_target_refused(r.name.c_str()) == "it is one of the game's own files", r.own);
    if (!r.own) continue;
    write_failure why;
    EXPECT_FALSE(write_saved_game(r.name.c_str(), bytes, &why));
    EXPECT_TRUE(why.refused);
    EXPECT_EQ(why.reason, "it is one of the game's own files");
    EXPECT_EQ(read(game_ / "39scen.bin"), before);
  }
  EXPECT_TRUE(write_saved_game("mvsave00.mvg", bytes));
  EXPECT_EQ(read(game_ / "mvsave00.mvg"), "save");
}

// The list ends with its own name: one cut short, or missing, is not read,
// and tells no file as the game's own.
TEST_F(game_files, AListCutShortOrMissingIsNotRead) {
  EXPECT_TRUE(game_file_list_readable());
  const std::string whole = read(GAME_FILE_LIST);
  ASSERT_EQ(whole.substr(whole.size() - 13), std::string(GAME_FILE_LIST) + "\n");
  std::ofstream(GAME_FILE_LIST, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
  EXPECT_FALSE(game_file_list_readable());
  EXPECT_FALSE(is_game_file("39scen.bin"));
  fs::remove(GAME_FILE_LIST);
  EXPECT_FALSE(game_file_list_readable());
}

}  // namespace
