#include "ui/toolkit/messages.h"
#include "ui/toolkit/screen_teardown.h"

#include <cstdio>
#include <cstring>

#include "model/files/game_data.h"
#include "model/files/message_files.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/error_line_count.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

char message_line_text[MESSAGE_LINE_BYTES] = {};
char saved_message_line[SAVED_MESSAGE_LINE_BYTES] = {};
std::int32_t error_lines_shown = 0;

namespace {

const int error_line_limit = 89;
const int mess_line_limit = 99;
const int error_line_ticks = 81;

// Counts `changes` changes of tick_count, doing the idle work meanwhile.
void wait_tick_changes(int changes) {
  std::int32_t last = tick_count;
  while (changes > 0) {
    if (tick_count != last) {
      last = tick_count;
      changes--;
      continue;
    }
    idle_tick();
    wait_for_timer_call();
  }
}

}  // namespace

void set_message_line(const char* text) {
  // A developer's reminder that a text will not fit the yellow strip.
  if (debug_mode && strnlen(text, 80) >= 80) show_message_box("This line is to big for the yellow box, pleas make a note");
  std::size_t n = strnlen(text, sizeof message_line_text - 1);
  std::memmove(message_line_text, text, n);
  message_line_text[n] = '\0';
  redraw_window(WIN_MESSAGE_LINE);
}

void set_message_line_count(const char* format, int n) {
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, format, n);
  set_message_line(text);
}

void show_error_line(const char* text) {
  ++error_lines_shown;
  std::memcpy(saved_message_line, message_line_text, sizeof message_line_text);
  play_sound("badclick.raw");
  set_message_line(text);
  wait_tick_changes(error_line_ticks);
  set_message_line(saved_message_line);
}

void error_line_with_name(const char* format, int nation) {
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, format, nation >= 0 && nation < NATION_COUNT ? nation_names[nation] : "");
  show_error_line(text);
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
    set_message_line(text);
    return;
  }
  // The prompts say what each step waits for: without its prompt a step
  // cannot be played, so a missing, empty or cut "mess.txt" stops the game
  // naming the file.
  switch (read_message_line("mess.txt", n, mess_line_limit, text, sizeof text)) {
    case MESSAGE_FOUND: break;
    case MESSAGE_NO_FILE: fatal_error3(10, "mess.txt", "", "");
    case MESSAGE_PAST_END:
      text[std::strcspn(text, "\n")] = '\0';
      abort_with_message(text);
  }
  set_message_line(text);
}

void pause_seconds(int n) { wait_tick_changes(n * 40 + 1); }

void report_fatal_on_screen(const char* text) {
  // A fatal error met while releasing must not come back here.
  static bool releasing = false;
  // A player who started the game from a desktop sees why it stopped.
  host_show_error_box(text);
  if (releasing) {
    // The program ends from the inner error; the mark goes with it.
    releasing = false;
    return;
  }
  releasing = true;
  gfx_set_video_mode(start_video_mode);
  free_game_and_screen_data();
  free_work_buffers();
  releasing = false;
}
