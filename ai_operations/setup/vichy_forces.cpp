// Vichy France's forces set up in play, when France falls: each pool unit
// on the first hex of Vichy's area that takes it.
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/setup/scripted_setup.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/stacking.h"
#include "model/rules/vichy_core.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/conquest/vichy_france.h"
#include "ui/toolkit/answer_keys.h"

namespace {

constexpr int CLASS_AIR = 0;

// Returns 1 or 0. Ground needs a Vichy core hex where stacking_state reports 0. Air needs a core
// hex that is a capital, objective, port or city (dual kinds included) or has an air base, plus
// air capacity for the factors.
int vichy_hex_ok(int unit_class, int x, int y, int factors) {
  if (!is_vichy_core_hex(x, y)) return 0;
  if (unit_class != CLASS_AIR) return stacking_state(NATION_VICHY, x, y) == 0 ? 1 : 0;
  const std::uint32_t places = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;
  if (!(hex_at(x, y).terrain_word & places) && !hex_has_air_base(x, y, 0)) return 0;
  return air_capacity_left(x, y, NATION_VICHY) >= factors ? 1 : 0;
}

// Places the slot's head on the first fitting hex; false when no hex fits
// or when the rules refused it there (the guard sees it still in the pool).
bool ai_place_pool_unit_first_fit(int slot, int unit_class, const candidate_hex_list& list, progress_guard& guard) {
  const stack_rec* head = nation_table[NATION_VICHY].pool[slot];
  // A head the guard has already tried ends the attempt, which keeps the callers' while loops from
  // spinning on a unit that stays in the pool.
  if (!head || guard.tried(head)) return false;
  for (int i = 0; i < list.count; ++i) {
    // factors is always 1 here, matching the air filter, which keeps only one-factor counters.
    if (!vichy_hex_ok(unit_class, list.x[i], list.y[i], 1)) continue;
    guard.before(head, -1, -1);
    queue_place_unit(slot, list.x[i], list.y[i]);
    replay_queued_input_now();
    // Only the first fitting hex is tried; if the rules refuse there, later hexes are not tried
    // for this head.
    return guard.replay_made_progress();
  }
  return false;
}

bool ground_head_of(int slot, int category) {
  const stack_rec* head = nation_table[NATION_VICHY].pool[slot];
  return head && head->kind == KIND_GROUND && head->type && head->type->category == category;
}

void ai_place_vichy_class(int category, progress_guard& guard) {
  candidate_hex_list list;
  collect_objective_hexes(list, NATION_VICHY);
  // Each slot is worked head by head until its head is no longer of this category or a placement
  // fails.
  for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot)
    while (ground_head_of(slot, category) && ai_place_pool_unit_first_fit(slot, category, list, guard)) {
    }
}

void ai_place_vichy_air(progress_guard& guard) {
  candidate_hex_list list;
  ai_objective_hex_list(list, NATION_VICHY);
  for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
    const stack_rec* head = nation_table[NATION_VICHY].pool[slot];
    // Only non-naval counters of category 0 with exactly one factor are placed as air.
    if (!head || head->kind == KIND_NAVAL || !head->type || head->type->category != 0 || head->type->factors != 1)
      continue;
    // Stops when the slot empties, when air_to_place reaches 0, or when a placement fails.
    while (nation_table[NATION_VICHY].pool[slot] && nation_table[NATION_VICHY].air_to_place != 0 &&
           ai_place_pool_unit_first_fit(slot, CLASS_AIR, list, guard)) {
    }
  }
}

}  // namespace

void ai_setup_vichy_forces() {
  progress_guard guard;
  // Armor goes first, then infantry, then replacements, and air last. All four share one guard, so
  // a head tried in one stage is skipped in later ones.
  for (int category : {CATEGORY_ARMOR, CATEGORY_INFANTRY, CATEGORY_REPLACEMENT}) ai_place_vichy_class(category, guard);
  ai_place_vichy_air(guard);
  queue_done_key();
}
