/*
 * Supplies the shared steps of the reorganisation actions: entering and leaving the dialog mode
 * with the message line saved and restored, taking counters from a nation's force-pool slots and
 * giving them back, choosing two units in one friendly base hex for combining, and standing the
 * made counters on that hex. Choosing works in order: choose_first_to_combine records the unit and
 * its hex in pick_x/pick_y, choose_second_to_combine checks the second unit against them, and
 * stand_combined_counters pools both chosen units and empties reorg_units. The state helpers carry
 * turn state from replaced counters to the new ones.
 */
#include "operations/ground/unit_reorganisation.h"

#include <cstring>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/ground/reorganisation_frame.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

// Filled by the two choose steps and emptied by stand_combined_counters, which dereferences both
// entries, so both must be set before it runs.
stack_rec* reorg_units[2] = {nullptr, nullptr};

namespace {

// The message line shown before the action began. Kept apart from the line
// an error line keeps, so that a refusal during the action does not make
// the prompt come back at its end.
char line_before_action[MESSAGE_LINE_BYTES];

// Any one of these terrain bits makes a friendly hex a base for hex_is_friendly_base, besides an
// air base or the US box.
constexpr std::uint32_t AIR_BASING_TERRAIN =
    HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;

// Scans the slots in order and returns the first whose head counter matches both kind and factor
// total. Only heads are checked, so a match deeper in a slot's list is not found. Nation 0 and
// nations past the table give NO_EXACT_POOL_SLOT.
int pool_slot_of(int nation, int kind, int factors) {
  if (nation < 1 || nation >= NATION_COUNT) return NO_EXACT_POOL_SLOT;
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
    const stack_rec* head = nation_table[nation].pool[slot];
    if (head && head->kind == kind && unit_factors(head) == factors) return slot;
  }
  return NO_EXACT_POOL_SLOT;
}

}  // namespace

void start_reorganisation(int sub_mode, const char* prompt) {
  // Saved before the prompt replaces it, so finish_reorganisation can put it back.
  std::memcpy(line_before_action, message_line_text, sizeof line_before_action);
  push_mode(MODE_UNIT_DIALOG, sub_mode);
  set_message_line(prompt);
}

void finish_reorganisation() {
  set_message_line(line_before_action);
  // Pops the step pushed by start_reorganisation, so the two must be paired.
  pop_mode();
  redraw_window(WIN_HEX_INFO);
}

bool reorganisation_running(int sub_mode) { return current_mode == MODE_UNIT_DIALOG && current_sub_mode == sub_mode; }

stack_rec* take_pool_head(int nation, int slot) {
  // Gives null for an out-of-range nation or slot instead of indexing the table.
  if (nation < 1 || nation >= NATION_COUNT || slot < 0 || slot >= POOL_SLOT_COUNT) return nullptr;
  return pop_unit(nation_table[nation].pool[slot]);
}

void send_unit_to_pool(int x, int y, stack_rec* unit) {
  unlink_from_hex(x, y, unit);
  reset_unit_state(unit);
  return_units_to_pool(unit);
}

void stand_units_on_hex(int x, int y, stack_rec* list) {
  while (list) {
    // The next link is saved and cut before the push, so each unit joins the hex alone rather than
    // bringing the rest of the list with it.
    stack_rec* next = list->next;
    list->next = nullptr;
    push_unit(hex_at(x, y).units, list);
    list = next;
  }
}

stack_rec* unit_to_combine(int x, int y, const combining_action& action) {
  stack_rec* top = hex_at(x, y).units;
  // Only the top unit of the hex is considered; a matching unit lower in the stack still gets the
  // not_of_kind message.
  if (top && top->kind == action.kind) return top;
  set_message_line(action.not_of_kind);
  return nullptr;
}

bool choose_first_to_combine(stack_rec* unit, int x, int y, const combining_action& action) {
  if (!hex_is_friendly_base(unit->nationality, x, y)) {
    set_message_line(action.not_in_base);
    return false;
  }
  reorg_units[0] = unit;
  unit->outline = 1;
  pick_x = x;
  pick_y = y;
  redraw_hex(x, y);
  return true;
}

bool choose_second_to_combine(stack_rec* unit, int x, int y, const combining_action& action) {
  // A different hex only refuses the click, while a different nationality also ends the whole
  // action through action.end.
  if (x != pick_x || y != pick_y) {
    set_message_line(action.other_hex);
    return false;
  }
  if (unit->nationality != reorg_units[0]->nationality) {
    set_message_line(action.other_nationality);
    action.end();
    return false;
  }
  reorg_units[1] = unit;
  unit->outline = 1;
  redraw_hex(x, y);
  return true;
}

void stand_combined_counters(stack_rec* made) {
  const int x = pick_x, y = pick_y;
  for (stack_rec* unit : reorg_units) {
    // Each chosen unit is brought to the top and loses its outline before send_unit_to_pool
    // unlinks it, resets it and pools it.
    bring_unit_to_top(unit, x, y);
    unit->outline = 0;
    send_unit_to_pool(x, y, unit);
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  stand_units_on_hex(x, y, made);
}

bool hex_is_friendly_base(int nation, int x, int y) {
  if (!hex_friendly_to_nation(nation, x, y)) return false;
  // Friendly control is required first; after that, any base terrain bit, an air base or the US
  // box is enough.
  return (hex_at(x, y).terrain_word & AIR_BASING_TERRAIN) || hex_has_air_base(x, y, 0) || hex_in_us_box(x, y);
}

void copy_unit_state(const stack_rec* source, stack_rec* target) {
  target->used = source->used;
  // The target's old orders are freed before being replaced by a copy, so the two counters never
  // share one chain.
  free_order_chain(target->orders);
  target->orders = copy_order_chain(source->orders);
  target->mission = source->mission;
  target->movement_used = source->movement_used;
  target->step_state = source->step_state;
  target->origin_x = source->origin_x;
  target->origin_y = source->origin_y;
  target->controller = source->controller;
  target->allied_goal = source->allied_goal;
  target->axis_goal = source->axis_goal;
}

// Used flag and mission come from the first unit unless they are zero there; movement used is the
// larger of the two; step state always comes from the first. Orders, controller and goals are not
// set here. Example: origins (3,4) and (3,5) differ, so both origin fields become ORIGIN_NONE.
void merge_unit_state(const stack_rec* first, const stack_rec* second, stack_rec* target) {
  target->used = first->used ? first->used : second->used;
  target->mission = first->mission ? first->mission : second->mission;
  target->movement_used = first->movement_used > second->movement_used ? first->movement_used : second->movement_used;
  target->step_state = first->step_state;
  const bool same_origin = first->origin_x == second->origin_x && first->origin_y == second->origin_y;
  target->origin_x = same_origin ? first->origin_x : ORIGIN_NONE;
  target->origin_y = same_origin ? first->origin_y : ORIGIN_NONE;
}

void return_units_to_pool(stack_rec* list) {
  while (list) {
    stack_rec* next = list->next;
    list->next = nullptr;
    // A unit whose nationality lies outside 1..NATION_COUNT-1 or whose slot is past
    // POOL_SLOT_COUNT is only unlinked and joins no list.
    if (list->nationality >= 1 && list->nationality < NATION_COUNT && list->slot < POOL_SLOT_COUNT)
      push_unit(nation_table[list->nationality].pool[list->slot], list);
    list = next;
  }
}

int pool_air_slot(int nation, int factors) { return pool_slot_of(nation, KIND_AIR, factors); }
int pool_naval_slot(int nation, int factors) { return pool_slot_of(nation, KIND_NAVAL, factors); }

void begin_remove_bridgehead() {
  start_reorganisation(SUB_DIALOG_REMOVE_BRIDGEHEAD, "Select a BridgeHead unit to remove");
}

void remove_bridgehead_click(int x, int y) {
  stack_rec*& units = hex_at(x, y).units;
  if (!units || units->kind != KIND_BRIDGEHEAD) {
    set_message_line("That is not a bridgehead unit");
    return;
  }
  // The bridgehead's nationality plus one must equal phasing_side; otherwise the action stays open
  // for another click or Done.
  if (units->nationality + 1 != phasing_side) {
    set_message_line("Choose your side's bridgehead or click done");
    return;
  }
  // Only the top counter is removed, and a completed removal ends the action without waiting for
  // Done.
  eliminate_unit_at(units, 1);
  redraw_hex(x, y);
  end_remove_bridgehead();
}

void end_remove_bridgehead() { finish_reorganisation(); }
