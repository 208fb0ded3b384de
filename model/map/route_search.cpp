// The computer player's short routes: a depth-first search over land moves
// within a movement budget, trying the hexes it prefers first.
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/order_chains.h"

std::int32_t scripted_setup_active = 0;

namespace {

constexpr int ROUTE_HEXES = 7;  // the start and six steps: the points of one order

struct route_step {
  int x, y, cost;
};

struct route_search {
  int nation, nationality, goal_x, goal_y, depth_limit;
  const int* preferred_xs;
  const int* preferred_ys;
  int preferred_count;
  int xs[ROUTE_HEXES], ys[ROUTE_HEXES];
  int length = 0;

  bool preferred(int x, int y) const {
    for (int i = 0; i < preferred_count; ++i)
      if (preferred_xs[i] == x && preferred_ys[i] == y) return true;
    return false;
  }

  // Preferred hexes held by the side opposed to the phasing side first,
  // then other preferred hexes, then the rest in direction order.
  int rank(int x, int y) const {
    if (!preferred(x, y)) return 2;
    return nation_side(hex_controller(hex_at(x, y))) == enemy_side(phasing_side) ? 0 : 1;
  }

  void append(int x, int y) {
    xs[length] = x;
    ys[length] = y;
    ++length;
    mark_visited_hex(x, y);
  }

  // Candidates from the last hex of the route; true when the scripted set-up
  // reached the goal outright.
  bool gather(std::vector<route_step>& out) {
    int x = xs[length - 1], y = ys[length - 1];
    int start_zoc = ZOC_UNKNOWN;
    for (int d = 1; d <= 6; ++d) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      if (!hex_on_map(nx, ny) || !hexside_passable(x, y, d, true)) continue;
      if (scripted_setup_active && nx == goal_x && ny == goal_y) {
        append(nx, ny);
        return true;
      }
      int r = path_step_allowed_from(x, y, nx, ny, d, nation, nationality, PATH_GROUND, start_zoc);
      if (r >= STEP_ALLOWED) out.push_back({nx, ny, r == STEP_LEAVES_ARMOR_ZOC ? 3 : 1});
    }
    std::vector<route_step> ordered;
    for (int want = 0; want <= 2; ++want)
      for (const route_step& s : out)
        if (rank(s.x, s.y) == want) ordered.push_back(s);
    out.swap(ordered);
    return false;
  }

  bool extend(int budget) {
    if (depth_limit < length || length >= ROUTE_HEXES) return false;
    std::vector<route_step> candidates;
    if (gather(candidates)) return true;
    for (const route_step& s : candidates) {
      int left = budget - s.cost;
      if (left < 0 || left < hex_distance(s.x, s.y, goal_x, goal_y)) continue;
      append(s.x, s.y);
      if (s.x == goal_x && s.y == goal_y) return true;
      if (extend(left)) return true;
      --length;
    }
    return false;
  }
};

}  // namespace

ai_order_rec* find_route(int nation, int nationality, int x1, int y1, int x2, int y2, int budget,
                         const int* preferred_xs, const int* preferred_ys, int preferred_count, int depth_limit) {
  if (hex_distance(x1, y1, x2, y2) > budget || (x1 == x2 && y1 == y2) || !hex_in_grid(x1, y1)) return nullptr;
  if (fronts_all_pass(nation, hex_land_fronts(hex_at(x1, y1))) && enemy_adjacent_on_pass_front(nation, x1, y1, false))
    return nullptr;
  alloc_visited_hexes();
  route_search search{nation, nationality, x2, y2, depth_limit, preferred_xs, preferred_ys, preferred_count, {}, {}};
  search.append(x1, y1);
  ai_order_rec* order = nullptr;
  if (search.extend(budget)) {
    order = new_order();
    for (int i = 0; i < search.length; ++i) {
      order->points[i].x = search.xs[i];
      order->points[i].y = search.ys[i];
    }
  }
  free_visited_hexes();
  return order;
}
