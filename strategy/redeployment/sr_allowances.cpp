/*
 * Keeps each major's remaining strategic redeployments in sr_left against SR_ALLOWANCE: reset,
 * spend, refund and read. It also names the major that pays for a unit's SR and counts the US
 * units already out of the US Box. Other code reads these counts as follows: charge_sr and
 * abort_sr spend and refund through them, and the SR step takes us_sr_left through
 * note_us_srs_spent.
 */
#include "strategy/redeployment/sr_allowances.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

int us_sr_left = 0;
int ai_sr_mode = 0;

namespace {

bool is_major(int n) { return n >= FIRST_MAJOR && n <= LAST_MAJOR; }

}  // namespace

void reset_sr_allowances() {
  // Only majors FIRST_MAJOR to LAST_MAJOR are reset; other entries are left as they are.
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; ++n) sr_left[n] = SR_ALLOWANCE[n];
}

// A negative count reads as 0, just like a non-major.
int sr_left_of(int nation) { return is_major(nation) && sr_left[nation] > 0 ? sr_left[nation] : 0; }

bool spend_srs(int nation, int n) {
  // With 1 left and n of 2 the call fails and sr_left is unchanged.
  if (sr_left_of(nation) < n) return false;
  sr_left[nation] -= n;
  return true;
}

void refund_sr(int nation) {
  // The refund stops at the allowance; an entry already at its allowance stays there.
  if (is_major(nation) && sr_left[nation] < SR_ALLOWANCE[nation]) ++sr_left[nation];
}

// Checks in order: a Vichy unit is paid by Germany, then a major controller pays itself. A minor
// controller passes to its activating_major, which is stamped by the yearly base calculation, and
// then to its occupier. An out-of-range controller or a missing nation_table gives 0.
int sr_paying_major(const stack_rec* unit) {
  if (!unit) return 0;
  if (unit->nationality == NATION_VICHY) return NATION_GERMANY;
  int c = unit->controller;
  if (is_major(c)) return c;
  if (c <= 0 || c >= NATION_COUNT || !nation_table) return 0;
  const nation_rec& n = nation_table[c];
  if (is_major(n.activating_major)) return n.activating_major;
  return is_major(n.occupier) ? n.occupier : 0;
}

// The USA's allowance is ten, so the SRs it has spent are ten less what it
// has left (nine less would miss one).
void note_us_srs_spent() { us_sr_left = SR_ALLOWANCE[NATION_USA] - sr_left_of(NATION_USA); }

int us_units_deployed() {
  int count = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (hex_in_grid(u->origin_x, u->origin_y) && hex_in_us_box(u->origin_x, u->origin_y) && !hex_in_us_box(x, y))
          ++count;
  // The spent SRs are added only while the USA has a nonzero lend_lease_pending.
  if (nation_table && nation_table[NATION_USA].lend_lease_pending != 0) count += us_sr_left;
  return count;
}
