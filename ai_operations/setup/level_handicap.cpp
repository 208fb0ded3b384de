/*
 * Adjusts the nations' economies, air and naval allowances and force pools for each computer
 * opponent's level when a new game's set-up ends. Each level picks a handicap_row from a table for
 * its side. The row's scalings multiply chosen economy values of a range of majors, its allowances
 * add air and naval factors to place, and its unit list makes extra pool units.
 * apply_level_handicap runs the Allied level before the Axis one, so values that both rows touch
 * are adjusted twice in that order. At level 6 the tables are not used.
 */
#include "ai_operations/setup/level_handicap.h"

#include <algorithm>
#include <vector>

#include "game/game_start.h"
#include "game/menus.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "strategy/production/force_pool_arrivals.h"
#include "ui/toolkit/answer_keys.h"

namespace {

// These bits choose which values a scaling multiplies: ECONOMY picks all four, and TREASURY picks
// all but the growth rate.
enum : int { GROWTH = 1, BASE = 2, BRPS = 4, LIMIT = 8 };
constexpr int ECONOMY = GROWTH | BASE | BRPS | LIMIT;
constexpr int TREASURY = BASE | BRPS | LIMIT;

// Multiplies the flagged values of nations first through last, inclusive, by factor; a factor of
// 0.0 zeroes them, as the master rows do to growth.
struct scaling {
  int first, last;  // majors first..last
  int values;
  double factor;
};
struct allowance {
  int nation, air, naval;
};
struct pool_units {
  int nation, slot, count;
};
// A null units pointer means no extra pool units. Each entry of the unit list is made count times
// times[entry nation]; for example, allied_hard makes the USSR slot 0 entry 5 x 2 = 10 times.
struct handicap_row {
  std::vector<scaling> scalings;
  std::vector<allowance> allowances;
  const std::vector<pool_units>* units;
  int times[MAJOR_COUNT];  // how often each major's units are made
};

// The extra forces of the side the computer plays against, or of its own
// side, by strength.
const std::vector<pool_units> axis_units = {{NATION_ITALY, 0, 1}, {NATION_ITALY, 1, 1}, {NATION_GERMANY, 0, 7},
                                            {NATION_GERMANY, 3, 1}, {NATION_GERMANY, 5, 3}};
const std::vector<pool_units> few_axis_units = {{NATION_GERMANY, 0, 5}, {NATION_GERMANY, 5, 1}};
const std::vector<pool_units> few_allied_units = {
    {NATION_FRANCE, 0, 2}, {NATION_FRANCE, 1, 1}, {NATION_FRANCE, 2, 1}, {NATION_BRITAIN, 0, 1},
    {NATION_BRITAIN, 4, 1}, {NATION_USA, 0, 3},   {NATION_USSR, 0, 3},   {NATION_USSR, 3, 1},
    {NATION_USSR, 4, 1}};
const std::vector<pool_units> allied_units = {
    {NATION_FRANCE, 0, 3}, {NATION_FRANCE, 1, 2}, {NATION_FRANCE, 2, 1}, {NATION_BRITAIN, 0, 2},
    {NATION_BRITAIN, 4, 1}, {NATION_USA, 0, 3},   {NATION_USA, 2, 1},    {NATION_USA, 3, 1},
    {NATION_USSR, 0, 5},   {NATION_USSR, 3, 1},   {NATION_USSR, 4, 2}};

// Empty lists and a null unit list, so apply_row changes nothing.
const handicap_row no_change = {{}, {}, nullptr, {}};
const handicap_row allied_novice = {
    {{3, 3, TREASURY, 0.6}, {1, 4, GROWTH, 0.8}, {5, 6, ECONOMY, 1.2}},
    {{NATION_ITALY, 5, 9}, {NATION_GERMANY, 5, 9}}, &axis_units, {1, 1, 1, 1, 1, 1, 1}};
const handicap_row allied_easy = {
    {{3, 3, TREASURY, 0.8}, {1, 4, GROWTH, 0.9}, {5, 6, ECONOMY, 1.1}},
    {{NATION_ITALY, 0, 9}, {NATION_GERMANY, 5, 0}}, &few_axis_units, {1, 1, 1, 1, 1, 1, 1}};
const handicap_row allied_challenging = {
    {{1, 4, ECONOMY, 1.1}, {5, 5, TREASURY, 0.85}, {5, 6, GROWTH, 0.9}},
    {{NATION_BRITAIN, 0, 9}, {NATION_USA, 0, 9}}, &few_allied_units, {1, 1, 1, 1, 1, 1, 1}};
const handicap_row allied_difficult = {
    {{1, 4, ECONOMY, 1.2}, {5, 5, TREASURY, 0.7}, {5, 6, GROWTH, 0.8}},
    {{NATION_FRANCE, 5, 0}, {NATION_BRITAIN, 5, 18}, {NATION_USA, 10, 9}, {NATION_USSR, 5, 0}},
    &allied_units, {1, 1, 1, 1, 1, 1, 1}};
const handicap_row allied_hard = {
    {{1, 4, ECONOMY, 1.4}, {5, 5, TREASURY, 0.7}, {5, 6, GROWTH, 0.6}},
    {{NATION_FRANCE, 10, 0}, {NATION_BRITAIN, 10, 36}, {NATION_USA, 20, 18}, {NATION_USSR, 10, 0}},
    &allied_units, {2, 2, 2, 2, 2, 2, 2}};
// The times array holds 0 for some nations, so those nations' entries in the unit list make no
// units at this level.
const handicap_row allied_master = {
    {{5, 6, GROWTH, 0.0}},
    {{NATION_FRANCE, 20, 0}, {NATION_BRITAIN, 40, 36}, {NATION_USA, 40, 36}, {NATION_USSR, 20, 0}},
    &allied_units, {0, 4, 8, 4, 4, 0, 0}};
const handicap_row axis_easy = {
    {{1, 4, GROWTH | BASE, 1.1}, {5, 5, TREASURY, 0.85}, {5, 6, GROWTH, 0.9}},
    {{NATION_BRITAIN, 0, 9}, {NATION_USA, 0, 9}}, &few_allied_units, {1, 1, 1, 1, 1, 1, 1}};
const handicap_row axis_hard = {
    {{3, 3, TREASURY, 0.6}, {1, 4, GROWTH, 0.6}, {5, 6, ECONOMY, 1.4}},
    {{NATION_ITALY, 10, 18}, {NATION_GERMANY, 10, 18}}, &axis_units, {2, 2, 2, 2, 2, 2, 2}};
const handicap_row axis_master = {
    {{1, 4, GROWTH, 0.0}},
    {{NATION_ITALY, 40, 18}, {NATION_GERMANY, 20, 36}}, &axis_units, {0, 0, 0, 0, 0, 4, 8}};

// Levels 0..8; level 6 is set by hand instead.
const handicap_row* const allied_rows[9] = {&no_change,        &allied_novice, &allied_easy,
                                            &no_change,        &allied_challenging, &allied_difficult,
                                            &no_change,        &allied_hard,   &allied_master};
// Axis levels 1, 4 and 5 use the same rows as Allied levels 5, 2 and 1.
const handicap_row* const axis_rows[9] = {&no_change,     &allied_difficult, &axis_easy,
                                          &no_change,     &allied_easy,      &allied_novice,
                                          &no_change,     &axis_hard,        &axis_master};

// Caps at 255 so the byte cannot wrap; for example, 250 plus 9 gives 255.
std::uint8_t saturated_add(std::uint8_t v, int add) { return static_cast<std::uint8_t>(std::min(255, v + add)); }

void apply_scaling(const scaling& s) {
  for (int n = s.first; n <= s.last; ++n) {
    nation_rec& r = nation_table[n];
    if (s.values & GROWTH) r.growth_rate = scaled_percentage(r.growth_rate, s.factor);
    if (s.values & BASE) r.brp_base = scaled_brp_value(r.brp_base, s.factor);
    if (s.values & BRPS) r.brps = scaled_brp_value(r.brps, s.factor);
    if (s.values & LIMIT) r.spending_limit = scaled_brp_value(r.spending_limit, s.factor);
  }
}

void apply_row(const handicap_row& row) {
  for (const scaling& s : row.scalings) apply_scaling(s);
  for (const allowance& a : row.allowances) {
    nation_rec& r = nation_table[a.nation];
    r.air_to_place = saturated_add(r.air_to_place, a.air);
    r.naval_to_place = saturated_add(r.naval_to_place, a.naval);
    // fleet_builds_free takes the naval allowance as given, without the cap.
    fleet_builds_free[a.nation] += a.naval;
  }
  if (!row.units) return;
  for (const pool_units& u : *row.units)
    for (int i = 0; i < u.count * row.times[u.nation]; ++i) make_pool_unit(u.nation, u.slot);
}

// At Expert the economies are set by hand in the growth and BRP-base
// lists. When the computer plays the other side too, nobody is there to set
// them: the computer closes both lists with Done, and the scenario's values
// stand.
void apply_level(const handicap_row* const rows[9], int level, int opponent_mode) {
  // Level 6 uses no table row. The economy lists are opened for setting by hand instead.
  if (level == 6) {
    // The Done keys are queued only when the other side is not played by a person, who would
    // otherwise close the lists.
    if (opponent_mode != COMPUTER_MODE_HUMAN) {
      queue_done_key();
      queue_done_key();
    }
    modify_growth_and_brp_base();
    return;
  }
  // Levels outside 0..8 change nothing.
  if (level >= 0 && level <= 8) apply_row(*rows[level]);
}

}  // namespace

std::int16_t scaled_brp_value(std::int16_t v, double factor) {
  // Works in double and then clamps to the int16 range before the truncating cast; for example, 45
  // x 0.85 = 38.25 gives 38, -45 x 0.85 gives -38, and 30000 x 1.4 gives 32767.
  double product = static_cast<double>(v) * factor;
  return static_cast<std::int16_t>(std::clamp(product, -32768.0, 32767.0));
}

std::uint8_t scaled_percentage(std::uint8_t v, double factor) {
  // Clamped to 0..255, so 200 x 1.4 = 280 gives 255, and a factor of 0.0 gives 0.
  return static_cast<std::uint8_t>(std::clamp(static_cast<double>(v) * factor, 0.0, 255.0));
}

void apply_level_handicap() {
  // Each level is paired with the other side's computer mode, which decides whether level 6 closes
  // the lists by itself.
  apply_level(allied_rows, allied_computer_level, axis_computer_mode);
  apply_level(axis_rows, axis_computer_level, allied_computer_mode);
}
