// Games the computer plays against itself from the command line, with no
// window and no sound, with the options computer_game_usage() shows. A
// file or folder named by a relative name is one of the folder the game was
// started from.
// With --battles, one line a player turn in which ground attacks were
// declared comes before it:
//   attacks turn=2 side=2 count=3 defenders=15
// (the defenders are the nations holding the attacked hexes, in the order
// first attacked). With --report, the lines of program/strength_report.h
// and the ground attacks and player turns of each side:
//   report attacks side=2 count=41 player_turns=12
// With --keep-saves, the save of every player turn's end is kept in the
// folder and checked (program/turn_saves.h).
// The last line on standard output is the result:
//   result scenario=1939 seed=7 allies=5 axis=5 turn=12 outcome=<...> digest=<16 hex digits>
// (digest=unknown when the state's digest could not be made: a list of units
// made into a ring)
// where the outcome is the victory level's name, "stopped at turn T",
// "stalled at mode M sub-mode S side N nation K" when no step, turn or map
// changed for too long (the question Esc asks waits for the person as long
// as he takes), a player turn took too many dispatcher passes, or the game
// thread looped without coming back to the event loop, or "closed" when the
// person at the window closed it or said yes to Esc's question. Exits 0 for
// a finished or stopped game, 2 for a stall, 3 closed, 1 for bad arguments
// (each named before the usage), a save already past --max-turn or a
// scenario starting past it, a --save or --keep-saves that could not be
// written (told before play), a game that ended in a fatal error, or a
// result that could not be written (the standard output closed or full).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The runner's command line, as its usage shows it (without "usage: "), on
// a few lines, the later ones indented to follow "usage: ".
const std::string& computer_game_usage();
// True when the arguments ask for a computer game.
bool is_computer_game_request(int argc, char** argv);
// Plays it; never returns. `start_folder` is the folder the game was
// started from, before it entered its game directory.
[[noreturn]] void run_computer_game(int argc, char** argv, const std::string& start_folder);

// The game's screen as a computer game opens it: the game's mode and
// palette, with nothing drawn where nobody sees it unless `seen`.
void open_runner_screen(bool seen);

// 64-bit digest of the state of play: turn, step, nations and every unit on
// the map and in the pools; nothing when a list of units could not be walked
// to its end (a ring).
std::optional<std::uint64_t> game_state_digest();
