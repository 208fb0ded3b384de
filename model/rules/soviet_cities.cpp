/*
 * Moves each of the two stored city BRP amounts from the USSR to the city's non-Soviet holder, and
 * tests whether a Soviet hex links east by a safe path. An amount is zeroed once passed, so each
 * city transfers at most once however often this runs.
 */
#include "model/rules/soviet_cities.h"

#include <algorithm>

#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

void pass_city_brps(int x, int y, std::int32_t& city_brps) {
  int holder = hex_controller(hex_at(x, y));
  // Nothing passes when the city is Soviet, held by no nation or by a number outside the table, or
  // its amount is already spent.
  if (holder < 1 || holder >= NATION_COUNT || holder == NATION_USSR || city_brps == 0) return;
  nation_rec& gainer = nation_table[holder];
  nation_rec& ussr = nation_table[NATION_USSR];
  // The gainer is capped at 32767 to fit the 16-bit field, and the USSR is floored at 0. Example:
  // a USSR at 10 losing 15 ends at 0, while the holder still gains all 15.
  gainer.brps = static_cast<std::int16_t>(std::min(32767, gainer.brps + city_brps));
  ussr.brps = static_cast<std::int16_t>(std::max(0, ussr.brps - city_brps));
  city_brps = 0;
}

}  // namespace

void transfer_russian_city_brps() {
  pass_city_brps(29, 3, ussr_city_brps_1);
  pass_city_brps(34, 7, ussr_city_brps_2);
}

int soviet_hex_linked_east(int x, int y) {
  if (!hex_in_grid(x, y) || hex_controller(hex_at(x, y)) != NATION_USSR) return 0;
  // Moscow is tried first. After that comes one edge hex per row from 0 to 25, in column 49 on odd
  // rows and 50 on even.
  if (safe_path_between(x, y, 34, 7, NATION_USSR, NATION_USSR)) return 1;
  for (int ey = 0; ey <= 25; ++ey)
    if (safe_path_between(x, y, ey % 2 ? 49 : 50, ey, NATION_USSR, NATION_USSR)) return 1;
  return 0;
}
