/*
 * Moves the BRPs of grants and resets the shared grant state. pay_grant debits the grantor and
 * records the amount in the step's pair totals, its yearly granted total and its spending.
 * make_ordinary_grant adds the recipient's credit and the grantor's bit. release_grant undoes an
 * unfinished grant and returns the work record and the globals to the choosing stage.
 */
#include "strategy/grants/grant_booking.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/grants/grant_rules.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

void pay_grant(int grantor, int recipient, int n) {
  grants_work_rec* work = grants_work();
  int pair = grant_pair_index(grantor, recipient);
  // Pairs across the sides have no slot, and without the work buffer there is nothing to record,
  // but the yearly total and the treasury are charged anyway.
  if (work && pair != NO_GRANT_PAIR) work->pair_amounts[pair] += n;
  schedule_table[grantor].sets[0].brps_granted += n;
  add_brps(grantor, -n);
  nation_table[grantor].brps_spent += n;
}

void make_ordinary_grant(int grantor, int recipient, int n) {
  pay_grant(grantor, recipient, n);
  add_brps(recipient, n);
  schedule_table[grantor].sets[0].grants_made |= static_cast<std::uint8_t>(grant_nation_bit(recipient));
}

void release_grant() {
  grants_work_rec* work = grants_work();
  if (!work) return;
  if (work->held_escort) {
    work->held_escort->used = USE_NONE;
    // The held escort took an SR when it was chosen, so freeing it gives that SR back to the
    // grantor.
    sr_left[work->grantor]++;
  }
  // A convoy grant still gathering its fleets was never booked.
  if (work->stage == GRANT_STAGE_MURMANSK) work->convoy_brps -= grant_amount;
  lend_lease_amount = 0;
  grant_amount = 0;
  work->held_escort = nullptr;
  work->grantor = 0;
  work->recipient = 0;
  work->stage = GRANT_STAGE_CHOOSE;
  work->escorts_needed = 0;
  work->method = GRANT_ORDINARY;
  show_mess_message(31);
}
