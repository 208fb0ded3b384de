// The questions every phase asks of the game state: which side a nation is
// on, who is at war with whom, whether a hex holds an enemy, where minor
// allies and the Anglo-French forces may stand. None of them changes the
// game state (the enemy-distance searches only keep the screen alive).
#pragma once

#include "model/state/alliances.h"

// Alignment and war state (at_war_both_ways and relation_nibble in
// model/state/alliances.h).
int nation_side(int nation);
// The side a setup order sets up with (SIDE_NONE for a neutral).
int side_of_order(int order);
bool nations_at_war(int a, int b);
bool nations_friendly(int a, int b, bool include_minor_allies);
bool nations_share_enemy(int a, int b);
bool is_axis_minor(int nation);

// Hex contents.
bool hex_has_enemy_of_kind(int nation, int x, int y, int kind);
bool hex_has_enemy_ground(int nation, int x, int y);
bool hex_has_enemy_unit(int nation, int x, int y);
bool hex_has_enemy_support_air(int nation, int x, int y);
bool hex_has_enemy_ground_unused(int nation, int x, int y);
bool hex_has_ground_unit(int x, int y);
// A neighbour across a land hexside (with the flag also across a crossing)
// holds a unit at war with the nation; enemy_ground_adjacent
// (model/map/movement_predicates.h) counts ground units alone.
bool enemy_adjacent(int nation, int x, int y, bool with_crossings);
int distance_to_enemy_hex(int nation, int x, int y);
int distance_to_enemy_occupied_hex(int nation, int x, int y);

// Rules of movement and missions.
bool nation_offensive_on_front(int nation, int front_mask);
bool anglo_french_cooperation_ok(int x, int y, int nation);
bool cooperation_hex_allowed(int x, int y, int nation);
bool minor_ally_hex_allowed(int x, int y, int nationality);
bool minor_air_mission_allowed(int nationality, int x, int y);
bool extra_hex_rule_ok(int x, int y, int nation);

// Computer player only.
bool hex_off_limits(int hex_controller, int nation, int nation_2);
