// The end of the game: when it ends and how it is graded.
#pragma once

// The seven victory levels, 0 Allied Decisive .. 6 Axis Decisive.
constexpr int VICTORY_LEVELS = 7;
constexpr int VICTORY_NAME_BYTES = 30;
constexpr int VICTORY_STALEMATE = 3;
extern const char victory_level_names[VICTORY_LEVELS][VICTORY_NAME_BYTES];

// Objective hexes that count for the Axis (side 2) or the Allies (any other
// side).
int count_objectives(int side);
// Levels 0..6 from the two objective counts, or from the turn and the
// conquests.
int victory_level_1939(int axis_count, int allied_count);
int victory_level_1942(int axis_count, int allied_count);
int victory_level_1944();
int victory_level_campaign();
// The level the game would end with now.
int current_victory_level();
// The level the game ended with, as its last screen shows it: set as the
// game enters its end, whether by the grading or by a rule that ends it
// early (Germany fallen before 1944, no war on Poland).
extern int game_over_level;
// At the campaign's check: axis_objective_mark = 1 when the Axis holds more
// than 27 objectives.
void note_axis_objectives();
// 1 when Germany and Italy are both conquered, when France, Britain and the
// USSR all are, or in the second player turn of the last turn (or turn 28).
int game_end_reached();
// Ends the game (end_game) when Germany and Italy are both conquered, when
// France, Britain and the USSR all are, or at the end of the last turn;
// otherwise 0.
int check_game_end();
