// The computer player's hex lists of an objective as its movers use them:
// collected, ordered by threat, intersected; the hostile-hex test, the
// majors that serve an objective, and the line builders that run a per-hex
// mover over the list hexes around a hostile hex.
#pragma once

#include "ai_planner/objectives/objective_threats.h"

#include <cstdint>

struct candidate_hex_list;


// The objective's iops, aops and mops runs, each hex once.
void ai_objective_hex_list(candidate_hex_list& list, int objective);
// Entry 0 stays; the rest in runs of six by ascending threat (stable).
void ai_order_hexes_by_threat(candidate_hex_list& list, int side);
// The listed neighbours of entry 0 reordered among their own places,
// lightest threat first.
void ai_widen_hex_list(candidate_hex_list& list, int side);
int covered_hexsides(int x, int y);
// The weight of a hex for a side: 0 for its own, else the ground factors
// there and, when any, the covered hexsides.
int hex_threat_weight(int x, int y, int side);
// Keeps in A (at most 18 entries) only the hexes that stand in B, in B's order.
void intersect_hex_lists(int& count_a, int* xa, int* ya, const int* xb, const int* yb, int count_b);

// The distinct hexes of the two rings around a hex (6 + 12 at most), in the
// order they were found.
struct ring_hexes {
  int xs[18], ys[18];
  int count = 0;
  bool has(int x, int y) const;
  void add(int x, int y);
  // Keeps only the hexes the list holds, in the list's order.
  void keep_listed(const candidate_hex_list& list);
};
bool ai_line_hex_test(int nation, int x, int y, int objective);
bool unit_beside_enemy_for_objective(int nation, int x, int y, bool crossing, int objective, bool armor_only);
// Line modes of the builders (the per-hex mover each runs).
enum : int {
  LINE_INFANTRY = 1,
  LINE_ATTACK_ARMOR = 2,
  LINE_FILL_INFANTRY = 3,
  LINE_ARMOR = 4,
  LINE_FILL_ARMOR_IN_VIEW = 5,
  LINE_FILL_ARMOR = 6,
  LINE_GRAB_ARMOR = 7,
};
void build_front_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                      std::int32_t& counter, int line_mode);
void build_second_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                       std::int32_t& counter, int line_mode);
void build_third_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                      std::int32_t& counter, int line_mode);
// flags[1..6]: the majors of the side that may serve the objective.
void ai_nations_for_objective(int side, std::int32_t flags[7], int objective);
bool objective_is_live_minor(int objective);
bool hex_has_infantry(int x, int y);
bool hex_has_armor(int x, int y);
