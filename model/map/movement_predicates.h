// The small predicates of ground and air movement that the naval, basing,
// supply and path-search rules share: entry friendliness, Pass-front
// adjacency, crossings, the US Box and the range of nation 10.
#pragma once

// The basic entry test of a hex for a nation.
bool hex_friendly_to_nation(int nation, int x, int y);
// Some nation is at war both ways with both a and b.
bool share_enemy(int a, int b);
// The nation's option is Pass (Attrition) on every front of the mask; an
// empty mask counts as all Pass (all Attrition).
bool fronts_all_pass(int nation, unsigned front_mask);
bool fronts_all_attrition(int nation, unsigned front_mask);
// Over the neighbours across land hexsides (and crossings with the flag):
// one is friendly to the nation; one holds a ground unit at war with it;
// one holds such a unit outlined and not out of supply.
bool has_friendly_neighbour(int nation, int x, int y, int crossings);
bool enemy_ground_adjacent(int nation, int x, int y, int crossings);
bool enemy_marked_ground_adjacent(int nation, int x, int y, int crossings);
// Bit direction-1 of the hex's crossing hexsides.
bool hex_has_crossing(int x, int y, int direction);
// A neighbour across a land hexside (with the flag also across a crossing)
// holds a unit at war both ways with the nation.
bool enemy_unit_adjacent(int nation, int x, int y, bool with_crossings);
// The same, counting only neighbours whose land fronts are all Pass for the
// nation; the _land form looks across land hexsides only.
bool enemy_adjacent_on_pass_front(int nation, int x, int y, bool with_crossings);
bool enemy_adjacent_on_pass_front_land(int nation, int x, int y);
// A unit of the nation entering the hex would take control of it: the hex
// was held at the start of movement by the other side, and the alliance and
// minor-ally rules let the nation have it.
bool entering_takes_control(int x, int y, int nation);
// The hexside of (x, y) in the direction is land, the hex is no Fortress,
// and the neighbour there holds enemy armour: leaving costs extra.
bool enemy_armor_across(int nation, int x, int y, int direction);
// The hex lies in the zone of control of armour at war with its holder.
bool enemy_armor_zoc(int x, int y);
// A unit of the hex has the nationality, or its controller is allied to it.
bool hex_has_friendly_unit(int nation, int x, int y);
// As enemy_unit_adjacent, counting only outlined (committed) ground units.
bool adjacent_to_committed_attacker(int nation, int x, int y, bool with_crossings);
// The least movement used among the hex's ground units of the group
// (mission word), from 6; false (and 6) when the hex has none of them.
bool group_min_moves(int x, int y, int group, int& least);
// A ground unit stands in a cell of the US Box.
bool us_box_has_ground_units();
// Entry 0..9 of the hexes around which units of nation 10 may stand; an
// index outside 0..9 gives (-1, -1).
void nation10_range_hex(int index, int& x, int& y);
