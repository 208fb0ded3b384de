// The computer player's numbered trace messages ("aimess.txt", line N is
// message N), shown only under debug_mode for a person following its play.
#pragma once

#include <cstddef>

constexpr std::size_t AI_MESSAGE_LENGTH = 90;

// The text of message n into the buffer (of AI_MESSAGE_LENGTH bytes or more).
void read_ai_message(int n, char* buffer, std::size_t size);
// Under debug_mode, a message box with message n; otherwise nothing.
void show_ai_message(int n);
// A message box with the text.
void show_ai_message_text(const char* text);
// Under debug_mode, a message box with the format filled with the nation's
// name (one %s); otherwise nothing.
void show_ai_message_for_nation(const char* format, int nation);
