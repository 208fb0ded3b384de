/*
 * Chooses which outlined unit of a side pays a combat loss, then queues the click on its hex, plus
 * amount keys for a multi-factor air unit. ai_take_combat_losses tries three sources in order: one
 * air factor for a thinly spread attacker, then the preference row chosen by the factors owed,
 * then the unit that best covers the debt. Each search brings its pick to the top of its hex. The
 * progress_guard passed along makes every search skip units already tried for the current
 * question.
 */
#include "ai_operations/combat/combat_losses.h"

#include <functional>

#include "ai_operations/combat/front_tests.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

struct loss_entry {
  int category, factors;
};

constexpr int BY_RESULT_ENTRIES = 11;
constexpr int FIXED_ENTRIES = 10;

// Rows for 1, 2, 3, 4 and 5..10 factors owed, then for any other amount.
constexpr loss_entry by_result[6][BY_RESULT_ENTRIES] = {
    {{3, 1}, {1, 1}, {1, 2}, {0, 1}, {1, 3}, {2, 2}, {4, 2}, {2, 3}, {2, 4}, {4, 3}, {2, 5}},
    {{1, 2}, {2, 2}, {4, 2}, {1, 3}, {2, 3}, {2, 4}, {4, 3}, {2, 5}, {3, 1}, {1, 1}, {0, 1}},
    {{1, 3}, {2, 3}, {2, 4}, {4, 3}, {2, 5}, {1, 2}, {2, 2}, {4, 2}, {3, 1}, {1, 1}, {0, 1}},
    {{2, 4}, {2, 5}, {1, 3}, {2, 3}, {4, 3}, {1, 2}, {2, 2}, {4, 2}, {3, 1}, {1, 1}, {0, 1}},
    {{2, 5}, {2, 4}, {1, 3}, {2, 3}, {4, 3}, {1, 2}, {2, 2}, {4, 2}, {3, 1}, {1, 1}, {0, 1}},
    {{1, 3}, {1, 2}, {3, 1}, {1, 1}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {4, 3}, {4, 2}, {0, 1}},
};
// This order does not depend on the amount owed; it is read only through loss_preference_fixed.
constexpr loss_entry fixed[FIXED_ENTRIES] = {{3, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 2},
                                             {2, 3}, {4, 2}, {2, 4}, {4, 3}, {2, 5}};

// For example, 3 owed gives row 2, 7 owed gives row 4, and 0 or 12 owed gives row 5.
int row_for_owed(int owed) {
  if (owed >= 1 && owed <= 4) return owed - 1;
  return owed >= 5 && owed <= 10 ? 4 : 5;
}

// With no combat record this returns 0, which selects the last table row.
int owed_factors() {
  const combat_rec* c = combat_record();
  return c ? c->factors_to_remove : 0;
}

// The category the preferences read: air units count as 0.
int loss_category(const stack_rec& u) {
  if (u.kind == KIND_AIR) return 0;
  // A unit with no type gets -1, which no table entry uses, so only best_covering_unit can choose
  // it.
  return u.type ? u.type->category : -1;
}

// With a null guard, the already-tried test is skipped.
bool may_pay(const stack_rec* u, int side, progress_guard* guard) {
  return (u->kind == KIND_GROUND || u->kind == KIND_AIR) && u->outline && nation_side(u->controller) == side &&
         !(guard && guard->tried(u));
}

void click_loss(int x, int y) {
  queue_hex_click(x, y);
  // An air unit that may give up more than one factor is asked how many:
  // it gives up all that is owed, as far as its factors go (the chooser
  // stops at that). The chooser starts at none, which would pay nothing.
  const stack_rec* top = hex_at(x, y).units;
  const int owed = owed_factors();
  // With 3 owed and a 2-factor air unit on top, the keys ask for 3 and the chooser stops at 2.
  if (top && top->kind == KIND_AIR && unit_factors(top) > 1 && owed > 1) queue_amount_keys(owed);
}

}  // namespace

int loss_preference_by_result(int index, int& factors) {
  // An out-of-range index returns category 0 and leaves factors untouched.
  if (index < 0 || index >= BY_RESULT_ENTRIES) return 0;
  const loss_entry& e = by_result[row_for_owed(owed_factors())][index];
  factors = e.factors;
  return e.category;
}

int loss_preference_fixed(int index, int& factors) {
  if (index < 0 || index >= FIXED_ENTRIES) return 0;
  factors = fixed[index].factors;
  return fixed[index].category;
}

stack_rec* best_covering_unit(int owed, const std::function<bool(const stack_rec&, int, int)>& may_pay, int& x,
                              int& y) {
  stack_rec* best = nullptr;
  int best_factors = 0;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
        if (!may_pay(*u, hx, hy)) continue;
        const int f = unit_factors(u);
        const bool covers = f >= owed, best_covers = best_factors >= owed;
        // The first candidate is always taken. A later one replaces it if it covers the debt and
        // the best does not, if both cover and it has fewer factors, or if neither covers and it
        // has more. With 3 owed and units of 2, 5 and 4 factors, the pick goes 2, then 5, then 4.
        // Ties keep the earlier unit in scan order.
        if (!best || (covers && (!best_covers || f < best_factors)) || (!covers && !best_covers && f > best_factors)) {
          best = u;
          best_factors = f;
          x = hx;
          y = hy;
        }
      }
    }
  // This lets click_loss's top-of-hex air check read the chosen unit.
  if (best) bring_unit_to_top(best, x, y);
  return best;
}

// Factors must match exactly. On failure, x and y are left unchanged.
bool find_loss_unit(int category, int& x, int& y, int factors, int side, progress_guard* guard) {
  for (int pass = 1; pass <= 2; ++pass)
    for (int hx = 0; hx < MAP_COLUMNS; ++hx)
      for (int hy = 0; hy < MAP_ROWS; ++hy) {
        if (!hex_on_map(hx, hy)) continue;
        for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
          if (!may_pay(u, side, guard) || loss_category(*u) != category) continue;
          // A unit on the front line is given up only when none stands elsewhere.
          if (pass == 1 && hex_faces_enemy_major(side, hx, hy)) break;
          if (unit_factors(u) != factors) continue;
          bring_unit_to_top(u, hx, hy);
          x = hx;
          y = hy;
          return true;
        }
      }
  return false;
}

int exposed_front_hex_count(int side) {
  // The count starts at 1 and adds each unmarked front-line hex with an outlined ground unit that
  // holds one ground unit, or two in a capital. Two such single-unit hexes give 3.
  int count = 1;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!hex_on_map(x, y) || hex_at(x, y).marks || !hex_faces_enemy_major(side, x, y)) continue;
      bool outlined = false;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND && u->outline) outlined = true;
      if (!outlined) continue;
      const int ground = count_ground_units(x, y);
      if (ground == 1) ++count;
      if (ground == 2 && (hex_at(x, y).terrain_word & HEX_CAPITAL)) ++count;
    }
  return count;
}

bool ai_take_combat_losses(int side, progress_guard* guard) {
  int x = 0, y = 0;
  // An attacker whose outlined ground units barely hold its front line
  // gives up air first.
  if (side == phasing_side && count_outlined_ground_units() - exposed_front_hex_count(side) <= 0 &&
      find_loss_unit(0, x, y, 1, side, guard)) {
    click_loss(x, y);
    return true;
  }
  // The first row entry whose unit is found settles the loss.
  for (int i = 0; i < BY_RESULT_ENTRIES; ++i) {
    int factors = 0;
    const int category = loss_preference_by_result(i, factors);
    if (!find_loss_unit(category, x, y, factors, side, guard)) continue;
    // Four factors owed: three of infantry and one of air spare the armour.
    if (owed_factors() == 4 && category == CATEGORY_ARMOR && factors == 4) {
      // Paying the single air factor here keeps the armour in play; the three infantry factors
      // remain for the questions that follow.
      int ix = 0, iy = 0, ax = 0, ay = 0;
      if (find_loss_unit(CATEGORY_INFANTRY, ix, iy, 3, side, guard) && find_loss_unit(0, ax, ay, 1, side, guard)) {
        click_loss(ax, ay);
        return true;
      }
      // The infantry and air searches may have raised other units in the armour's hex, so the
      // armour is found again to put it back on top.
      find_loss_unit(category, x, y, factors, side, guard);
    }
    click_loss(x, y);
    return true;
  }
  // Here any payable unit counts, whatever its category.
  auto outlined = [side, guard](const stack_rec& u, int, int) { return may_pay(&u, side, guard); };
  // Returning false makes the caller pay from the target hex.
  if (!best_covering_unit(owed_factors(), outlined, x, y)) return false;
  set_message_line("No preferred loss fits: the unit that best covers the factors owed is given up");
  click_loss(x, y);
  return true;
}
