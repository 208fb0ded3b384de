// What the program is asked to do by its command line, read before anything
// opens: the set-up screen (no argument), the intro and then the set-up
// screen (one number: the display chipset, 0 to find it), a game the
// computer plays against itself (--computer-game ..., program/computer_game.h)
// or the usage (--help, on the standard output, status 0). Anything else is
// refused with the usage on the error output and status 1, as the computer
// game's own bad values are.
#pragma once

enum class start_request { setup_screen, intro, computer_game };

// Reads the arguments; ends the program for --help and for arguments it
// does not know.
start_request read_command_line(int argc, char** argv);
