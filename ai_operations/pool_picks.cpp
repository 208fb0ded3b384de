#include "ai_operations/pool_picks.h"

#include "model/codes.h"
#include "model/nations.h"
#include "model/units.h"
#include "model/work_buffer.h"

int handled_nation() {
  const setup_work_rec* work = setup_work();
  return work ? work->nation : 0;
}

int pool_slot_is_air(int nation, int slot) {
  if (!nation_table || nation <= 0 || nation >= NATION_COUNT || slot < 0 || slot >= POOL_SLOT_COUNT) return 0;
  const stack_rec* head = nation_table[nation].pool[slot];
  return head && head->kind == KIND_AIR ? 1 : 0;
}

// not built yet: the set-up panel's air chooser and the panel's columns; the
// pick chooses nothing and a slot's column is its number.
void select_pool_slot_factors(int, int) {}
void pool_slot_screen_pos(int, int slot, int* x, int* y) {
  *x = 225 + 50 * slot;
  *y = 395;
}
