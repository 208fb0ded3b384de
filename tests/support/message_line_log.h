// The texts the message line shows while a test runs game code directly: a
// stand-in for window 9 that keeps every line it is asked to draw.
#pragma once

#include <string>
#include <vector>

// Every non-empty text drawn on the message line, in order.
extern std::vector<std::string> shown_lines;
// Makes window 9 the recorder (the caller's toolkit must have no window 9)
// and forgets what was shown.
void record_message_lines();
// Line n of "error.txt" as the game reads it.
std::string error_line(int n);
// Line n of "mess.txt" as the game reads it.
std::string mess_line(int n);
