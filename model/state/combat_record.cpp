/*
 * Keeps the combat record behind the combat pointer of the movement work record.
 */
#include "model/state/combat_record.h"

#include <new>

#include "model/files/fatal_errors.h"
#include "model/state/movement_work.h"

combat_rec* combat_record() {
  movement_work_rec* work = movement_work();
  return work ? work->combat : nullptr;
}

combat_rec* alloc_combat_record() {
  movement_work_rec* work = alloc_movement_work();
  delete work->combat;
  // nothrow turns a failed allocation into fatal 38 rather than an exception.
  work->combat = new (std::nothrow) combat_rec();
  if (!work->combat) fatal_error(38);
  return work->combat;
}

void free_combat_record() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  delete work->combat;
  work->combat = nullptr;
}
