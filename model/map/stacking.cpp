/*
 * Answers each stacking question by walking the hex's unit list at call time, so nothing is kept
 * between calls. Fixed places are checked first: the US box, the Murmansk box, Malta and two
 * further hexes. Elsewhere a capacity comes from terrain bits and air-base counters, and left_of
 * turns that capacity and the factors present into what remains.
 */
#include "model/map/stacking.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

namespace {

bool at(int x, int y, int px, int py) { return x == px && y == py; }

bool hex_has_kind(int x, int y, int kind) {
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == kind) return true;
  return false;
}

int hex_naval_factors(int x, int y) {
  int factors = 0;
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_NAVAL && unit->type) factors += unit->type->naval_factors;
  return factors;
}

// London admits a third unit only while every ground unit there is British.
bool london_all_british(int x, int y) {
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_GROUND && unit->nationality != NATION_BRITAIN) return false;
  return true;
}

// Clamped at zero: capacity 5 with 7 factors present gives 0, not -2.
int left_of(int capacity, int used) { return used >= capacity ? 0 : capacity - used; }

}  // namespace

bool hex_has_air_base(int x, int y, int) { return hex_has_kind(x, y, KIND_AIR_BASE); }

// City, dual city and air base each add 5, so a dual-city hex with a base admits 15.
int air_capacity(int x, int y, int nation) {
  if (hex_in_us_box(x, y)) return 400;
  if (at(x, y, MALTA_X, MALTA_Y)) return 5;
  std::uint32_t terrain = hex_at(x, y).terrain_word;
  int capacity = 0;
  if (terrain & HEX_CITY) capacity += 5;
  if (terrain & HEX_DUAL_CITY) capacity += 5;
  if (hex_has_air_base(x, y, nation)) capacity += 5;
  return capacity;
}

int hex_air_factors(int x, int y) {
  int factors = 0;
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_AIR && unit->type) factors += unit->type->factors;
  return factors;
}

// Murmansk stays at 400 whatever stands there, while the US box's 400 from air_capacity is reduced
// by the factors present.
int air_capacity_left(int x, int y, int nation) {
  if (at(x, y, MURMANSK_BOX_X, MURMANSK_BOX_Y)) return 400;
  return left_of(air_capacity(x, y, nation), hex_air_factors(x, y));
}

int naval_capacity_left(int x, int y) {
  if (at(x, y, MURMANSK_BOX_X, MURMANSK_BOX_Y)) return 400;
  int capacity;
  // Malta and the two fixed hexes take 9 before the US box is checked; elsewhere a port and a dual
  // port give 36 each, so 72 for both and 0 for neither.
  if (at(x, y, MALTA_X, MALTA_Y) || at(x, y, 34, 32) || at(x, y, 26, 32)) {
    capacity = 9;
  } else if (hex_in_us_box(x, y)) {
    capacity = 400;
  } else {
    std::uint32_t terrain = hex_at(x, y).terrain_word;
    capacity = ((terrain & HEX_PORT) ? 36 : 0) + ((terrain & HEX_DUAL_PORT) ? 36 : 0);
  }
  return left_of(capacity, hex_naval_factors(x, y));
}

// Checked in order: a bridgehead's 5 applies in London too, and London's 3 applies only while all
// its ground units are British.
int ground_stacking_limit(int, int x, int y) {
  if (hex_in_us_box(x, y)) return 99;
  if (hex_has_kind(x, y, KIND_BRIDGEHEAD)) return 5;
  if (at(x, y, LONDON_X, LONDON_Y) && london_all_british(x, y)) return 3;
  return 2;
}

// Airborne ground units are not counted; a ground unit without a type is.
int ground_unit_count(int x, int y) {
  int count = 0;
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_GROUND && !(unit->type && unit->type->category == CATEGORY_AIRBORNE)) ++count;
  return count;
}

// With limit 2: one unit gives 0, two give 1, three give 2.
int stacking_state(int nation, int x, int y) {
  int limit = ground_stacking_limit(nation, x, y);
  int count = ground_unit_count(x, y);
  if (limit > count) return 0;
  return limit == count ? 1 : 2;
}

// Air units of a nationality other than the last base counter's take none of its 5; 3 factors of
// that nationality leave 2.
int air_base_capacity(int x, int y) {
  const stack_rec* last_base = nullptr;
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_AIR_BASE) last_base = unit;
  if (!last_base) return 0;
  int factors = 0;
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_AIR && unit->nationality == last_base->nationality && unit->type)
      factors += unit->type->factors;
  return left_of(5, factors);
}
