/*
 * Scans the nation's force-pool slots in order for the first whose head counter is a fleet of
 * exactly the wanted factors.
 */
#include "operations/pool_slots.h"

#include "model/codes.h"
#include "model/factor_sums.h"
#include "model/nations.h"
#include "model/units.h"

int pool_naval_slot(int nation, int factors) {
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
    const stack_rec* head = nation_table[nation].pool[slot];
    if (head && head->kind == KIND_NAVAL && unit_factors(head) == factors) return slot;
  }
  return NO_MATCHING_SLOT;
}
