/*
 * Reads numbered trace lines from aimess.txt and shows them in message boxes; show_ai_message and
 * show_ai_message_for_nation do nothing unless debug_mode is on.
 */
#include "ai_operations/turn/trace_messages.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "model/files/message_files.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/text_lines.h"
#include "ui/toolkit/dialogs.h"

void read_ai_message(int n, char* buffer, std::size_t size) {
  // A zero-size buffer is left untouched, since not even the terminator would fit.
  if (size == 0) return;
  buffer[0] = '\0';
  if (n < 1) {
    std::snprintf(buffer, size, "Illegal ai message number %d\n", n);
    return;
  }
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file("aimess.txt", &bytes, MOST_MESSAGE_FILE_BYTES)) {
    char text[80];
    std::snprintf(text, sizeof text, "Could not open 'aimess.txt' for ai message %d\n", n);
    show_message_box(text);
    return;
  }
  // Lines are read whole, so a long one never shifts the count; the message
  // keeps its first AI_MESSAGE_LENGTH - 1 characters.
  text_lines lines(std::move(bytes));
  std::string_view line;
  int read = 0;
  while (read < n && lines.next(line)) read++;
  if (read == n) {
    // With a 90-byte buffer at most 89 characters are kept; a 200-byte buffer still gets 89,
    // because AI_MESSAGE_LENGTH caps the length.
    line = line.substr(0, (size < AI_MESSAGE_LENGTH ? size : AI_MESSAGE_LENGTH) - 1);
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = '\0';
  } else
    std::snprintf(buffer, size, "AI message %d not found\n", n);
}

void show_ai_message(int n) {
  if (!debug_mode) return;
  char text[AI_MESSAGE_LENGTH];
  read_ai_message(n, text, sizeof text);
  show_ai_message_text(text);
}

void show_ai_message_text(const char* text) { show_message_box(text); }

void show_ai_message_for_nation(const char* format, int nation) {
  if (!debug_mode) return;
  char text[120];
  // A nation outside 1..NATION_COUNT-1 fills the %s with an empty name, and snprintf cuts the text
  // at 119 characters.
  std::snprintf(text, sizeof text, format, nation > 0 && nation < NATION_COUNT ? nation_names[nation] : "");
  show_ai_message_text(text);
}
