/*
 * Ends the program on a condition the game cannot go on from. The text is line n of
 * "critfail.txt", either as it stands or used as a format filled with three or five values. It
 * goes first to the reporter installed at start, then to the error output, and the program ends
 * through dos_exit(-1). A bad number, or a file that cannot be opened, still ends the program, but
 * with a text that says what went wrong with the message itself.
 */
#include "model/files/fatal_errors.h"

#include <cstdio>

#include "model/files/message_files.h"
#include "model/files/message_format.h"
#include "platform/dos.h"

namespace {

// Lines are cut at 79 characters. Each buffer holds 64 bytes more than that, which leaves room for
// the newline and terminator that read_message_line adds.
const int critfail_line_limit = 79;
const int formatted_limit = 99;

fatal_reporter installed_reporter = nullptr;

// A number of 0 or below never reaches the file. When the line lies past the end of the file,
// read_message_line leaves its own "not found" text in out, and that text is what gets reported.
void read_critfail_line(int n, char* out, std::size_t size) {
  if (n <= 0) {
    std::snprintf(out, size, "Illegal crit message number %d\n", n);
    return;
  }
  if (read_message_line("critfail.txt", n, critfail_line_limit, out, size) == MESSAGE_NO_FILE) {
    std::snprintf(out, size, "Could not open 'critfail.txt' for fail message %d\n", n);
    abort_with_message(out);
  }
}

// The critfail line is the format here, and the filled text is cut to 99 characters.
[[noreturn]] void fatal_with_values(int n, const message_arg* args, int count) {
  char format[critfail_line_limit + 64];
  read_critfail_line(n, format, sizeof format);
  char text[formatted_limit + 1];
  format_message(text, sizeof text, format, args, count);
  abort_with_message(text);
}

}  // namespace

void install_fatal_reporter(fatal_reporter reporter) { installed_reporter = reporter; }

void fatal_error(int n) {
  char text[critfail_line_limit + 64];
  read_critfail_line(n, text, sizeof text);
  abort_with_message(text);
}

void fatal_error3(int n, message_arg a, message_arg b, message_arg c) {
  const message_arg args[] = {a, b, c};
  fatal_with_values(n, args, 3);
}

void fatal_error5(int n, message_arg a, message_arg b, message_arg c, message_arg d, message_arg e) {
  const message_arg args[] = {a, b, c, d, e};
  fatal_with_values(n, args, 5);
}

void abort_with_message(const char* text) {
  if (installed_reporter) installed_reporter(text);
  // On the error output, apart from the answers a program gives on its
  // standard output; what it printed before comes first.
  std::fflush(stdout);
  std::fprintf(stderr, "%s\nAborting...\n", text);
  dos_exit(-1);
}
