// Files in the current directory, the saved-game listing, whole-file
// writes and the way out of the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/game_dir.h"

namespace {
class dos_services : public ::testing::Test {
 protected:
  void SetUp() override {
    enter_scratch_game_dir();
    ::mkdir("scratch", 0755);
    ASSERT_EQ(::chdir("scratch"), 0);
  }
  static void make(const char* name, const std::string& text = "x") {
    ASSERT_TRUE(write_file_atomically(name, text.data(), text.size()));
  }
  static std::string read(const char* name) {
    std::vector<std::uint8_t> bytes;
    if (!dos_read_file(name, &bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(dos_services, names_are_found_whatever_their_case) {
  make("Regal18.fgf", "font");
  make("russia.raw", "lower");
  std::FILE* upper = std::fopen("Russia.raw", "wb");  // a second spelling, made behind our back
  ASSERT_NE(upper, nullptr);
  std::fputs("upper", upper);
  std::fclose(upper);
  EXPECT_EQ(read("regal18.fgf"), "font");
  EXPECT_EQ(read("REGAL18.FGF"), "font");
  EXPECT_EQ(read("Russia.raw"), "upper") << "an exact match comes first";
  EXPECT_EQ(read("russia.raw"), "lower");
  EXPECT_EQ(read("none.txt"), "<missing>");
  EXPECT_EQ(dos_resolve_name("none.txt"), "none.txt");
  // Writing through another spelling replaces the file that is there.
  std::FILE* f = dos_fopen("REGAL18.FGF", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(read("Regal18.fgf"), "new");
}

TEST_F(dos_services, saved_games_are_listed_sorted_bounded_and_only_files) {
  for (const char* name : {"mvsave03.mvg", "MVSAVE01.MVG", "mvsave02.mvg", "mvsave.txt",
                           "xmvsave04.mvg", "mvsave05.mvgx"})
    make(name);
  ::mkdir("mvsave09.mvg", 0755);
  EXPECT_EQ(dos_find_files("mvsave*.mvg", 100),
            (std::vector<std::string>{"MVSAVE01.MVG", "mvsave02.mvg", "mvsave03.mvg"}));
  EXPECT_EQ(dos_find_files("mvsave*.mvg", 2).size(), 2u);
  EXPECT_EQ(dos_find_files("mvsave0?.MVG", 100).size(), 3u);
  EXPECT_TRUE(dos_find_files("*.none", 100).empty());
}

TEST_F(dos_services, whole_file_writes_replace_the_old_file_only_when_they_succeed) {
  make("mvsave01.mvg", "old game");
  make("mvsave01.mvg", "new game");
  EXPECT_EQ(read("mvsave01.mvg"), "new game");
  // A directory stands where the file should go: the write fails and leaves
  // nothing behind.
  ::mkdir("mvsave02.mvg", 0755);
  std::string text = "game";
  EXPECT_FALSE(write_file_atomically("mvsave02.mvg", text.data(), text.size()));
  EXPECT_EQ(dos_find_files("*", 100), (std::vector<std::string>{"mvsave01.mvg"}));
  EXPECT_FALSE(write_file_atomically("no/such/dir.mvg", text.data(), text.size()));
}

// A limit on the size of files (ulimit -f) meets the write as a failure,
// not as the signal that would end the game; the old file stays whole.
TEST_F(dos_services, a_file_size_limit_fails_the_write_and_keeps_the_old_file) {
  make("mvsave01.mvg", "old game");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string text(5000, 'g');
    bool written = write_file_atomically("mvsave01.mvg", text.data(), text.size());
    _exit(written ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit was taken as done";
  EXPECT_EQ(read("mvsave01.mvg"), "old game");
  EXPECT_EQ(dos_find_files("*", 100), (std::vector<std::string>{"mvsave01.mvg"}));
}

// The start of a file is read without waiting and without reading past
// what is asked: a pipe nobody writes to, a device or a folder is refused.
TEST_F(dos_services, the_start_of_a_file_is_read_bounded_and_only_from_files) {
  make("mvsave01.mvg", "a saved game");
  ::mkdir("folder", 0755);
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(dos_read_file_start("MVSAVE01.MVG", &bytes, 7), file_read::read);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a saved");
  EXPECT_EQ(dos_read_file_start("mvsave01.mvg", &bytes, 1000), file_read::read);
  EXPECT_EQ(bytes.size(), 12u);
  EXPECT_EQ(dos_read_file_start("none.mvg", &bytes, 10), file_read::missing);
  EXPECT_EQ(dos_read_file_start("pipe", &bytes, 10), file_read::not_a_file);
  EXPECT_EQ(dos_read_file_start("folder", &bytes, 10), file_read::not_a_file);
  EXPECT_EQ(dos_read_file_start("/dev/zero", &bytes, 10), file_read::not_a_file);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(dos_services, a_write_clears_the_temporaries_a_crash_left_of_that_file) {
  make("mvsave01.mvg.tmp4242", "half a game");
  make("mvsave03.mvg.tmp17", "another file's");
  make("mvsave01.mvg", "new game");
  EXPECT_EQ(read("mvsave01.mvg"), "new game");
  EXPECT_EQ(dos_find_files("*", 100), (std::vector<std::string>{"mvsave01.mvg", "mvsave03.mvg.tmp17"}));
}

TEST_F(dos_services, free_disk_space_is_known) { EXPECT_GT(dos_free_disk_space(), 0u); }

TEST_F(dos_services, the_exit_goes_through_the_hook) {
  EXPECT_EQ(run_catching_exit([] { dos_exit(-1); }), -1);
  EXPECT_EQ(run_catching_exit([] { dos_exit(0); }), 0);
  EXPECT_FALSE(run_catching_exit([] {}).has_value());
}
}  // namespace
