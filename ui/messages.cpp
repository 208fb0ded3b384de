/*
 * Reads numbered lines from error.txt, mess.txt and critfail.txt and shows them on the message
 * line, or ends the program with them. Every text shown goes through set_message_line, which
 * copies it into message_line_text and redraws that window. show_error_line saves the current
 * line, shows the error for a fixed wait and then restores the saved line. Fatal errors read a
 * critfail line, fill it with message_arg values if any are given, and end in abort_with_message.
 * That function restores the start video mode, frees the game data and work buffers, prints the
 * text and exits with -1.
 */
#include "ui/messages.h"

#include <cstdio>
#include <cstring>

#include "model/game_data.h"
#include "model/game_state.h"
#include "model/idle.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/gfx.h"
#include "ui/dialogs.h"
#include "ui/message_files.h"
#include "ui/message_format.h"
#include "ui/screen_buffers.h"
#include "ui/sound.h"
#include "ui/windows.h"

char message_line_text[MESSAGE_LINE_BYTES] = {};
char saved_message_line[SAVED_MESSAGE_LINE_BYTES] = {};

namespace {

// These limits are the line lengths given to read_message_line. Each buffer has 64 bytes more so
// that the "Illegal" and "Could not open" texts fit.
const int error_line_limit = 89;
const int mess_line_limit = 99;
const int critfail_line_limit = 79;
const int formatted_limit = 99;
// An error stays for 81 tick changes, the same wait as pause_seconds(2).
const int error_line_ticks = 81;

// Counts `changes` changes of tick_count, doing the idle work meanwhile.
void wait_tick_changes(int changes) {
  // Only the number of changes of tick_count counts, not their size, and idle_tick runs between
  // polls.
  std::int32_t last = tick_count;
  while (changes > 0) {
    if (tick_count != last) {
      last = tick_count;
      changes--;
      continue;
    }
    idle_tick();
    delay_ms(1);
  }
}

void read_critfail_line(int n, char* out, std::size_t size) {
  if (n <= 0) {
    std::snprintf(out, size, "Illegal crit message number %d\n", n);
    return;
  }
  // A missing critfail.txt aborts at once with its own text. A number of 0 or less only produces
  // text; the caller aborts with it.
  if (read_message_line("critfail.txt", n, critfail_line_limit, out, size) == MESSAGE_NO_FILE) {
    std::snprintf(out, size, "Could not open 'critfail.txt' for fail message %d\n", n);
    abort_with_message(out);
  }
}

[[noreturn]] void fatal_with_values(int n, const message_arg* args, int count) {
  char format[critfail_line_limit + 64];
  read_critfail_line(n, format, sizeof format);
  char text[formatted_limit + 1];
  format_message(text, sizeof text, format, args, count);
  abort_with_message(text);
}

}  // namespace

void set_message_line(const char* text) {
  // A developer's reminder that a text will not fit the yellow strip.
  if (debug_mode && strnlen(text, 80) >= 80) show_message_box("This line is to big for the yellow box, pleas make a note");
  // The debug check above only warns; the copy itself cuts the text to fit message_line_text.
  // memmove lets the text overlap that buffer.
  std::size_t n = strnlen(text, sizeof message_line_text - 1);
  std::memmove(message_line_text, text, n);
  message_line_text[n] = '\0';
  redraw_window(WIN_MESSAGE_LINE);
}

void show_error_line(const char* text) {
  // The line is saved before the error replaces it, so the set_message_line call after the wait
  // can put it back.
  std::memcpy(saved_message_line, message_line_text, sizeof message_line_text);
  play_sound("badclick.raw");
  set_message_line(text);
  wait_tick_changes(error_line_ticks);
  set_message_line(saved_message_line);
}

namespace {

void read_error_line(int n, char* text, std::size_t size) {
  if (n <= 0) {
    std::snprintf(text, size, "Illegal error message number %d\n", n);
  } else if (read_message_line("error.txt", n, error_line_limit, text, size) == MESSAGE_NO_FILE) {
    std::snprintf(text, size, "Could not open 'error.txt' for error message %d\n", n);
  }
}

}  // namespace

void show_error_message(int n) {
  char text[error_line_limit + 64];
  read_error_line(n, text, sizeof text);
  show_error_line(text);
}

// Unlike show_error_message, this line stays until something else sets the message line.
void show_lasting_error_message(int n) {
  char text[error_line_limit + 64];
  read_error_line(n, text, sizeof text);
  play_sound("badclick.raw");
  set_message_line(text);
}

void show_mess_message(int n) {
  char text[mess_line_limit + 64];
  if (n <= 0) {
    std::snprintf(text, sizeof text, "Illegal message number %d\n", n);
  } else if (read_message_line("mess.txt", n, mess_line_limit, text, sizeof text) == MESSAGE_NO_FILE) {
    std::snprintf(text, sizeof text, "Could not open 'mess.txt' for message %d\n", n);
  }
  set_message_line(text);
}

// For example, pause_seconds(2) waits for 81 tick changes.
void pause_seconds(int n) { wait_tick_changes(n * 40 + 1); }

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

void fatal_error6(int n, message_arg a, message_arg b, message_arg c, message_arg d, message_arg e,
                  message_arg f) {
  const message_arg args[] = {a, b, c, d, e, f};
  fatal_with_values(n, args, 6);
}

void abort_with_message(const char* text) {
  // A fatal error met while releasing must not come back here.
  static bool aborting = false;
  // A player who started the game from a desktop sees why it stopped.
  host_show_error_box(text);
  // The release runs only once, so a fatal error raised during the release skips straight to
  // printing and exiting.
  if (!aborting) {
    aborting = true;
    gfx_set_video_mode(start_video_mode);
    free_game_data();
    free_work_buffers();
  }
  // The text is printed after the video mode is restored, so it appears on the text screen.
  std::printf("%s\nAborting...\n", text);
  std::fflush(stdout);
  aborting = false;
  dos_exit(-1);
}
