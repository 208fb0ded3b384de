/*
 * Replaces the message line window with a recorder, and reads lines of the game's text files.
 */
#include "tests/support/message_line_log.h"

#include "model/files/message_files.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

std::vector<std::string> shown_lines;

namespace {

void record_message_line(int, int, int) {
  // Empty texts are skipped, so shown_lines holds only lines with something in them.
  if (message_line_text[0]) shown_lines.emplace_back(message_line_text);
}

}  // namespace

void record_message_lines() {
  shown_lines.clear();
  // Clearing first means each test sees only its own lines.
  create_window(WIN_MESSAGE_LINE, 67, 465, 495, 478, 11, nullptr, record_message_line);
}

std::string error_line(int n) {
  char text[200];
  read_message_line("error.txt", n, 150, text, sizeof text);
  return text;
}

std::string mess_line(int n) {
  char text[200];
  read_message_line("mess.txt", n, 99, text, sizeof text);
  return text;
}
