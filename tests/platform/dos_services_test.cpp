// Files in the current directory, the saved-game listing, whole-file
// writes and the way out of the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "tests/support/ended_process.h"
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
    if (!dos_read_file(name, &bytes, 1 << 20)) return "<missing>";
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

// Those of a process that has ended go; those of a process still writing
// the same file stay, and so does every file not named exactly as the
// writer names its temporaries.
TEST_F(dos_services, a_write_clears_the_temporaries_a_crash_left_of_that_file) {
  const std::string ended = std::to_string(ended_process());
  const std::string dead = "mvsave01.mvg.tmp" + ended + ".1";
  const std::string live = "mvsave01.mvg.tmp" + std::to_string(getppid()) + ".3";
  make(dead.c_str(), "half a game");
  make(live.c_str(), "a game being saved");
  std::vector<std::string> kept = {"mvsave03.mvg.tmp17", "mvsave01.mvg.tmpl", "mvsave01.mvg.tmp.bak",
                                   "mvsave01.mvg.tmp" + ended, "mvsave01.mvg.tmp" + ended + ".",
                                   "mvsave01.mvg.tmp" + ended + ".1.bak", "mvsave01.mvg.tmp0" + ended + ".1",
                                   "mvsave01.mvg.tmp" + ended + ".0", "mvsave01.mvg.tmp-" + ended + ".1",
                                   "mvsave01.mvg.tmp" + ended + ".99999999999999999999"};
  for (const std::string& name : kept) make(name.c_str(), "a file of the player's");
  make("mvsave01.mvg", "new game");
  EXPECT_EQ(read("mvsave01.mvg"), "new game");
  kept.push_back("mvsave01.mvg");
  kept.push_back(live);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(dos_find_files("*", 100), kept);
}

// Processes saving to one name at once each write a whole file of their
// own: none takes away another's temporary file.
TEST_F(dos_services, writers_of_one_name_at_once_all_succeed) {
  constexpr int writers = 4, writes = 60;
  pid_t children[writers];
  for (int w = 0; w < writers; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      std::string text(20000, static_cast<char>('a' + w));
      for (int i = 0; i < writes; ++i)
        if (!write_file_atomically("mvsave01.mvg", text.data(), text.size())) _exit(1);
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed in process " << child;
  }
  std::string last = read("mvsave01.mvg");
  EXPECT_EQ(last.size(), 20000u);
  EXPECT_EQ(last.find_first_not_of(last[0]), std::string::npos);
  EXPECT_EQ(dos_find_files("*", 100), (std::vector<std::string>{"mvsave01.mvg"}));
}

// Only a file is replaced, and it keeps its mode; a link is written
// through to its file, or refused where links are. Whatever else stands at the name stays as it is.
TEST_F(dos_services, a_write_replaces_only_a_file_and_keeps_its_mode) {
  const std::string text = "new game";
  make("target.mvg", "old game");
  ASSERT_EQ(::symlink("target.mvg", "link.mvg"), 0);
  ASSERT_TRUE(write_file_atomically("link.mvg", text.data(), text.size()));
  struct stat st;
  ASSERT_EQ(::lstat("link.mvg", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(read("target.mvg"), "new game");
  // A writer that follows no link leaves the link and its file as they are.
  const std::string other = "other game";
  write_failure why;
  EXPECT_FALSE(write_file_atomically("link.mvg", other.data(), other.size(), &why, write_links::refused));
  EXPECT_TRUE(why.refused);
  EXPECT_EQ(why.reason, "a link stands there");
  EXPECT_EQ(read("target.mvg"), "new game");

  make("shared.mvg", "old game");
  ASSERT_EQ(::chmod("shared.mvg", 0664), 0);
  mode_t mask = ::umask(077);
  ASSERT_TRUE(write_file_atomically("shared.mvg", text.data(), text.size()));
  ::umask(mask);
  ASSERT_EQ(::stat("shared.mvg", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);

  ::mkdir("folder.mvg", 0755);
  ASSERT_EQ(::mkfifo("pipe.mvg", 0600), 0);
  ASSERT_EQ(::symlink("nowhere.mvg", "dangling.mvg"), 0);
  struct refusal {
    const char* name;
    const char* why;
  } cases[] = {
      {"folder.mvg", "something other than a file stands there"},
      {"pipe.mvg", "something other than a file stands there"},
      {"dangling.mvg", "it is a link to no file"},
  };
  for (const refusal& c : cases) {
    struct stat before, after;
    ASSERT_EQ(::lstat(c.name, &before), 0) << c.name;
    write_failure why;
    EXPECT_FALSE(write_file_atomically(c.name, text.data(), text.size(), &why)) << c.name;
    EXPECT_TRUE(why.refused) << c.name;
    EXPECT_EQ(why.reason, c.why) << c.name;
    ASSERT_EQ(::lstat(c.name, &after), 0) << c.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
  }
  EXPECT_FALSE(std::ifstream("nowhere.mvg").good());
}

// A save marked read-only stays as it was, whoever saves.
TEST_F(dos_services, a_read_only_file_is_not_replaced) {
  make("kept.mvg", "old game");
  ASSERT_EQ(::chmod("kept.mvg", 0444), 0);
  const std::string text = "new game";
  write_failure why;
  EXPECT_FALSE(write_file_atomically("kept.mvg", text.data(), text.size(), &why));
  EXPECT_TRUE(why.refused);
  EXPECT_EQ(why.reason, "the file there is read-only");
  EXPECT_EQ(read("kept.mvg"), "old game");
}

// A file this user may not write, though not marked read-only, is refused
// saying so, before anything is written, and stays as it was: the write is
// made as another user (nobody, when the test runs as root) on a file of
// root's.
TEST_F(dos_services, a_file_this_user_may_not_write_is_said_to_be_so) {
  const std::string text = "new game";
  // A folder everyone may write in, which nobody can reach.
  const std::string folder = "/tmp/morvane-theirs-" + std::to_string(::getpid());
  std::string theirs = "/etc/passwd";
  if (::geteuid() == 0) {
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    theirs = folder + "/theirs.mvg";
    make(theirs.c_str(), "their game");
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);
  }
  const std::string before = read(theirs.c_str());
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) _exit(3);
    write_failure why;
    const bool written = write_file_atomically(theirs.c_str(), text.data(), text.size(), &why);
    const std::string refused = write_refused(theirs.c_str());
    _exit(!written && why.refused && why.reason == "this user may not write the file there" && refused == why.reason
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(read(theirs.c_str()), before);
  if (::geteuid() == 0) {
    std::remove(theirs.c_str());
    ::rmdir(folder.c_str());
  }
}

// An empty name names no file: refused with that reason, nothing written.
TEST_F(dos_services, an_empty_name_is_refused_as_no_name) {
  const std::string text = "new game";
  write_failure why;
  EXPECT_FALSE(write_file_atomically("", text.data(), text.size(), &why));
  EXPECT_TRUE(why.refused);
  EXPECT_EQ(why.reason, "no name was given");
  EXPECT_EQ(write_refused(""), "no name was given");
  EXPECT_EQ(dos_find_files("*", 100), std::vector<std::string>{});
}

// A whole file is read only up to the most its kind of file can hold: one
// longer, however long, is refused unread.
TEST_F(dos_services, a_whole_file_is_read_only_up_to_its_bound) {
  make("fits.bin", std::string(100, 'x'));
  make("long.bin", std::string(101, 'x'));
  make("huge.bin", "x");
  ASSERT_EQ(::truncate("huge.bin", 300l << 20), 0);  // sparse: no disk taken
  ::mkdir("folder", 0755);
  struct row {
    const char* name;
    file_read result;
    std::size_t size;
  } rows[] = {
      {"fits.bin", file_read::read, 100},   {"long.bin", file_read::too_long, 0},
      {"huge.bin", file_read::too_long, 0}, {"none.bin", file_read::missing, 0},
      {"folder", file_read::not_a_file, 0},
  };
  for (const row& r : rows) {
    std::vector<std::uint8_t> bytes(5, 1);
    EXPECT_EQ(dos_read_whole_file(r.name, &bytes, 100), r.result) << r.name;
    EXPECT_EQ(bytes.size(), r.size) << r.name;
  }
}

TEST_F(dos_services, free_disk_space_is_known) { EXPECT_GT(dos_free_disk_space(), 0u); }

TEST_F(dos_services, the_exit_goes_through_the_hook) {
  EXPECT_EQ(run_catching_exit([] { dos_exit(-1); }), -1);
  EXPECT_EQ(run_catching_exit([] { dos_exit(0); }), 0);
  EXPECT_FALSE(run_catching_exit([] {}).has_value());
}
}  // namespace
