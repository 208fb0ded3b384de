// Catching what the game writes to the console in a test: its standard
// output and its error output (where a fatal error's text goes) together.
#pragma once

#include <string>

// Starts catching both.
void catch_console();
// Ends the catch: what the standard output took, then what the error
// output took.
std::string caught_console();
