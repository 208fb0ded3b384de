/*
 * Opens and closes the grant step and owns its four globals. start_grant_phase sets the mode and
 * the work buffer, puts the phasing side's majors that have partners on the flag bar, delivers
 * Allied Lend-Lease, and ends the step at once when there are fewer than two flags.
 * grant_step_done answers Done. It books a convoy grant whose escorts have all reached the box, or
 * offers to abort a half-chosen grant, or else ends the step: it releases any waiting grant,
 * resolves the convoy, sends the box fleets home and hands over to redeployment.
 */
#include "strategy/grants/grants.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/grants/grant_booking.h"
#include "strategy/grants/grant_rules.h"
#include "strategy/grants/lend_lease_routes.h"
#include "strategy/grants/murmansk_convoy.h"
#include "strategy/redeployment/redeployment.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

int grant_amount = 0;
int lend_lease_amount = 0;
int first_escort_checked = 0;
int murmansk_convoy_pending = 0;

namespace {

void offer_grantors(grants_work_rec& work) {
  static const int axis[] = {NATION_GERMANY, NATION_ITALY};
  static const int allies[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
  const bool axis_phasing = phasing_side == SIDE_AXIS;
  const int order = axis_phasing ? ORDER_AXIS_MAJOR : ORDER_ALLIED_MAJOR;
  auto offer = [&](int n) {
    // A major gets a flag only when its setup order matches the phasing side and it is allied to
    // some major of that side.
    if (nation_table[n].setup_order == order && has_grant_partner(n)) work.flag_nations[work.flag_count++] = n;
  };
  if (axis_phasing)
    for (int n : axis) offer(n);
  else
    for (int n : allies) offer(n);
}

// A convoy grant whose fleets are all in the box is paid for and sails
// with the others when the step ends.
void book_convoy_grant(grants_work_rec& work) {
  const char* title_format = "%d ASW factors currently in Murmansk";
  char title[80], text[80];
  std::snprintf(title, sizeof title, title_format, murmansk_asw);
  std::snprintf(text, sizeof text, "Move up to %d ASW factors to Murmansk", sw_asw);
  // The player may move any number of the sw_asw factors to Murmansk, up to all of them.
  int k = choose_number(title, text, sw_asw);
  sw_asw -= k;
  murmansk_asw += k;
  // Paying here books the grant; murmansk_convoy_pending makes end_grant_step resolve the convoy.
  pay_grant(work.grantor, NATION_USSR, grant_amount);
  redraw_window(WIN_HEX_INFO);
  murmansk_convoy_pending = 1;
  grant_amount = 0;  // booked: it stays in the convoy
  release_grant();
}

// The escorts come home from the convoy box, their work done for the turn.
void send_convoy_fleets_home() {
  while (stack_rec* fleet = hex_at(CONVOY_BOX_X, CONVOY_BOX_Y).units) {
    // Each fleet is marked used before it leaves. A fleet whose origin is off the grid ends the
    // loop, and it stays in the box with any fleets under it.
    fleet->used = USE_ESCORTING;
    if (!hex_in_grid(fleet->origin_x, fleet->origin_y)) break;
    move_top_unit(CONVOY_BOX_X, CONVOY_BOX_Y, fleet->origin_x, fleet->origin_y);
  }
}

void end_grant_step(grants_work_rec& work) {
  // A grant still waiting for its escorts is given up.
  if (work.grantor != 0) release_grant();
  if (murmansk_convoy_pending) murmansk_convoy_resolve();
  murmansk_convoy_pending = 0;
  send_convoy_fleets_home();
  // The work buffer is given up only after release_grant and the convoy, which read it, have
  // finished.
  set_work_buffer(WORKBUF_NONE);
  start_redeployment();
}

}  // namespace

void start_grant_phase() {
  set_mode(0, SUB_BUILD_GRANTS);
  if (phasing_side == SIDE_ALLIES && overland_lend_lease_route_open())
    show_message_box("The Overland Lend Lease route is open");
  if (!set_work_buffer(WORKBUF_GRANTS)) fatal_error(53);
  grant_amount = lend_lease_amount = first_escort_checked = murmansk_convoy_pending = 0;
  grants_work_rec& work = *grants_work();
  offer_grantors(work);
  if (phasing_side != SIDE_AXIS) deliver_lend_lease();
  redraw_window(WIN_HEX_INFO);
  // With fewer than two flags the step ends at once through grant_step_done.
  if (work.flag_count > 1) {
    play_sound("cash.raw");
    show_mess_message(31);
  } else {
    grant_step_done();
  }
}

void grant_step_done() {
  grants_work_rec* work = grants_work();
  if (!work) return;
  // Done in the convoy stage, with no escorts left to choose, books the convoy grant and keeps the
  // step open.
  if (work->stage == GRANT_STAGE_MURMANSK && work->escorts_needed == 0) {
    book_convoy_grant(*work);
    return;
  }
  // A grantor chosen while still at the choosing stage means a grant is half-chosen; Done only
  // offers to abort it.
  if (work->stage == GRANT_STAGE_CHOOSE && work->grantor != 0) {
    const char* question = "Do you wish to abort the grant";
    if (ask_yes_no(&question, 1)) {
      release_grant();
      redraw_window(WIN_HEX_INFO);
    }
    return;
  }
  end_grant_step(*work);
}
