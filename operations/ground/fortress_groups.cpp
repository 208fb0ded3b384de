/*
 * Switches fixed groups of hexes between fortress and clear landform, and levels a fortress when
 * its hex is captured. Each group is a constant table of coordinates walked by one template
 * helper. level_captured_fortress changes only fortress and island-fort hexes, and it marks a lost
 * fortress in the hex snapshot.
 */
#include "operations/ground/fortress_groups.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"

namespace {

struct hex_point {
  int x, y;
};
constexpr hex_point group_a[] = {{15, 15}, {16, 16}, {16, 15}};
constexpr hex_point group_b[] = {{17, 12}, {16, 13}, {17, 14}, {17, 15}};

// N is deduced from the array, so a point added to a group table needs no other change.
template <std::size_t N>
void set_landform(const hex_point (&group)[N], std::uint32_t landform) {
  for (const hex_point& p : group) set_hex_landform(hex_at(p.x, p.y), landform);
}

}  // namespace

void clear_fortress_group_a() { set_landform(group_a, LAND_CLEAR); }
void fortify_group_b() { set_landform(group_b, LAND_FORTRESS); }
void clear_fortress_group_b() { set_landform(group_b, LAND_CLEAR); }

void level_captured_fortress(int x, int y) {
  if (!hex_in_grid(x, y) || (x == 19 && y == 32) || (x == 4 && y == 26)) return;
  hex_rec& h = hex_at(x, y);
  if (hex_landform(h) == LAND_FORTRESS) {
    set_hex_landform(h, LAND_CLEAR);
    // The snapshot bits under HEX_SNAPSHOT_MASK are kept and HEX_FORTRESS_LOST is written into the
    // field at HEX_FORTRESS_STATE_SHIFT; the cast narrows the result back to the byte field.
    h.snapshot = static_cast<std::uint8_t>((h.snapshot & HEX_SNAPSHOT_MASK) | (HEX_FORTRESS_LOST << HEX_FORTRESS_STATE_SHIFT));
  } else if (hex_landform(h) == LAND_ISLAND_FORT) {
    set_hex_landform(h, LAND_ISLAND);
  } else {
    return;
  }
  // Reached only after a fortress or island fort was levelled, because every other landform
  // returns above.
  if (x == 32 && y == 21) sevastopol_fortress = 0;
}
