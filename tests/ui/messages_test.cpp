// The numbered message files, the message line, the timed pauses and the
// fatal errors.
#include "ui/toolkit/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/files/message_files.h"
#include "model/files/message_format.h"
#include "model/state/game_state.h"
#include "platform/host.h"
#include "platform/sound_log.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

void write_text(const char* name, const std::string& text) {
  std::FILE* f = std::fopen(name, "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string line_of(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Every text the message line showed, in order.
std::vector<std::string> shown_lines;
void record_message_line(int, int, int) { shown_lines.emplace_back(message_line_text); }

class messages : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    shown_lines.clear();
    create_window(WIN_MESSAGE_LINE, 68, 466, 420, 479, 11, nullptr, record_message_line);
    shown_lines.clear();
  }
};

}  // namespace

TEST_F(messages, ReadingNumberedLinesTable) {
  // Line 2 is longer than the limit of 10; line 3 ends in CR LF.
  write_text("lines.txt", "first\n" + line_of('x', 14) + "\nthird\r\nfourth\nlast");
  struct row {
    int n;
    message_read_result result;
    const char* text;
  } rows[] = {
      {1, MESSAGE_FOUND, "first\n"},
      {2, MESSAGE_FOUND, "xxxxxxxxxx"},  // cut at the limit
      {3, MESSAGE_FOUND, "third\n"},     // the cut line's rest is not a line of its own
      {4, MESSAGE_FOUND, "fourth\n"},
      {5, MESSAGE_FOUND, "last"},
      {6, MESSAGE_PAST_END, "Message 6 not found in 'lines.txt' after 5 lines\n"},
  };
  for (const row& r : rows) {
    char out[64];
    EXPECT_EQ(read_message_line("lines.txt", r.n, 10, out, sizeof out), r.result) << r.n;
    EXPECT_STREQ(out, r.text) << r.n;
  }
  char out[64];
  EXPECT_EQ(read_message_line("LINES.TXT", 1, 10, out, sizeof out), MESSAGE_FOUND) << "names ignore case";
  EXPECT_EQ(read_message_line("nothing.txt", 1, 10, out, sizeof out), MESSAGE_NO_FILE);
}

TEST_F(messages, ErrorLineShowsForEightyOneTicksThenTheLineBefore) {
  write_text("error.txt", "Not your unit.\nNo supply.\n");
  write_text("mess.txt", "Place your units.\n");
  init_sound();
  show_mess_message(1);
  std::uint64_t start = host_clock_ms();
  show_error_message(2);
  std::uint64_t took = host_clock_ms() - start;
  EXPECT_GE(took, 80u * 25);
  EXPECT_LE(took, 82u * 25);
  EXPECT_EQ(shown_lines, (std::vector<std::string>{"Place your units.\n", "No supply.\n", "Place your units.\n"}));
}

TEST_F(messages, NumbersOutOfRangeAndMissingFiles) {
  write_text("error.txt", "Only line\n");
  init_sound();
  struct row {
    void (*show)(int);
    int n;
    const char* remove;
    const char* expected;
  } rows[] = {
      {show_error_message, 0, nullptr, "Illegal error message number 0\n"},
      {show_error_message, -3, nullptr, "Illegal error message number -3\n"},
      {show_error_message, 2, nullptr, "Message 2 not found in 'error.txt' after 1 lines\n"},
      {show_error_message, 1, "error.txt", "Could not open 'error.txt' for error message 1\n"},
      {show_mess_message, 0, nullptr, "Illegal message number 0\n"},
  };
  for (const row& r : rows) {
    if (r.remove) std::remove(r.remove);
    shown_lines.clear();
    r.show(r.n);
    ASSERT_FALSE(shown_lines.empty());
    EXPECT_EQ(shown_lines.front(), r.expected);
  }
}

// A step's prompt says what it waits for: a prompt file that is missing,
// empty or ends before the prompt stops the game naming it, where a
// missing refusal file only says so on the message line (above).
TEST_F(messages, APromptMissingFromItsFileStopsTheGameNamingTheFile) {
  write_numbered_critfail();
  write_text("mess.txt", "Only line\n");
  EXPECT_EQ(run_until_stop([] { show_mess_message(1); }), "") << "a prompt the file holds is shown";
  EXPECT_EQ(shown_lines, (std::vector<std::string>{"Only line\n"}));
  struct row {
    const char* contents;  // null: no file
    int n;
    const char* printed;
  } rows[] = {
      {nullptr, 4, "fatal error 10 mess.txt\n\nAborting...\n"},
      {"", 1, "Message 1 not found in 'mess.txt' after 0 lines\nAborting...\n"},
      {"Only line\n", 2, "Message 2 not found in 'mess.txt' after 1 lines\nAborting...\n"},
  };
  for (const row& r : rows) {
    std::remove("mess.txt");
    if (r.contents) write_text("mess.txt", r.contents);
    EXPECT_EQ(run_until_stop([&] { show_mess_message(r.n); }), r.printed) << r.n;
  }
}

TEST_F(messages, MessageLineKeepsItsBound) {
  std::string long_text = line_of('a', 400);
  set_message_line(long_text.c_str());
  EXPECT_EQ(std::string(message_line_text), line_of('a', 149));
}

TEST_F(messages, PausesCountTicksOfTheFortyHertzClock) {
  init_sound();
  struct row {
    int seconds;
    std::uint64_t least, most;
  } rows[] = {{0, 1, 50}, {1, 41 * 25 - 25, 41 * 25 + 25}, {2, 81 * 25 - 25, 81 * 25 + 25}};
  for (const row& r : rows) {
    std::uint64_t start = host_clock_ms();
    pause_seconds(r.seconds);
    std::uint64_t took = host_clock_ms() - start;
    EXPECT_GE(took, r.least) << r.seconds;
    EXPECT_LE(took, r.most) << r.seconds;
  }
}

// On the error output: the standard output holds only what the program
// answers (a computer game's result lines).
TEST_F(messages, FatalErrorsPrintTheirLineOnTheErrorOutputAndEndWithMinusOne) {
  write_text("critfail.txt", "Out of memory.\nCannot open the file '%s'.\nThe value %d for %s is out of range.\n");
  struct row {
    std::function<void()> call;
    std::string printed;
  } rows[] = {
      {[] { fatal_error(1); }, "Out of memory.\n\nAborting...\n"},
      {[] { fatal_error3(2, "binmap.bin", 0, 0); }, "Cannot open the file 'binmap.bin'.\n\nAborting...\n"},
      {[] { fatal_error5(3, 77, "scenario", 0, 0, 0); }, "The value 77 for scenario is out of range.\n\nAborting...\n"},
      {[] { fatal_error(0); }, "Illegal crit message number 0\n\nAborting...\n"},
      {[] { abort_with_message("Stopped."); }, "Stopped.\nAborting...\n"},
  };
  for (row& r : rows) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::optional<int> status = run_catching_exit(r.call);
    std::string error_output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(status, -1);
    EXPECT_EQ(error_output, r.printed);
  }
  std::remove("critfail.txt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_catching_exit([] { fatal_error(7); }), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open 'critfail.txt' for fail message 7\n\nAborting...\n");
}

// The model only prints and stops; the program's reporter shows the same
// text first, and a fatal error met while it releases the screen does not
// release again.
std::vector<std::string> reported;
void record_and_fail_once(const char* text) {
  reported.emplace_back(text);
  if (reported.size() == 1) fatal_error(1);
}

TEST_F(messages, TheInstalledReporterSeesTheTextBeforeItIsPrinted) {
  write_text("critfail.txt", "Out of memory.\n");
  reported.clear();
  install_fatal_reporter(record_and_fail_once);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_catching_exit([] { abort_with_message("Stopped."); }), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Out of memory.\n\nAborting...\n");
  EXPECT_EQ(reported, (std::vector<std::string>{"Stopped.", "Out of memory.\n"}));

  install_fatal_reporter(report_fatal_on_screen);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_catching_exit([] { fatal_error(1); }), -1);
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ(host_last_error_box(), "Out of memory.\n") << "shown in a box";
  install_fatal_reporter(nullptr);
  std::remove("critfail.txt");
}

TEST_F(messages, FormatterFillsOnlyWhatItIsGiven) {
  struct row {
    const char* format;
    std::vector<message_arg> args;
    const char* expected;
  } rows[] = {
      {"%d and %s", {5, "five"}, "5 and five"},
      {"%03d|%-4d|%4s", {7, 42, "ab"}, "007|42  |  ab"},
      {"100%% of %d", {3}, "100% of 3"},
      {"%d %d %d", {1}, "1 %d %d"},           // no value left: the conversion stays as written
      {"%s", {12}, "12"},                      // a number asked for as text
      {"%d", {"text"}, "text"},                // a text asked for as a number
      {"%n%p%f", {1, 2, 3}, "%n%p%f"},         // conversions it does not fill
      {"%x %X %c %ld", {255, 255, 65, -9}, "ff FF A -9"},
      {"ends in %", {1}, "ends in %"},
      {"%999999d", {1}, "                                       1"},  // widths are bounded
  };
  for (const row& r : rows) {
    char out[100];
    format_message(out, sizeof out, r.format, r.args.data(), static_cast<int>(r.args.size()));
    EXPECT_STREQ(out, r.expected) << r.format;
  }
  char small[8];
  const message_arg text[] = {"a long file name"};
  format_message(small, sizeof small, "<%s>", text, 1);
  EXPECT_STREQ(small, "<a long");
}
