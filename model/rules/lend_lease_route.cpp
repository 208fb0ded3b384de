/*
 * Reports the route open only when an Allied major controls at least one hex of each of two fixed
 * groups. When the USSR's setup order is not Allied major, it first zeroes ussr_lend_lease and
 * frozen_lend_lease and reports the route cut.
 */
#include "model/rules/lend_lease_route.h"

#include <cstddef>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

struct hex_point {
  int x, y;
};

constexpr hex_point southern_group[] = {{43, 28}, {44, 28}};
constexpr hex_point northern_group[] = {{42, 20}, {42, 17}, {47, 23}};

template <std::size_t N>
bool group_held(const hex_point (&group)[N]) {
  for (const hex_point& p : group)
    if (allied_major(hex_controller(hex_at(p.x, p.y)))) return true;
  return false;
}

}  // namespace


int lend_lease_route_status() {
  if (nation_table[NATION_USSR].setup_order != ORDER_ALLIED_MAJOR) {
    ussr_lend_lease = 0;
    frozen_lend_lease = 0;
    return 0;
  }
  return group_held(southern_group) && group_held(northern_group) ? 1 : 0;
}
