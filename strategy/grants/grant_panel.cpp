/*
 * Drives the choosing part of the grant step from clicks on the flag bar. The first click names a
 * grantor, checked for turn, its yearly half-base limit, the USSR and a barred capital. The second
 * click names an allied recipient; for the USSR it also asks for Lend-Lease or the Murmansk
 * convoy. A number dialog then picks the amount within grant_maximum. send_grant either books the
 * grant at once over a safe path between the capitals, or records the escorts needed and moves the
 * shared work record to an escort stage, where map clicks go to grant_escort_click.
 */
#include "strategy/grants/grant_panel.h"

#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/supply_rules.h"
#include "model/rules/capitals.h"
#include "model/rules/control_transfer.h"
#include "model/rules/soviet_cities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/nations.h"
#include "strategy/diplomacy/flag_bar.h"
#include "strategy/grants/escort_fleets.h"
#include "strategy/grants/grant_booking.h"
#include "strategy/grants/grant_rules.h"
#include "strategy/grants/lend_lease_routes.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int PERSIA = 26;
constexpr int PERSIAN_ROUTE_PRICE = 25;
// Before 1942 France and the USA make no grants.
constexpr int FIRST_GRANT_TURN_OF_FRANCE_AND_USA = 12;

void forget_nations(grants_work_rec& work) {
  work.grantor = 0;
  work.recipient = 0;
}

// Enemy ground units next to a capital bar grants from and to it.
bool capital_barred(int nation) {
  int x, y;
  capital_hex(nation, x, y);
  // A negative x from capital_hex is taken as no capital, which bars nothing.
  if (x < 0 || !enemy_ground_adjacent(nation, x, y, 0)) return false;
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, "This grant is barred by the enemy unit(s) adjacent to the Capital of %s",
                nation_names[nation]);
  set_message_line(text);
  return true;
}

void choose_grantor(grants_work_rec& work, int g) {
  // The checks run in order and the first failure shows its message. The yearly limit is half the
  // BRP base: with a base of 90, a grantor that has granted 46 is refused (45 < 46), while one
  // that has granted 45 passes. The USA skips the capital check.
  if ((g == NATION_FRANCE || g == NATION_USA) && turn_number < FIRST_GRANT_TURN_OF_FRANCE_AND_USA)
    show_error_message(52);
  else if (nation_table[g].brp_base / 2 < brps_granted_this_year(g))
    show_error_message(53);
  else if (g == NATION_USSR)
    show_error_message(54);
  else if (g == NATION_USA || !capital_barred(g)) {
    work.grantor = g;
    show_mess_message(33);
  }
}

// The Persian route, once bought, carries Lend-Lease whatever becomes of
// the overland route. False when the grant cannot go on.
bool persian_route_or_overland(int g) {
  // A non-zero persian_route_nation means the route was bought earlier, so it is not offered
  // again.
  if (persian_route_nation != 0) return true;
  if (nation_table[g].brps < PERSIAN_ROUTE_PRICE) return false;
  const char* question = "Do you wish to open the Persian Lend Lease Route for 25 BRPS?";
  if (ask_yes_no(&question, 1)) {
    // Buying costs 25 BRPs, counted as spending, and records g as the route's nation.
    add_brps(g, -PERSIAN_ROUTE_PRICE);
    nation_table[g].brps_spent += PERSIAN_ROUTE_PRICE;
    persian_route_nation = g;
    control_to_occupiers(PERSIA);
    transfer_conquered_nation(PERSIA, g);
    redraw_window(WIN_HEX_INFO);
    return true;
  }
  // If the player declines, the grant goes on only over an open overland route.
  return overland_lend_lease_route_open() != 0;
}

// How a grant to the USSR travels; false when it cannot go at all.
bool choose_soviet_method(grants_work_rec& work, int g) {
  // This is checked before the dialog, so the player is not asked to choose a method when no fleet
  // can carry it.
  if (no_escort_fleet_for(g)) {
    char text[120];
    std::snprintf(text, sizeof text, "No Eligible Sea Escort fleet exists in %s; Lend-Lease Grant aborted",
                  nation_names[g]);
    show_message_box(text);
    return false;
  }
  static const char* const columns[] = {"Lend Lease", "Murmansk Convoy"};
  static const char* const rows[] = {"", "Russian BRP Grant"};
  std::uint8_t choice = 1;
  // choice starts at 1, the Lend Lease column; 2 picks the convoy.
  radio_grid_dialog(2, 1, &choice, columns, rows, "Choose Method of BRP Grant");
  if (choice == 2) {
    work.method = GRANT_MURMANSK;
    if (soviet_hex_linked_east(29, 3) || soviet_hex_linked_east(34, 3)) return true;
    show_message_box("Murmansk Convoy has been Cut-off");
    return false;
  }
  work.method = GRANT_LEND_LEASE;
  return persian_route_or_overland(g);
}

// Made at once when a safe path joins the two capitals; else the grant
// waits for its escorts.
void send_grant(grants_work_rec& work, int g, int r, int n) {
  int gx, gy, rx, ry;
  capital_hex(g, gx, gy);
  capital_hex(r, rx, ry);
  int e = escorts_needed(n);
  // The e escorts are still charged as SRs when the grant goes overland at once, so a 30-BRP grant
  // costs 2 SRs either way.
  if (gx >= 0 && rx >= 0 && safe_path_between(gx, gy, rx, ry, g, g)) {
    make_ordinary_grant(g, r, n);
    sr_left[g] -= e;
    forget_nations(work);
    redraw_window(WIN_HEX_INFO);
    show_mess_message(31);
    return;
  }
  // Without SRs for the escorts the nations are forgotten, but the stage stays at choosing, so
  // another grant can be started.
  if (sr_left[g] < e) {
    show_mess_message(34);
    forget_nations(work);
    return;
  }
  work.escorts_needed = static_cast<std::uint8_t>(e);
  // From here on, map clicks pick escorts. A convoy amount waits in convoy_brps and a Lend-Lease
  // amount waits in lend_lease_amount until an escort or the convoy's Done books it.
  work.stage = work.method == GRANT_MURMANSK ? GRANT_STAGE_MURMANSK : GRANT_STAGE_ESCORT;
  if (work.method == GRANT_MURMANSK) work.convoy_brps += n;
  if (work.method == GRANT_LEND_LEASE) lend_lease_amount += n;
  show_mess_message(e == 1 ? 35 : 36);
}

void choose_amount(grants_work_rec& work, int g, int r) {
  int m = grant_maximum(work, g, r, work.method);
  char title[80], text[80];
  std::snprintf(title, sizeof title, "%s Grants to %s", nation_names[g], nation_names[r]);
  std::snprintf(text, sizeof text, "Select number of BRPS (%d Maximum)", m);
  int n = choose_number(title, text, m);
  grant_amount = n;
  if (n == 0) {
    release_grant();
    return;
  }
  // Lend-Lease caps: with 15 on the way and 10 frozen, a grant of 20 gives 45 > 40 and is refused;
  // any single grant over 20 is refused as well.
  if (work.method == GRANT_LEND_LEASE &&
      (ussr_lend_lease + frozen_lend_lease + n > LEND_LEASE_WAITING_LIMIT || n > LEND_LEASE_GRANT_LIMIT)) {
    show_error_message(56);
    release_grant();
    return;
  }
  send_grant(work, g, r, n);
}

void choose_recipient(grants_work_rec& work, int r) {
  int g = work.grantor;
  if (relation_state(g, r) != REL_ALLIED) {
    work.grantor = 0;
    return;
  }
  // The recipient's mask holds the grantor's bit when it has already granted to this grantor, so
  // no grant may go back.
  if (schedule_table[r].sets[0].grants_made & grant_nation_bit(g)) {
    show_error_message(55);
    work.grantor = 0;
    return;
  }
  // A barred recipient returns without clearing the grantor, so the player can click another
  // recipient. The USA and the USSR skip this check.
  if (r != NATION_USA && r != NATION_USSR && capital_barred(r)) return;
  work.recipient = r;
  // Each new grant must prove again that its first escort is at home.
  first_escort_checked = 0;
  work.method = GRANT_ORDINARY;
  if (r == NATION_USSR && !choose_soviet_method(work, g)) {
    release_grant();
    return;
  }
  choose_amount(work, g, r);
}

}  // namespace

void draw_grant_flag_bar() {
  grants_work_rec* work = grants_work();
  if (!work) return;
  centre_flag_bar(work->flag_count);
  for (int k = 0; k < work->flag_count; k++) draw_flag_slot(work->flag_nations[k], k);
}

void grant_map_click(int x, int y) {
  grants_work_rec* work = grants_work();
  // Flag clicks count only while choosing; a grant waiting for escorts ignores them.
  if (!work || work->stage != GRANT_STAGE_CHOOSE) return;
  grant_amount = 0;
  int slot = flag_bar_slot_at(x, y);
  if (slot == NO_FLAG_SLOT || slot >= work->flag_count) return;
  // A recipient already set means a grant is under way.
  if (work->recipient != 0) {
    show_mess_message(32);
    return;
  }
  int nation = work->flag_nations[slot];
  if (work->grantor == 0)
    choose_grantor(*work, nation);
  else
    choose_recipient(*work, nation);
}
