// The computer sails the invasions its attack planner ordered: each fleet
// holding an invasion order takes the invasion mission to its landing hex,
// the fleets of its port with the same order join the convoy, and the
// ground units ordered against that hex board.
#pragma once

#include <cstdint>

// Invasions whose convoy the computer has sailed since the program started.
extern std::int32_t ai_invasions_sailed;

// Every invasion ordered this step, through the offensive missions step's
// clicks.
void ai_execute_fleet_invasions();
// After the leading fleet of (fx, fy) sailed for (tx, ty): the other fleets
// and the troops.
void ai_land_invasion_force(int fx, int fy, int tx, int ty);
// Brings to the top the next unused fleet of (x, y) ordered to invade
// (tx, ty), its order spent; false when none is left.
bool select_invasion_fleet(int x, int y, int tx, int ty);
// The screen point of "Invasion/Bombardment" in the naval mission dialog.
constexpr int INVASION_CHOICE_X = 315, INVASION_CHOICE_Y = 243;
