/*
 * Measures German strength in North Africa against the supply limit. factors_on_map_where sums
 * unit_factors over every map unit a lambda accepts, and the public totals are built from it.
 * africa_limit_exceeded weighs the German total against africa_limit_left, which lowers
 * AFRICA_SUPPLY_LIMIT by the Allied air and naval factors at Malta.
 */
#include "model/rules/north_africa.h"

#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// The country is decided by the hex owner's number alone, not by map position.
bool african_country(int owner) { return owner == 28 || owner == 29 || owner == 30 || owner == 37 || owner == 38; }

template <typename Test>
int factors_on_map_where(Test test) {
  int sum = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (test(x, y, *u)) sum += unit_factors(u);
  return sum;
}

}  // namespace

bool is_north_africa(int x, int y) { return hex_in_grid(x, y) && african_country(hex_owner(hex_at(x, y))); }

bool is_north_africa_west(int x, int y) { return x < 32 && is_north_africa(x, y); }

int german_factors_in_africa() {
  return factors_on_map_where([](int x, int y, const stack_rec& u) {
    // Italian-nationality units are excluded even when Germany controls them; italian_factors_lent
    // counts those separately.
    return y >= 27 && is_north_africa_west(x, y) && u.controller == NATION_GERMANY && u.nationality != NATION_ITALY;
  });
}

int africa_limit_left() {
  int at_malta = 0;
  for (const stack_rec* u = hex_at(MALTA_X, MALTA_Y).units; u; u = u->next)
    if ((u->kind == KIND_AIR || u->kind == KIND_NAVAL) && allied_major(u->controller)) at_malta += unit_factors(u);
  // The result is zero or below when Malta holds 18 or more Allied factors, and then any German
  // entry of one factor or more exceeds it.
  return AFRICA_SUPPLY_LIMIT - at_malta;
}

int italian_factors_lent() {
  return factors_on_map_where([](int, int, const stack_rec& u) {
    return u.nationality == NATION_ITALY && u.controller == NATION_GERMANY;
  });
}

bool africa_limit_exceeded(int controller, int from_x, int from_y, int to_x, int to_y, int factors) {
  // Only German moves into the western area from outside it are limited, never moves within it or
  // by other controllers. Example: 8 factors enter while 6 stand there and Malta holds 5 Allied
  // factors, so the limit is 13. Since 8 + 6 = 14 > 13, the move is refused.
  if (controller != NATION_GERMANY || !is_north_africa_west(to_x, to_y) || is_north_africa_west(from_x, from_y))
    return false;
  return factors + german_factors_in_africa() > africa_limit_left();
}
