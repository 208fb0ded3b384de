/*
 * Keeps Sevastopol's landform in step with its link to Soviet supply while the sevastopol_fortress
 * rule is on. The city counts as linked only while it is Soviet held and either a safe path
 * reaches the eastern edge or one of four Soviet ports has a supply path.
 */
#include "strategy/supply/sevastopol_fortress.h"

#include "model/map/map_view_calls.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "ui/toolkit/dialogs.h"

namespace {

constexpr int SEVASTOPOL_X = 32;
constexpr int SEVASTOPOL_Y = 21;

// The eastern map edge: x alternates 50 and 49 down the rows.
bool safe_path_to_eastern_edge() {
  // Rows 0 to 25: even rows end at x 50, odd rows at 49.
  for (int y = 0; y < 26; ++y)
    if (safe_path_between(SEVASTOPOL_X, SEVASTOPOL_Y, y % 2 ? 49 : 50, y, NATION_USSR, NATION_USSR)) return true;
  return false;
}

// The Crimean and Black Sea ports that can feed the fortress by sea.
bool supplied_port_link() {
  static const int ports[4][2] = {{38, 23}, {30, 19}, {30, 22}, {29, 25}};
  for (const auto& p : ports)
    if (hex_controller(hex_at(p[0], p[1])) == NATION_USSR &&
        hex_has_supply_path(p[0], p[1], NATION_USSR, NATION_USSR))
      return true;
  return false;
}

bool sevastopol_linked() {
  if (hex_controller(hex_at(SEVASTOPOL_X, SEVASTOPOL_Y)) != NATION_USSR) return false;
  return safe_path_to_eastern_edge() || supplied_port_link();
}

}  // namespace

void check_sevastopol_fortress() {
  if (!sevastopol_fortress) return;
  hex_rec& h = hex_at(SEVASTOPOL_X, SEVASTOPOL_Y);
  bool fortress = hex_landform(h) == LAND_FORTRESS;
  bool linked = sevastopol_linked();
  // Nothing changes and no notice shows unless the two disagree; a lost fortress becomes clear
  // terrain.
  if (fortress == linked) return;
  set_hex_landform(h, linked ? LAND_FORTRESS : LAND_CLEAR);
  show_message_box(linked ? "Sevastopol has regained its fortress status." : "Sevastopol has lost its fortress status.");
  map_view.redraw_hex(SEVASTOPOL_X, SEVASTOPOL_Y);
}
