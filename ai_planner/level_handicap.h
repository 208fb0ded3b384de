// The computer opponent's handicap by level, set when the set-up of a new
// game is complete.
#pragma once

void apply_level_handicap();
