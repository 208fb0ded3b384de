/*
 * Clears the majors' yearly BRPs granted, and with a non-zero flag also who has granted to whom.
 */
#include "strategy/grants/grant_records.h"

#include "model/state/codes.h"
#include "model/state/nations.h"

void reset_grant_records(int flag) {
  for (int major = FIRST_MAJOR; major <= LAST_MAJOR; ++major) {
    build_set_rec& set = schedule_table[major].sets[0];
    if (flag) set.grants_made = 0;
    set.brps_granted = 0;
  }
}
