#include "ai_operations/turn/trace_messages.h"

#include <cstdio>
#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "ui/toolkit/dialogs.h"

void read_ai_message(int n, char* buffer, std::size_t size) {
  if (size == 0) return;
  buffer[0] = '\0';
  if (n < 1) {
    std::snprintf(buffer, size, "Illegal ai message number %d\n", n);
    return;
  }
  std::FILE* f = dos_fopen("aimess.txt", "r");
  if (!f) {
    char text[80];
    std::snprintf(text, sizeof text, "Could not open 'aimess.txt' for ai message %d\n", n);
    show_message_box(text);
    return;
  }
  // Lines are read whole, so a long one never shifts the count; the message
  // keeps its first AI_MESSAGE_LENGTH - 1 characters.
  char line[512];
  bool found = false;
  for (int i = 1; i <= n && std::fgets(line, sizeof line, f); i++)
    if (i == n) found = true;
  std::fclose(f);
  if (found) {
    std::size_t n = std::strlen(line);
    std::size_t limit = (size < AI_MESSAGE_LENGTH ? size : AI_MESSAGE_LENGTH) - 1;
    if (n > limit) n = limit;
    std::memcpy(buffer, line, n);
    buffer[n] = '\0';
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
  std::snprintf(text, sizeof text, format, nation > 0 && nation < NATION_COUNT ? nation_names[nation] : "");
  show_ai_message_text(text);
}
