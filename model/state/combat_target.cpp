/*
 * Reads the target hex out of the combat record; x and y stay untouched when false.
 */
#include "model/state/combat_target.h"

#include "model/state/codes.h"
#include "model/state/combat_record.h"

bool current_combat_target(int& x, int& y) {
  const combat_rec* c = combat_record();
  if (!c || c->target_x == NO_HEX) return false;
  x = c->target_x;
  y = c->target_y;
  return true;
}
