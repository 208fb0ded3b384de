/*
 * Measures what a side faces at each ranked objective and what it needs there. Enemy ground and
 * air are tallied near each objective in precedence order, and each counted unit is marked with
 * the objective in this side's goal field, so an objective ranked lower cannot count it again.
 * Four level blocks per objective are then derived from these tallies: attack levels from tables
 * or a logarithmic formula, and defence from enemy ground plus a minimum. Per-side adjustments and
 * fixed overrides for certain objectives follow. Each stage ends in a priority report, and
 * measure_side_forces runs the enemy tally, the naval tally and the levels in that order.
 */
#include "ai_planner/objectives/force_levels.h"

#include <cmath>
#include <cstdio>

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/goal_reports.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/map_tallies.h"
#include "model/rules/objective_names.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/idle.h"
#include "model/state/nations.h"

namespace {

// Levels for G of 0..10: infantry, armour (-1 leaves it), air added to A
// (-1 leaves it).
struct small_levels {
  // -1 leaves the caller's count unchanged; for air, any other value is added to A.
  int infantry, armor, air;
};
// Indexed by G. G 0 writes nothing; G 4 gives infantry 10, armour 8 and air A+6.
constexpr small_levels small_best[11] = {{-1, -1, -1}, {6, -1, 6},  {10, -1, 6}, {14, -1, 6},
                                         {10, 8, 6},   {14, 8, 6},  {14, 10, 6}, {14, 10, 6},
                                         {14, 10, 6},  {14, 10, 6}, {14, 10, 6}};
constexpr small_levels small_normal[11] = {{-1, -1, -1}, {4, -1, 4}, {8, -1, 4}, {12, -1, 4}, {9, 7, 4}, {9, 7, 4},
                                           {9, 7, 4},    {9, 7, 4},  {9, 7, 4},  {9, 7, 4},   {9, 7, 4}};

// Negative G writes nothing and G up to 10 uses the table. Above that, g*c with c = scale*(5 -
// log10 g) is split into 4/9 infantry, 3/9 armour and 2/9 air plus A, each truncated. With G 100
// and scale 0.75: c = 2.25, g*c = 225, giving 100, 75 and 50+A. With scale 0.5 it gives 66, 50 and
// 33+A.
void attack_levels(int g, int a, double scale, const small_levels* table, int& inf, int& arm, int& air) {
  if (g < 0) return;
  if (g <= 10) {
    const small_levels& s = table[g];
    if (s.infantry >= 0) inf = s.infantry;
    if (s.armor >= 0) arm = s.armor;
    if (s.air >= 0) air = a + s.air;
    return;
  }
  const double l = std::log10(static_cast<double>(g));
  // c and 1/9 are rounded to single precision before use; dropping the casts can move a truncated
  // count by one at a boundary.
  const double c = static_cast<float>(scale * (5.0 - l));
  const double ninth = static_cast<float>(1.0 / 9.0);
  const double gc = static_cast<double>(g) * c;
  inf = static_cast<int>(std::trunc(gc * 4.0 * ninth));
  arm = static_cast<int>(std::trunc(gc * 3.0 * ninth));
  air = static_cast<int>(std::trunc(gc * 2.0 * ninth + a));
}

// True when the objective's defender is a valid nation whose setup order is not neutral.
bool defender_aligned(int objective) {
  const int d = objective_defender(objective);
  return d >= 1 && d < NATION_COUNT && nation_table[d].setup_order != ORDER_NEUTRAL;
}

// The enemy's units are counted, but their goal marks go into this side's field. Objectives with
// precedence 0, or held by neither side, get no tally.
void tally_enemy_at_objective(int side, int objective, int& g, int& a) {
  const int enemy = side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES;
  if (objective < 1 || objective >= FORCE_ENTRIES) return;
  const priority_rec& p = priority_table(side)[objective];
  if (p.precedence == 0 || objective_side(objective) == 0) return;
  tally_iops_ground(objective, enemy, g, side);
  tally_aops_armor(objective, enemy, g, side);
  int x, y;
  objective_key_hex(objective, x, y);
  // Defended objectives, objective 3 and East Europe count enemy air within 12 hexes and add
  // airborne units within 6 to ground. Other objectives count only air within 4.
  if (p.kind == PRIORITY_DEFEND || objective == 3 || objective == NATION_EAST_EUROPE) {
    a += tally_air_near_hex(objective, 3, enemy, 12, x, y, side);
    g += tally_air_near_hex(objective, 4, enemy, 6, x, y, side);
  } else {
    a += tally_air_near_hex(objective, 3, enemy, 4, x, y, side);
  }
}

const char* const enemy_headings[4] = {
    "The enemy forces in the top ten %s priorities are:", "The enemy forces in the second ten %s priorities are:",
    "The enemy forces in the third ten %s priorities are:", "The enemy forces in the remaining %s priorities are:"};
const char* const level_headings[4] = {"The force levels required for the top ten %s priorities are:",
                                       "The force levels required for the second ten %s priorities are:",
                                       "The force levels required for the third ten %s priorities are:",
                                       "The force levels required for the remaining %s priorities are:"};

const char* kind_word(int kind) { return kind == PRIORITY_CONQUER ? "Conquer" : "Defend"; }

// Formatters for show_priority_report; data points to the whole array, indexed by objective k.
void enemy_line(int k, int kind, char* out, std::size_t size, const void* data) {
  const enemy_force_rec& e = static_cast<const enemy_force_rec*>(data)[k];
  std::snprintf(out, size, "%s %s G %i A %i", kind_word(kind), ai_names[k], e.ground, e.air);
}

void level_line(int k, int kind, char* out, std::size_t size, const void* data) {
  const auto& c = static_cast<const force_level_rec*>(data)[k].counts;
  std::snprintf(out, size,
                "%s %s BA %i %i %i %i %i NA %i %i %i %i %i ND %i %i %i %i %i MD %i %i %i %i %i", kind_word(kind),
                ai_names[k], c[0][0], c[0][1], c[0][2], c[0][3], c[0][4], c[1][0], c[1][1], c[1][2], c[1][3],
                c[1][4], c[2][0], c[2][1], c[2][2], c[2][3], c[2][4], c[3][0], c[3][1], c[3][2], c[3][3], c[3][4]);
}

// Entry 0 is not reset or tallied. Objectives are walked highest precedence first, so that
// objective claims shared units before lower ones.
void tally_enemy_forces(int side, enemy_force_rec enemy[FORCE_ENTRIES]) {
  for (int k = 1; k < FORCE_ENTRIES; ++k) enemy[k] = enemy_force_rec{};
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; ++p) {
    idle_tick();
    const int k = positions[p];
    if (k > 0) tally_enemy_at_objective(side, k, enemy[k].ground, enemy[k].air);
  }
  show_priority_report(side, enemy_headings, enemy_line, enemy);
}

// Fixed levels: BA infantry, armour, air, NA infantry, armour, air; -1
// keeps the computed count.
struct fixed_levels {
  int objective;
  int counts[6];
};

bool not_fighting_ussr(int n) {
  return !at_war_both_ways(n, NATION_USSR) && nation_table[n].status != STATUS_CONQUERED;
}

// Objectives 39 and 21 take their fixed levels only while held by neither side. The others take
// theirs only while not at war with the USSR and not conquered. Otherwise false is returned and
// the computed levels stand.
bool allied_fixed(int k, int out[6]) {
  static const fixed_levels table[] = {{39, {15, -1, -1, 15, -1, -1}}, {21, {4, -1, -1, 4, -1, -1}},
                                       {10, {8, 15, 15, 8, 12, 10}},   {16, {12, 15, 13, 6, 12, 8}},
                                       {12, {12, 9, 13, 6, 6, 8}},     {8, {12, 6, 6, 12, -1, 6}}};
  for (const fixed_levels& f : table) {
    if (f.objective != k) continue;
    const bool holds = k == 39 || k == 21 ? objective_side(k) == 0 : not_fighting_ussr(k);
    if (!holds) return false;
    for (int i = 0; i < 6; ++i) out[i] = f.counts[i];
    return true;
  }
  return false;
}

bool axis_fixed(int k, int out[6]) {
  static const fixed_levels table[] = {
      {7, {6, 16, 10, 6, 16, 7}},    {9, {3, -1, 4, 3, -1, 4}},     {20, {18, 20, 10, 18, 4, 10}},
      {11, {9, 28, 10, 9, 16, 6}},   {21, {6, -1, -1, 3, -1, -1}},  {26, {15, -1, -1, 15, -1, -1}},
      {39, {30, -1, -1, 30, -1, -1}}, {13, {6, -1, 3, 6, -1, 3}},   {14, {3, -1, 9, -1, -1, 5}}};
  for (const fixed_levels& f : table) {
    // Each Axis fixed entry applies only while its objective is held by neither side.
    if (f.objective != k || objective_side(k) != 0) continue;
    for (int i = 0; i < 6; ++i) out[i] = f.counts[i];
    return true;
  }
  return false;
}

// Attack levels come first. ND infantry is then enemy ground plus the minimum defence, so G 8 with
// MD 3 gives ND 11. The Allies lift attack infantry up to MD. The Axis lift infantry until
// infantry plus armour reaches ND: NA 8 infantry with 0 armour becomes 11. Both adjustments apply
// only against an aligned defender.
void levels_of_objective(int side, int k, const enemy_force_rec& e, force_level_rec& r) {
  auto& c = r.counts;
  best_attack_levels(e.ground, e.air, c[LEVEL_BA][0], c[LEVEL_BA][1], c[LEVEL_BA][2]);
  normal_attack_levels(e.ground, e.air, c[LEVEL_NA][0], c[LEVEL_NA][1], c[LEVEL_NA][2]);
  c[LEVEL_ND][LEVEL_INFANTRY] = e.ground;
  c[LEVEL_ND][LEVEL_AIR] = e.air;
  c[LEVEL_MD][LEVEL_INFANTRY] = objective_minimum_defence(k);
  c[LEVEL_ND][LEVEL_INFANTRY] += c[LEVEL_MD][LEVEL_INFANTRY];
  for (int block : {LEVEL_NA, LEVEL_BA}) {
    int* b = c[block];
    if (side == SIDE_ALLIES) {
      if (c[LEVEL_MD][0] > b[0] && defender_aligned(k)) b[0] = c[LEVEL_MD][0];
    } else if (b[0] + b[1] < c[LEVEL_ND][0] && defender_aligned(k)) {
      b[0] = c[LEVEL_ND][0] - b[1];
    }
  }
  // A zero attack air level is filled with the enemy air tally when the defender is aligned.
  for (int block : {LEVEL_BA, LEVEL_NA})
    if (c[block][LEVEL_AIR] == 0 && defender_aligned(k)) c[block][LEVEL_AIR] = c[LEVEL_ND][LEVEL_AIR];
  int fixed[6];
  if (side == SIDE_ALLIES ? allied_fixed(k, fixed) : axis_fixed(k, fixed)) {
    for (int i = 0; i < 6; ++i)
      if (fixed[i] >= 0) c[i / 3][i % 3] = fixed[i];
    // Fixed objectives lose their ND and MD infantry, so attack_verdict's stalemate refusal never
    // applies to them.
    c[LEVEL_ND][LEVEL_INFANTRY] = 0;
    c[LEVEL_MD][LEVEL_INFANTRY] = 0;
  }
}

void compute_force_levels(int side, const enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]) {
  // Zeroing matters because table entries of -1 leave counts untouched; they then read 0.
  for (int k = 1; k < FORCE_ENTRIES; ++k) levels[k] = force_level_rec{};
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; ++p) {
    idle_tick();
    if (positions[p] > 0) levels_of_objective(side, positions[p], enemy[positions[p]], levels[positions[p]]);
  }
  show_priority_report(side, level_headings, level_line, levels);
}

}  // namespace

void best_attack_levels(int g, int a, int& inf, int& arm, int& air) {
  attack_levels(g, a, 0.75, small_best, inf, arm, air);
}
void normal_attack_levels(int g, int a, int& inf, int& arm, int& air) {
  attack_levels(g, a, 0.5, small_normal, inf, arm, air);
}

void axis_tally_enemy_at_objective(int objective, int& g, int& a) { tally_enemy_at_objective(SIDE_AXIS, objective, g, a); }
void allied_compute_force_levels(const enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]) {
  compute_force_levels(SIDE_ALLIES, enemy, levels);
}
void axis_compute_force_levels(const enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]) {
  compute_force_levels(SIDE_AXIS, enemy, levels);
}
// The order matters: compute_force_levels reads the enemy tallies written just before.
void measure_side_forces(int side, enemy_force_rec enemy[FORCE_ENTRIES], force_level_rec levels[FORCE_ENTRIES]) {
  tally_enemy_forces(side, enemy);
  tally_naval_factors();
  compute_force_levels(side, enemy, levels);
}
