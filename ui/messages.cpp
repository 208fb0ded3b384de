#include "ui/messages.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dos.h"

// not built yet: the message files and the message line.
void set_message_line(const char*) {}
void show_error_line(const char*) {}
void show_error_message(int) {}
void show_mess_message(int) {}
void pause_seconds(int) {}

void fatal_error(int n) {
  std::printf("fatal error %d\nAborting...\n", n);
  dos_exit(-1);
}
void fatal_error3(int n, message_arg, message_arg, message_arg) { fatal_error(n); }
void fatal_error5(int n, message_arg, message_arg, message_arg, message_arg, message_arg) { fatal_error(n); }
void fatal_error6(int n, message_arg, message_arg, message_arg, message_arg, message_arg, message_arg) {
  fatal_error(n);
}
void abort_with_message(const char* text) {
  std::printf("%s\nAborting...\n", text);
  dos_exit(-1);
}
