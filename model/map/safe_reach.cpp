#include "model/map/safe_reach.h"

#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/state/hex_bitset.h"
#include "model/state/idle.h"

namespace {

// The hexes a safe path of the nation reaches from (x, y). A step is
// refused as in the path search: across a hexside that is neither land nor
// a crossing, into a hex a safe path may not enter, or out of an enemy
// armour zone of control (from any hex but the start). Which hexes a search
// reaches does not hang on the order it takes them in, so the sweep's are
// those of every search from the start, whatever its goal.
struct safe_sweep {
  int x, y, nation;
  bool start_in_zoc;
  hex_bitset reached;
};

int scopes_standing = 0;
std::vector<safe_sweep> sweeps;

void sweep_from(safe_sweep& s) {
  idle_tick();
  clear_hex_bitset(s.reached);
  s.start_in_zoc = path_enemy_armor_zoc(s.nation, s.x, s.y);
  mark_hex_bit(s.reached, s.x, s.y);
  std::vector<int> open{s.x * 256 + s.y};
  while (!open.empty()) {
    const int px = open.back() / 256, py = open.back() % 256;
    open.pop_back();
    const bool start = px == s.x && py == s.y;
    if (!start && path_enemy_armor_zoc(s.nation, px, py)) continue;
    for (int d = 1; d <= 6; ++d) {
      int nx = px, ny = py;
      hex_neighbour(nx, ny, d);
      if (hex_bit_set(s.reached, nx, ny) || !hexside_passable(px, py, d, true) ||
          !path_hex_enterable(nx, ny, s.nation, s.nation, PATH_SAFE))
        continue;
      mark_hex_bit(s.reached, nx, ny);
      open.push_back(nx * 256 + ny);
    }
  }
}

const safe_sweep& sweep_of(int x, int y, int nation) {
  for (const safe_sweep& s : sweeps)
    if (s.x == x && s.y == y && s.nation == nation) return s;
  sweeps.push_back({x, y, nation, false, {}});
  sweep_from(sweeps.back());
  return sweeps.back();
}

}  // namespace

safe_reach_scope::safe_reach_scope() { ++scopes_standing; }

safe_reach_scope::~safe_reach_scope() {
  if (--scopes_standing == 0) sweeps.clear();
}

void forget_safe_reach() { sweeps.clear(); }

bool safe_path_from(int x1, int y1, int x2, int y2, int nation, int nationality) {
  if (scopes_standing == 0 || !path_hex_on_map(x1, y1)) return safe_path_between(x1, y1, x2, y2, nation, nationality);
  if (!path_hex_enterable(x2, y2, nation, nation, PATH_SAFE)) return false;
  if (x1 == x2 && y1 == y2) return true;
  const safe_sweep& s = sweep_of(x1, y1, nation);
  // A step out of the start's zone straight into the goal is refused when
  // enemy armour flanks it; the search itself says whether another way leads there.
  if (s.start_in_zoc && path_hex_direction(x1, y1, x2, y2) != 0) return safe_path_between(x1, y1, x2, y2, nation, nationality);
  return hex_bit_set(s.reached, x2, y2);
}
