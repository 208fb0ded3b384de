// The escorts of grants by sea: the fleets that carry an ordinary grant or
// a Lend-Lease grant, and the fleets that gather in the convoy box for the
// Murmansk convoy.
#include <cstdint>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/sea_gates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "strategy/grants/grant_booking.h"
#include "strategy/grants/grant_rules.h"
#include "strategy/grants/grants.h"
#include "strategy/grants/murmansk_convoy.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int MALTA_X = 19, MALTA_Y = 32;

// A fleet's SR is its own nation's; a fleet of a minor or of the Free
// French has no allowance of its own and draws on the grantor's.
void charge_fleet_sr(const stack_rec& fleet, int grantor) {
  int n = fleet.nationality;
  sr_left[n >= FIRST_MAJOR && n <= LAST_MAJOR ? n : grantor]--;
}

void send_to_convoy_box(int x, int y, int grantor) {
  stack_rec* fleet = hex_at(x, y).units;
  fleet->origin_x = static_cast<std::uint8_t>(x);
  fleet->origin_y = static_cast<std::uint8_t>(y);
  charge_fleet_sr(*fleet, grantor);
  move_top_unit(x, y, CONVOY_BOX_X, CONVOY_BOX_Y);
}

// Fleets beyond the escorts join the convoy from the Atlantic.
void add_convoy_fleet(int x, int y, int grantor) {
  const hex_rec& h = hex_at(x, y);
  bool western = (hex_water_fronts(h) & FRONT_WEST) != 0 || hex_owner(h) == NATION_USA;
  if (!h.units || h.units->kind != KIND_NAVAL || !western) {
    show_mess_message(37);
    return;
  }
  send_to_convoy_box(x, y, grantor);
  show_mess_message(38);
}

// The first escort must be the grantor's own fleet in its own waters.
bool first_escort_at_home(int x, int y, int g) {
  const hex_rec& h = hex_at(x, y);
  bool own = h.units && h.units->controller == g && hex_owner(h) == g && (g != NATION_USA || hex_in_us_box(x, y));
  if (!own) {
    show_error_message(g == NATION_USA ? 58 : 59);
    return false;
  }
  if (g == NATION_BRITAIN && ((x == GIBRALTAR_X && y == GIBRALTAR_Y) || (x == MALTA_X && y == MALTA_Y))) {
    show_error_message(59);
    return false;
  }
  first_escort_checked = 1;
  return true;
}

bool player_aborts(const char* question) {
  if (!ask_yes_no(&question, 1)) return false;
  release_grant();
  return true;
}

// An unused 9-factor fleet on top of the hex.
bool fit_escort(const stack_rec* top) {
  if (!top) {
    player_aborts("You must choose a 9 factor fleet. Abort grant?");
    return false;
  }
  if (top->kind == KIND_NAVAL && top->used == USE_NONE && top->type && top->type->naval_factors == ESCORT_FACTORS)
    return true;
  bool used = top->used != USE_NONE;
  if (!player_aborts(used ? "This fleet has already been used. Abort grant?"
                          : "Only a 9 factor fleet may be used. Abort grant?"))
    show_error_message(60);
  return false;
}

void book_lend_lease(grants_work_rec& work, stack_rec& fleet, int x, int y) {
  int g = work.grantor;
  int a = lend_lease_amount;
  ussr_lend_lease += a;
  // A second grant before delivery adds to what the grantor has on the way.
  nation_table[g].lend_lease_pending += a;
  pay_grant(g, NATION_USSR, a);
  lend_lease_amount = 0;
  sr_left[g]--;
  fleet.used = USE_ESCORTING;
  redraw_hex(x, y);
  release_grant();
  redraw_hex(0, 5);
  redraw_window(WIN_HEX_INFO);
}

void add_convoy_escort(grants_work_rec& work, int x, int y) {
  work.escorts_needed--;
  send_to_convoy_box(x, y, work.grantor);
  show_mess_message(work.escorts_needed ? 39 : 38);
}

void escort_ordinary_grant(grants_work_rec& work, stack_rec& fleet, int x, int y) {
  if (!(hex_at(x, y).terrain_word & HEX_PORT) && !hex_in_us_box(x, y)) {
    show_error_message(61);
    return;
  }
  fleet.used = USE_ESCORTING;
  fleet.outline = 0;
  redraw_hex(x, y);
  sr_left[work.grantor]--;
  if (work.escorts_needed == 2) {
    work.escorts_needed = 1;
    work.held_escort = &fleet;
    show_mess_message(39);
    return;
  }
  if (grant_amount != 0) make_ordinary_grant(work.grantor, work.recipient, grant_amount);
  redraw_hex(0, 5);
  release_grant();
  redraw_window(WIN_HEX_INFO);
}

}  // namespace

void grant_escort_click(int x, int y) {
  grants_work_rec* work = grants_work();
  if (!work || work->stage == GRANT_STAGE_CHOOSE || !hex_in_grid(x, y)) return;
  if (hex_controller(hex_at(x, y)) == 0) return;
  int g = work->grantor;
  if (!hex_friendly_to_nation(g, x, y)) {
    show_error_message(57);
    return;
  }
  if (work->stage == GRANT_STAGE_MURMANSK && work->escorts_needed == 0) {
    add_convoy_fleet(x, y, g);
    return;
  }
  if (!first_escort_checked && !first_escort_at_home(x, y, g)) return;
  stack_rec* top = hex_at(x, y).units;
  if (!fit_escort(top)) return;
  if (work->recipient == NATION_USSR && work->stage == GRANT_STAGE_ESCORT)
    book_lend_lease(*work, *top, x, y);
  else if (work->recipient == NATION_USSR)
    add_convoy_escort(*work, x, y);
  else
    escort_ordinary_grant(*work, *top, x, y);
}
