// North Africa and the limits on German forces there: Germany can supply
// only 18 factors across the sea while Malta is in Allied hands, and may
// borrow at most 10 factors of Italian units.
#pragma once

#include "model/map/stacking.h"  // MALTA_X, MALTA_Y

constexpr int AFRICA_SUPPLY_LIMIT = 18;
constexpr int LENT_ITALIAN_LIMIT = 10;

// The hex's owner is one of the North African countries.
bool is_north_africa(int x, int y);
// The same, west of column 32.
bool is_north_africa_west(int x, int y);
// Factors of German-controlled units that are not Italian standing in North
// Africa west, rows 27 to 39.
int german_factors_in_africa();
// 18 less the air and naval factors of Allied majors' units at Malta.
int africa_limit_left();
// Factors of Italian units Germany controls anywhere on the map.
int italian_factors_lent();
// A German-controlled unit of `factors` entering North Africa west from
// outside it would take Germany over its Africa limit.
bool africa_limit_exceeded(int controller, int from_x, int from_y, int to_x, int to_y, int factors);
