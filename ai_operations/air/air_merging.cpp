/*
 * Puts the phasing side's 1-factor air counters back together hex by hex. Small units of one
 * nationality that share the first small unit's goal and its used value are replaced by a single
 * counter drawn from the force pool. can_merge_air_units rotates the stack until such a pair lies
 * after the first small unit met. merge_air_units then takes the pool counter, copies that unit's
 * state onto it, and eliminates the matching units until their factors are spent. Each merge adds
 * one to air_merges_made.
 */
#include "ai_operations/air/air_merging.h"

#include "ai_operations/combat/attack_reach.h"
#include "model/map/hex_geometry.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/ground/reorganisation_frame.h"
#include "operations/ground/unit_reorganisation.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"

int air_merges_made = 0;

namespace {

// Air counters come in 5, 3, 2 and 1 factors.
constexpr int LARGEST_AIR = 5;
// A count of 4 becomes 3, leaving the fourth unit for the next pass. Six small units are capped at
// 5.
constexpr int MISSING_AIR_SIZE = 4;

bool small_air(const stack_rec* u, int nationality) {
  return u->kind == KIND_AIR && u->nationality == nationality && unit_factors(u) == 1;
}

bool where_air_merges(int x, int y) { return hex_on_map(x, y) || hex_in_us_box(x, y); }

// The first small unit met fixes the goal and the use the others must share.
struct merge_key {
  bool set = false;
  int goal = 0;
  int used = 0;
  bool any_goal = false;  // the US Box takes whatever goals
  // In the US Box any goal fits, but the used value must still be the same.
  bool fits(const stack_rec* u) const {
    return (any_goal || goals_match(u, goal)) && u->used == used;
  }
  void take(const stack_rec* u) {
    set = true;
    goal = Get_Current_Goal(u);
    used = u->used;
  }
};

bool pair_from_top(int nationality, int x, int y) {
  merge_key key;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (!small_air(u, nationality)) continue;
    if (!key.set)
      key.take(u);
    else if (key.fits(u))
      return true;
  }
  return false;
}

void show_hex_hidden(int x, int y) {
  gfx_show_mouse(0);
  show_hex(x, y);
  gfx_show_mouse(1);
}

void redraw_hex_hidden(int x, int y) {
  gfx_show_mouse(0);
  redraw_hex(x, y);
  gfx_show_mouse(1);
}

}  // namespace

int Get_Current_Goal(const stack_rec* unit) {
  if (debug_mode) set_message_line("Get_Current_Goal");
  return phasing_side == SIDE_ALLIES ? unit->allied_goal : unit->axis_goal;
}

bool can_merge_air_units(int nationality, int x, int y) {
  if (!where_air_merges(x, y)) return false;
  // Each unit gets its turn at the top, so that any pair is found; when
  // none is, the stack is back in its old order.
  for (int turns = count_units_in_hex(x, y); turns > 0; --turns) {
    if (pair_from_top(nationality, x, y)) return true;
    // The turns equal the units in the hex, so a full round of rotations brings the stack back to
    // its first order.
    rotate_stack(x, y);
  }
  return false;
}

int mergeable_air_factors(int nationality, int x, int y) {
  if (!where_air_merges(x, y)) return 0;
  merge_key key;
  key.any_goal = hex_in_us_box(x, y);
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (!small_air(u, nationality)) continue;
    if (!key.set) {
      key.take(u);
      ++count;
    } else if (key.fits(u)) {
      ++count;
    }
  }
  return count;
}

// A merge needs at least 2 units and an exact pool counter of that size. The new counter goes on
// top of the stack, so the walk starts just below it.
bool merge_air_units(int nationality, int x, int y) {
  int c = mergeable_air_factors(nationality, x, y);
  if (c > LARGEST_AIR) c = LARGEST_AIR;
  if (c == MISSING_AIR_SIZE) c = MISSING_AIR_SIZE - 1;
  if (c < 2) return false;
  const int slot = pool_air_slot(nationality, c);
  if (slot == NO_EXACT_POOL_SLOT) return false;
  stack_rec*& stack = hex_at(x, y).units;
  stack_rec* merged = take_pool_head(nationality, slot);
  push_unit(stack, merged);
  merge_key key;
  key.any_goal = hex_in_us_box(x, y);
  for (stack_rec* u = merged->next; u && c > 0;) {
    // The next unit is read before elimination, because eliminate_unit unlinks `u` from the stack.
    stack_rec* next = u->next;
    const bool first = small_air(u, nationality) && !key.set;
    if (first) {
      key.take(u);
      copy_unit_state(u, merged);
    }
    if (first || (key.set && small_air(u, nationality) && key.fits(u))) {
      c -= unit_factors(u);
      eliminate_unit(stack, u);
      show_hex_hidden(x, y);
    }
    u = next;
  }
  redraw_hex_hidden(x, y);
  ++air_merges_made;
  return true;
}

void merge_all_air_units(int nationality, int x, int y) {
  // A pool out of counters of the size leaves the pair as it is.
  while (can_merge_air_units(nationality, x, y) && merge_air_units(nationality, x, y)) {
  }
}

// Every nation code from the first to the last major of the phasing side is tried, skipping the
// conquered ones. Hexes without air are passed over.
void ai_merge_air_units() {
  const int first = phasing_side == SIDE_AXIS ? NATION_GERMANY : NATION_FRANCE;
  const int last = phasing_side == SIDE_AXIS ? NATION_ITALY : NATION_USSR;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      bool air = false;
      for (const stack_rec* u = hex_at(x, y).units; u && !air; u = u->next) air = u->kind == KIND_AIR;
      if (!air) continue;
      for (int major = first; major <= last; ++major) {
        if (!nation_conquered(major)) merge_all_air_units(major, x, y);
      }
    }
}
