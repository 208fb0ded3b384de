// The odds of the ground attack being set up, as the odds panel shows them.
#pragma once

// Column 0..8 of the combat results table for a ratio of attack to defence
// strength (8: below 1-4).
int odds_column(float ratio);
// The attack and defence strengths of the attack on the combat record's
// target; 0 when no target is set.
int attack_odds_strengths(int* attack, int* defence);
