// How many ground units, air factors and naval factors a hex admits.
#pragma once

// Fixed places of the stacking rules.
constexpr int MURMANSK_BOX_X = 5, MURMANSK_BOX_Y = 1;
constexpr int LONDON_X = 12, LONDON_Y = 10;
constexpr int MALTA_X = 19, MALTA_Y = 32;

// The nation arguments are passed by the callers and not used by the rules.
bool hex_has_air_base(int x, int y, int nation);
int air_capacity(int x, int y, int nation);
int hex_air_factors(int x, int y);
int air_capacity_left(int x, int y, int nation);
int naval_capacity_left(int x, int y);
int ground_stacking_limit(int nation, int x, int y);
int ground_unit_count(int x, int y);
// 0 under the ground limit, 1 at it, 2 over it.
int stacking_state(int nation, int x, int y);
// 5 less the air factors of the nationality of the hex's last air-base
// counter; 0 without an air base.
int air_base_capacity(int x, int y);
