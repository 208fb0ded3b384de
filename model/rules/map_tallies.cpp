/*
 * Tallies forces on the map for the computer player. The ground tallies walk hexes from 1 upward
 * (the box tally from 0) and add unit_factors of the ground units that pass both a hex test and a
 * unit test; the country test goes by hex owner, with two exceptions. The naval tally zeroes one
 * side's four sea counters and then adds each counted fleet's factors to every sea its hex fronts,
 * so a hex fronting two seas counts its fleets in both.
 */
#include "model/rules/map_tallies.h"

#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

std::int32_t fleet_factors_by_sea[2 * SEA_AREAS] = {};

namespace {

constexpr unsigned BLACK_SEA_BIT = 8;

// Britain never counts rows past 12, even on hexes it owns. East Europe also counts hexes marked
// as its special area, whatever their owner.
bool counts_for_country(const hex_rec& h, int country, int y) {
  if (country == NATION_BRITAIN && y > 12) return false;
  if (hex_owner(h) == country) return true;
  return country == NATION_EAST_EUROPE && (h.owner_word & HEX_SPECIAL_AREA);
}

// Ground factors of the units of hexes x 1..50, y 1..39 that both tests pass.
template <typename hex_test, typename unit_test>
int ground_factors(hex_test hex_counts, unit_test unit_counts) {
  int sum = 0;
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!hex_counts(h, y)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_GROUND && unit_counts(*u)) sum += unit_factors(u);
    }
  return sum;
}

// A fleet counts for its side's tally; Italy's only while allied with
// Germany, the USSR's only once it may go to war with Germany.
bool fleet_counts_for_side(const stack_rec& u, int side) {
  if (u.kind != KIND_NAVAL || nation_side(u.nationality) != side) return false;
  // Fleets are sorted by nationality, not controller. Any side other than the Axis is treated as
  // the Allies here.
  if (side == SIDE_AXIS && u.nationality == NATION_ITALY) return relation_state(NATION_ITALY, NATION_GERMANY) == REL_ALLIED;
  if (side != SIDE_AXIS && u.nationality == NATION_USSR) return ussr_may_dow_germany != 0;
  return true;
}

}  // namespace

int side_ground_factors_in_country(int country, int side) {
  return ground_factors([country](const hex_rec& h, int y) { return counts_for_country(h, country, y); },
                        [side](const stack_rec& u) { return nation_side(u.nationality) == side; });
}

country_strengths side_ground_factors_by_country() {
  country_strengths s;
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      const int owner = hex_owner(h);
      const bool owner_counts = counts_for_country(h, owner, y);
      // A hex another nation owns inside East Europe's special area adds each ground unit to both
      // the owner's row and East Europe's; a 4-factor unit adds 4 to each.
      const bool east_europe_too = owner != NATION_EAST_EUROPE && counts_for_country(h, NATION_EAST_EUROPE, y);
      for (const stack_rec* u = h.units; u; u = u->next) {
        const int side = nation_side(u->nationality);
        // Units whose side is outside 0..2 are skipped, which keeps the side index inside the
        // array.
        if (u->kind != KIND_GROUND || side < 0 || side > 2) continue;
        if (owner_counts) s.factors[owner][side] += unit_factors(u);
        if (east_europe_too) s.factors[NATION_EAST_EUROPE][side] += unit_factors(u);
      }
    }
  return s;
}

int country_strengths::of(int country, int side) const {
  // Indices out of range read 0 rather than reading past the array.
  return country >= 0 && country < 64 && side >= 0 && side <= 2 ? factors[country][side] : 0;
}

int nation_ground_factors_in_country(int country, int nation) {
  return ground_factors([country](const hex_rec& h, int y) { return counts_for_country(h, country, y); },
                        [nation](const stack_rec& u) { return u.controller == nation; });
}

int side_ground_factors_on_front(unsigned front_mask, int side) {
  return ground_factors([front_mask](const hex_rec& h, int) { return (hex_land_fronts(h) & front_mask) != 0; },
                        [side](const stack_rec& u) { return nation_side(u.nationality) == side; });
}

int alignment_ground_factors_in_box(int x0, int x1, int y0, int y1, int code) {
  int sum = 0;
  // Lower bounds are raised to 0 and upper bounds are cut to the map, so a box reaching off the
  // map counts only its on-map part. The box is half-open.
  for (int x = x0 < 0 ? 0 : x0; x < x1 && x < MAP_COLUMNS; ++x)
    for (int y = y0 < 0 ? 0 : y0; y < y1 && y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND && nation_table[u->nationality].setup_order == code) sum += unit_factors(u);
  return sum;
}

void tally_hex_naval_factors(int side, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  unsigned fronts = hex_water_fronts(h);
  // Only SIDE_AXIS writes the Axis half; any other value adds to the Allies' counters. Counts are
  // added, not reset, so callers must zero the counters first, as tally_side_naval_factors does.
  std::int32_t* areas = fleet_factors_by_sea + (side == SIDE_AXIS ? SEA_AREAS : 0);
  for (const stack_rec* u = h.units; u; u = u->next) {
    if (!fleet_counts_for_side(*u, side == SIDE_AXIS ? SIDE_AXIS : SIDE_ALLIES)) continue;
    int factors = unit_factors(u);
    if (fronts & FRONT_WEST) areas[SEA_ATLANTIC] += factors;
    if (fronts & FRONT_EAST) areas[(fronts & BLACK_SEA_BIT) ? SEA_BLACK : SEA_BALTIC] += factors;
    if (fronts & FRONT_MED) areas[SEA_MEDITERRANEAN] += factors;
  }
}

void tally_side_naval_factors(int side) {
  std::int32_t* areas = fleet_factors_by_sea + (side == SIDE_AXIS ? SEA_AREAS : 0);
  for (int i = 0; i < SEA_AREAS; i++) areas[i] = 0;
  // With no map loaded, the side's counters stay at zero.
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) tally_hex_naval_factors(side, x, y);
}

void tally_naval_factors() {
  tally_side_naval_factors(SIDE_ALLIES);
  tally_side_naval_factors(SIDE_AXIS);
}
