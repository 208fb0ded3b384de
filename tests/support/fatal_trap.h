// Catching the game's stops in a test: the exit hook of the platform is
// turned into an exception for the duration of one call.
#pragma once

#include <functional>
#include <string>

struct game_stopped {
  int status;
};

// Runs `body`; when the game stops through its exit (a fatal error or any
// other end), returns what it printed to the console, else returns "" and
// the caller sees that nothing stopped.
std::string run_until_stop(const std::function<void()>& body);

// Writes "critfail.txt" into the current directory, line N reading
// "fatal error N", followed for the numbers that carry values by those
// values separated by '|' (10: file; 28: label|nation|file;
// 29: value|label|nation|min|max; 118: three numbers).
void write_numbered_critfail();

// The number N of a printed "fatal error N ..." text, or 0.
int fatal_number_of(const std::string& printed);
// The values printed after the number ("" when the line carried none).
std::string fatal_values_of(const std::string& printed);
