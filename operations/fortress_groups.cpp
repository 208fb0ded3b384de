/*
 * Sets the landform of two fixed hex groups: group A can only be cleared, group B fortified or
 * cleared, and each call rewrites every hex of its group.
 */
#include "operations/fortress_groups.h"

#include "model/codes.h"
#include "model/hex_map.h"

namespace {

struct hex_point {
  int x, y;
};
constexpr hex_point group_a[] = {{15, 15}, {16, 16}, {16, 15}};
constexpr hex_point group_b[] = {{17, 12}, {16, 13}, {17, 14}, {17, 15}};

template <std::size_t N>
void set_landform(const hex_point (&group)[N], std::uint32_t landform) {
  for (const hex_point& p : group) set_hex_landform(hex_at(p.x, p.y), landform);
}

}  // namespace

void clear_fortress_group_a() { set_landform(group_a, LAND_CLEAR); }
void fortify_group_b() { set_landform(group_b, LAND_FORTRESS); }
void clear_fortress_group_b() { set_landform(group_b, LAND_CLEAR); }
