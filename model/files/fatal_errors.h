// Fatal errors: conditions the game cannot go on from end the program with a
// line of "critfail.txt" (filled with the values for the variants).
//
// The model only reads and prints the line and stops; what the player sees
// on the screen, and what is released first, is left to the reporter that
// the program installs at start.
#pragma once

// One value for a numbered line that is a format. The formatter fills each
// conversion of the line only from a value of the matching kind.
struct message_arg {
  enum kind_t { NUMBER, TEXT } kind;
  long number = 0;
  const char* text = nullptr;
  message_arg(int v) : kind(NUMBER), number(v) {}
  message_arg(long v) : kind(NUMBER), number(v) {}
  message_arg(unsigned v) : kind(NUMBER), number(static_cast<long>(v)) {}
  message_arg(const char* v) : kind(TEXT), text(v) {}
};

// Line n of "critfail.txt" (filled with the values for the variants) ends
// the program through abort_with_message.
[[noreturn]] void fatal_error(int n);
[[noreturn]] void fatal_error3(int n, message_arg a, message_arg b, message_arg c);
[[noreturn]] void fatal_error5(int n, message_arg a, message_arg b, message_arg c, message_arg d,
                               message_arg e);
// Hands the text to the installed reporter, prints "<text>\nAborting...\n"
// on the error output and ends the program with status -1.
[[noreturn]] void abort_with_message(const char* text);

// Shows a fatal error's text to the player and releases what the screen
// holds; called once before the text is printed and the program ends.
using fatal_reporter = void (*)(const char* text);
void install_fatal_reporter(fatal_reporter reporter);
