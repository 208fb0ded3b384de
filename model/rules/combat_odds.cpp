/*
 * Works out the strengths and odds column of a ground attack. defence_multiplier takes the
 * landform's multiplier and then adjusts it only when it is 2, up for an all-water attack or down
 * to 1 for a winter-exposed Soviet hex. ground_attack_strength applies it to a combat record with
 * air optionally capped, and attack_odds_strengths feeds the panel from the current record.
 */
#include "model/rules/combat_odds.h"

#include <algorithm>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/hex_units.h"
#include "model/state/units.h"

namespace {

// Nation 10's ground units hold out twice as hard where the terrain gives
// the defence no help.
constexpr int DOUBLED_NATION = 10;

// Sums the factors of the hex's units that pass the test; units with no type add nothing, and a
// hex off the grid gives 0.
template <typename Test>
int factors_of(int x, int y, Test test) {
  if (!hex_in_grid(x, y)) return 0;
  int sum = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (test(*u) && u->type) sum += u->type->factors;
  return sum;
}

bool is_dropped_airborne(const stack_rec& u) {
  return u.kind == KIND_GROUND && u.mission == MISSION_AIRDROP && u.type && u.type->category == CATEGORY_AIRBORNE;
}

defence_terrain landform_multiplier(int x, int y) {
  switch (hex_landform(hex_at(x, y))) {
    case LAND_CLEAR:
    case LAND_QUATTERA: return {2, false};
    case LAND_MOUNTAIN:
    case LAND_SWAMP: return {3, false};
    case LAND_ISLAND:
    case LAND_BEACH:
      // A beach or island counts as attacked across water only while outlined invaders stand in
      // it, which then gives 3 instead of 2.
      if (!hex_has_outlined_invaders(x, y)) return {2, false};
      return {3, true};
    case LAND_FORTRESS:
    case LAND_ISLAND_FORT: return {4, false};
    default: return {1, false};
  }
}

// A Soviet hex held by the invader gives him no shelter in Russian Winter.
bool winter_exposed(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return russian_winter == 1 && hex_owner(h) == NATION_USSR && hex_controller(h) != NATION_USSR;
}

}  // namespace

bool attack_sides_all_water(int x, int y, unsigned attack_sides) {
  if (!hex_in_grid(x, y)) return false;
  unsigned rivers = hex_river_sides(hex_at(x, y));
  for (int d = 1; d <= 6; ++d) {
    if (!((attack_sides >> (d - 1)) & 1)) continue;
    if (!((rivers >> (d - 1)) & 1) && !hex_has_crossing(x, y, d)) return false;
  }
  return true;
}

defence_terrain defence_multiplier(int x, int y, unsigned attack_sides) {
  if (!hex_in_grid(x, y)) return {1, false};
  defence_terrain t = landform_multiplier(x, y);
  const bool water = attack_sides_all_water(x, y, attack_sides);
  if (water) t.across_water = true;
  // Other multipliers are final, so a mountain stays 3 when attacked across water, though
  // across_water is still set.
  if (t.multiplier != 2) return t;
  if (water) {
    bool dropped = any_unit_in_hex(x, y, [](const stack_rec& u) { return u.mission == MISSION_AIRDROP; });
    // Across water the multiplier becomes 3, but it stays 2 when airdropped units are in the hex
    // and no outlined invaders are.
    t.multiplier = !hex_has_outlined_invaders(x, y) && dropped ? 2 : 3;
  } else if (winter_exposed(x, y)) {
    t.multiplier = 1;
  }
  return t;
}

ground_attack_strengths ground_attack_strength(const combat_rec& c, air_cap cap) {
  ground_attack_strengths s{};
  s.terrain = defence_multiplier(c.target_x, c.target_y, c.attack_sides);
  const bool capped = cap == air_cap::capped;
  // Capped air is limited to three times the side's own factors, so 5 attack factors with 20 air
  // give 15.
  const int air = capped ? std::min(c.attacker_air, 3 * c.attack_factors) : c.attacker_air;
  const int das = capped ? std::min(c.defender_air, 3 * c.defence_factors) : c.defender_air;
  s.attack = c.attack_factors + air + c.bombardment;
  s.defence = s.terrain.multiplier * c.defence_factors + das;
  s.plain_defence = c.defence_factors + das;
  s.odds_defence = s.defence;
  // Only on terrain that gives no help are nation 10's ground factors added again, so they count
  // twice in the odds defence alone.
  if (s.terrain.multiplier == 1) s.odds_defence += nation10_ground_factors(c.target_x, c.target_y);
  return s;
}

int odds_column(float ratio) {
  // Columns begin at 1/4, 1/3, 1/2, 1, 2, 3, 4 and 5, so an attack of 6 against 4 gives 1.5,
  // column 3.
  if (ratio < 0.25f) return ODDS_NONE;
  if (static_cast<double>(ratio) < 1.0 / 3.0) return 0;
  if (ratio < 0.5f) return 1;
  if (ratio < 1.0f) return 2;
  if (ratio < 2.0f) return 3;
  if (ratio < 3.0f) return 4;
  if (ratio < 4.0f) return 5;
  if (ratio < 5.0f) return 6;
  return 7;
}

int attack_odds_strengths(int* attack, int* defence) {
  const combat_rec* c = combat_record();
  if (!c || c->target_x == NO_HEX || !hex_in_grid(c->target_x, c->target_y)) return 0;
  const ground_attack_strengths s = ground_attack_strength(*c);
  *attack = s.attack;
  *defence = s.odds_defence;
  return 1;
}

int nation10_ground_factors(int x, int y) {
  return factors_of(x, y, [](const stack_rec& u) { return u.kind == KIND_GROUND && u.nationality == DOUBLED_NATION; });
}

int dropped_airborne_factors(int x, int y) {
  if (!hex_on_map(x, y)) return 0;
  return factors_of(x, y, is_dropped_airborne);
}

bool hex_has_outlined_invaders(int x, int y) {
  return any_unit_in_hex(x, y, [](const stack_rec& u) { return u.mission == MISSION_INVADER && u.outline == 1; });
}

bool hex_only_air_units(int x, int y) {
  // The empty-hex test is needed because with no units the any_unit_in_hex check would find no
  // non-air unit and report true.
  if (!hex_in_grid(x, y) || !hex_at(x, y).units) return false;
  return !any_unit_in_hex(x, y, [](const stack_rec& u) { return u.kind != KIND_AIR; });
}
