/*
 * Brings minor countries onto a major's side, and finds the majors that have entered aligned
 * minors. activate_minor_ally copies the major's setup order and relations onto the minor, sets
 * its status, hands its units to the major and announces the change. activate_entered_minor_allies
 * scans the map for each aligned minor and activates it with the entering major it finds.
 */
#include "strategy/diplomacy/minor_allies.h"

#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/unit_control.h"
#include "model/state/units.h"
#include "ui/toolkit/dialogs.h"

namespace {

void announce_activation(int minor, int major) {
  if (current_mode == MODE_SILENT || minor == NATION_POLAND) return;
  char text[80];
  if (nation_table[minor].status == STATUS_MINOR_ALLY)
    std::snprintf(text, sizeof text, "%s is activated as a Minor-Ally of %s", nation_names[minor], nation_names[major]);
  else
    std::snprintf(text, sizeof text, "%s has Intervened in %s", nation_names[major], nation_names[minor]);
  show_message_box(text);
}

}  // namespace

void activate_minor_ally(int minor, int major) {
  nation_rec& m = nation_table[minor];
  nation_rec& j = nation_table[major];
  if (m.status == STATUS_CONQUERED) return;
  m.setup_order = j.setup_order;
  for (int k = 1; k < NATION_COUNT; ++k) {
    // Both directions are copied, so every nation regards the minor as it regards the major, and
    // the minor regards them likewise.
    m.relation[k] = j.relation[k];
    nation_table[k].relation[minor] = j.relation[k];
  }
  switch (minor) {
    // Only these minors become minor allies; any other becomes intervened, and only a minor ally
    // adds its BRP base to the major below.
    case 8: case 10: case 12: case 16: case 17: case 19: case NATION_VICHY: case NATION_FREE_FRENCH:
      m.status = STATUS_MINOR_ALLY;
      break;
    default:
      m.status = STATUS_INTERVENED;
      break;
  }
  m.occupier = static_cast<std::uint8_t>(major);
  set_units_controller(minor, major);
  make_allies(minor, major);
  if (m.status == STATUS_MINOR_ALLY) {
    j.brps = static_cast<std::int16_t>(j.brps + m.brp_base);
    m.activating_major = static_cast<std::uint8_t>(major);
  }
  announce_activation(minor, major);
}

bool minor_may_activate(int nation) {
  return at_war_both_ways(NATION_GERMANY, NATION_USSR) || !at_war_both_ways(nation, NATION_USSR);
}

namespace {

// The major of the minor's side that entered its territory: the controller
// of the first unit there that belongs to such a major, or of the hex such
// a unit stands in.
int entering_major(int minor, int side_order) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != minor) continue;
      int holder = hex_controller(h);
      // A unit of a major of the minor's side is returned at once; otherwise the hex's controller,
      // if on that side, is returned once any unit other than a bridgehead or air base stands
      // there.
      bool held = holder < NATION_COUNT && nation_table[holder].setup_order == side_order;
      for (const stack_rec* u = h.units; u; u = u->next) {
        if (u->kind == KIND_BRIDGEHEAD || u->kind == KIND_AIR_BASE) continue;
        bool own = u->controller < NATION_COUNT && nation_table[u->controller].setup_order == side_order;
        if (own) return u->controller;
        if (held) return holder;
      }
    }
  return 0;
}

}  // namespace

void activate_entered_minor_allies() {
  // Nations from 7 on are scanned and only Allied or Axis minors are considered; the first
  // entering major in column-then-row order activates each.
  for (int minor = 7; minor < NATION_COUNT; ++minor) {
    if (minor == NATION_POLAND) continue;
    int order = nation_table[minor].setup_order;
    if (order != ORDER_ALLIED_MINOR && order != ORDER_AXIS_MINOR) continue;
    int major = entering_major(minor, order == ORDER_ALLIED_MINOR ? ORDER_ALLIED_MAJOR : ORDER_AXIS_MAJOR);
    if (major) activate_minor_ally(minor, major);
  }
}
