// The game-over screen and the end of a finished game.
#pragma once

// The screen of a victory level (0..6).
void show_game_over(int level);
// Grades the game, shows its game-over screen and leaves the program.
[[noreturn]] void end_game();
// The same end with the victory level already decided.
[[noreturn]] void end_game_at_level(int level);
