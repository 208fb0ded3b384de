#include "model/rules/combat_odds.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

namespace {

// Nation 10's ground units hold out twice as hard where the terrain gives
// the defence no help.
constexpr int DOUBLED_NATION = 10;

template <typename Test>
bool any_unit(int x, int y, Test test) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (test(*u)) return true;
  return false;
}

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

int landform_multiplier(int x, int y) {
  switch (hex_landform(hex_at(x, y))) {
    case LAND_CLEAR:
    case LAND_QUATTERA: return 2;
    case LAND_MOUNTAIN:
    case LAND_SWAMP: return 3;
    case LAND_ISLAND:
    case LAND_BEACH:
      if (!hex_has_outlined_invaders(x, y)) return 2;
      attack_across_water = 1;
      return 3;
    case LAND_FORTRESS:
    case LAND_ISLAND_FORT: return 4;
    default: return 1;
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

int defence_multiplier(int x, int y, unsigned attack_sides) {
  attack_across_water = 0;
  if (!hex_in_grid(x, y)) return 1;
  int m = landform_multiplier(x, y);
  bool water = attack_sides_all_water(x, y, attack_sides);
  if (water) attack_across_water = 1;
  if (m != 2) return m;
  if (water) {
    bool dropped = any_unit(x, y, [](const stack_rec& u) { return u.mission == MISSION_AIRDROP; });
    return !hex_has_outlined_invaders(x, y) && dropped ? 2 : 3;
  }
  return winter_exposed(x, y) ? 1 : 2;
}

int odds_column(float ratio) {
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
  std::uint8_t kept = attack_across_water;
  int m = defence_multiplier(c->target_x, c->target_y, c->attack_sides);
  attack_across_water = kept;
  int air = c->attacker_air < 3 * c->attack_factors ? c->attacker_air : 3 * c->attack_factors;
  int das = c->defender_air < 3 * c->defence_factors ? c->defender_air : 3 * c->defence_factors;
  *attack = c->attack_factors + air + c->bombardment;
  *defence = m * c->defence_factors + das;
  if (m == 1) *defence += nation10_ground_factors(c->target_x, c->target_y);
  return 1;
}

int nation10_ground_factors(int x, int y) {
  return factors_of(x, y, [](const stack_rec& u) { return u.kind == KIND_GROUND && u.nationality == DOUBLED_NATION; });
}

int dropped_airborne_factors(int x, int y) {
  if (!hex_on_map(x, y)) return 0;
  return factors_of(x, y, is_dropped_airborne);
}

bool hex_has_dropped_airborne(int x, int y) { return any_unit(x, y, is_dropped_airborne); }

bool hex_has_outlined_invaders(int x, int y) {
  return any_unit(x, y, [](const stack_rec& u) { return u.mission == MISSION_INVADER && u.outline == 1; });
}

bool hex_only_air_units(int x, int y) {
  if (!hex_in_grid(x, y) || !hex_at(x, y).units) return false;
  return !any_unit(x, y, [](const stack_rec& u) { return u.kind != KIND_AIR; });
}
