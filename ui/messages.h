// Numbered message texts, the message line and fatal errors.
//
// Rule refusals are lines of "error.txt", prompts lines of "mess.txt" and
// fatal conditions lines of "critfail.txt"; callers pass only the number and,
// for some fatal errors, the values to put into the line.
#pragma once

#include <cstdint>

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

void set_message_line(const char* text);
void show_error_line(const char* text);
void show_error_message(int n);
void show_mess_message(int n);
void pause_seconds(int n);

[[noreturn]] void fatal_error(int n);
[[noreturn]] void fatal_error3(int n, message_arg a, message_arg b, message_arg c);
[[noreturn]] void fatal_error5(int n, message_arg a, message_arg b, message_arg c, message_arg d,
                               message_arg e);
[[noreturn]] void fatal_error6(int n, message_arg a, message_arg b, message_arg c, message_arg d,
                               message_arg e, message_arg f);
[[noreturn]] void abort_with_message(const char* text);
