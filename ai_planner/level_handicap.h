// The computer opponent's handicap by level and its spending limits, set
// when the set-up of a new game is complete.
#pragma once

void apply_level_handicap();
void update_spending_limits();
