/*
 * Keeps the Lend-Lease amounts in two globals, ussr_lend_lease for BRPs on the way and
 * frozen_lend_lease for BRPs held up, and each grantor's pending share in its nation record. When
 * the route is open, deliver_lend_lease pays both amounts to the USSR and charges one SR to each
 * grantor with a pending share; otherwise it moves the amount on the way into frozen.
 * recall_lend_lease refunds the pending shares instead.
 */
#include "strategy/grants/lend_lease_routes.h"

#include <cstdio>

#include "model/map/supply_rules.h"
#include "model/rules/lend_lease_route.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

struct hex_point {
  int x, y;
};

constexpr hex_point overland_route[] = {{41, 26}, {40, 25}, {40, 24}, {39, 24}};
constexpr int grantors[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};

// The two hexes whose pictures show the amounts on the way and frozen.
void redraw_amounts() {
  redraw_hex(0, 5);
  redraw_hex(2, 5);
}

}  // namespace

void deliver_lend_lease() {
  int open = lend_lease_route_status();
  // The route status is read first, but nothing is done unless the USSR is an Allied major.
  if (nation_table[NATION_USSR].setup_order != ORDER_ALLIED_MAJOR) return;
  char text[80];
  if (open) {
    int amount = ussr_lend_lease + frozen_lend_lease;
    add_brps(NATION_USSR, amount);
    if (amount > 0) {
      std::snprintf(text, sizeof text, "Russia receives %d BRPS from Lend Lease", amount);
      show_message_box(text);
    }
    charge_lend_lease_srs();
    ussr_lend_lease = 0;
    frozen_lend_lease = 0;
  } else {
    // Frozen amounts add up over turns: 10 frozen plus 15 on the way leave 25 frozen.
    frozen_lend_lease += ussr_lend_lease;
    ussr_lend_lease = 0;
    if (frozen_lend_lease != 0) show_message_box("Axis has cut off lend lease route, BRPs are frozen");
  }
  redraw_amounts();
}

void charge_lend_lease_srs() {
  for (int g : grantors) {
    nation_rec& n = nation_table[g];
    if (n.lend_lease_pending == 0) continue;
    sr_left[g]--;
    n.lend_lease_pending = 0;
  }
}

void recall_lend_lease() {
  for (int g : grantors) {
    nation_rec& n = nation_table[g];
    if (n.lend_lease_pending == 0) continue;
    // Each grantor gets back only its own pending share, and then both totals are set to zero.
    add_brps(g, n.lend_lease_pending);
    n.lend_lease_pending = 0;
  }
  ussr_lend_lease = 0;
  redraw_amounts();
  frozen_lend_lease = 0;
}

int overland_lend_lease_route_open() {
  for (const hex_point& p : overland_route)
    if (hex_has_supply_path(p.x, p.y, NATION_USSR, NATION_USSR) && allied_sea_link_to(p.x, p.y)) return 1;
  return 0;
}

int allied_sea_link_to(int x, int y) {
  constexpr std::uint32_t MED_FRONT = static_cast<std::uint32_t>(FRONT_MED) << HEX_WATER_FRONT_SHIFT;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      const hex_rec& h = hex_at(hx, hy);
      // A start hex must be owned by an Allied major, have landform bit 4 and face the
      // Mediterranean; a safe path from any such hex, for its controller, makes the link.
      if (!allied_major(hex_owner(h)) || !(hex_landform(h) & 4) || !(h.owner_word & MED_FRONT)) continue;
      int c = hex_controller(h);
      if (safe_path_between(hx, hy, x, y, c, c)) return 1;
    }
  return 0;
}
