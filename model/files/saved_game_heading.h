// The start of a saved game, all that the lists of saved games read of it:
// the description typed at the save, the scenario and the turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/files/saved_games.h"

struct saved_game_heading {
  char description[SAVE_DESCRIPTION_BYTES + 1] = {};
  int scenario = 0;
  int turn = 0;
};

// Reads the heading from the first bytes of a file; false when they end
// before the turn, with the scenario and the turn 0 and the description as
// far as it was read.
bool read_saved_game_heading(const std::vector<std::uint8_t>& bytes, saved_game_heading& heading);
// "Sum42": the season and the year of a turn, turn 0 the spring of 1939.
std::string turn_season_text(int turn);
