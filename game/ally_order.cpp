/*
 * Runs the start of each movement phase, voluntary unit destruction and the reset at the end of
 * every game turn. start_movement gathers the phasing side's minor allies that still have units on
 * the map, ranks them with order_minor_allies and opens naval movement for the first; with none it
 * goes straight to voluntary destruction. Each confirmed unit is popped from its hex and either
 * freed, pushed back onto a pool list, or kept on a private list that destroy_listed_units later
 * eliminates. end_turn_reset clears the turn's diplomatic flags and unit marks, and moves the Suez
 * Canal's state on.
 */
#include "game/ally_order.h"

#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/supply_rules.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/elimination.h"
#include "model/rules/map_tallies.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/naval/naval_movement_step.h"
#include "strategy/grants/murmansk_box_step.h"
#include "ui/map/map_view.h"
#include "ui/screens/calendar_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Confirmed units that return to no pool wait here, top first, until destroy_listed_units
// eliminates them.
stack_rec* destruction_list = nullptr;

// Fills `nations` with the numbers of the phasing side's minor allies that have units on the map,
// in nation order, and returns how many; `nations` needs room for NATION_COUNT - 1 entries. On an
// Allied turn Poland also counts, as long as the USSR and Germany are not at war in both
// directions.
int collect_minor_allies(int* nations) {
  int count = 0;
  for (int n = 1; n < NATION_COUNT; n++) {
    int order = nation_table[n].setup_order;
    bool candidate;
    if (phasing_side == SIDE_ALLIES)
      candidate = (order == ORDER_ALLIED_MINOR && has_units_on_map(n)) ||
                  (n == NATION_POLAND && has_units_on_map(n) && !at_war_both_ways(NATION_USSR, NATION_GERMANY));
    else
      candidate = order == ORDER_AXIS_MINOR && has_units_on_map(n);
    if (candidate) nations[count++] = n;
  }
  return count;
}

// Naval and air units are named by their kind; every other unit by its category, with Infantry for
// any category not listed.
const char* unit_kind_word(const stack_rec* u) {
  if (u->kind == KIND_NAVAL) return "Naval";
  if (u->kind == KIND_AIR) return "Air";
  switch (unit_category(u)) {
    case CATEGORY_ARMOR: return "Armor";
    case CATEGORY_REPLACEMENT: return "Replacement";
    case CATEGORY_AIRBORNE: return "Airborne";
    default: return "Infantry";
  }
}

}  // namespace

// Tests run in a fixed order and the first that fails gives the rule number. A unit counts as the
// phasing side's own when its nation's set-up order equals the phasing side, or when it is Soviet
// on any turn but the Axis's; a nationality outside the table is never its own and gets 141.
// Example: on a turn where France counts as own, a French unit on turn 5 gets 144.
int destruction_refusal(const stack_rec* u) {
  int nationality = u->nationality;
  bool own = (nationality < NATION_COUNT && nation_table[nationality].setup_order == phasing_side) ||
             (nationality == NATION_USSR && phasing_side != SIDE_AXIS);
  if (!own) return 141;
  if (u->kind == KIND_AIR_BASE) return 142;
  if (u->kind == KIND_BRIDGEHEAD) return 143;
  if (nationality == NATION_FRANCE && turn_number < 12) return 144;
  if (nationality >= 7) return 145;
  return 0;
}

namespace {

// Takes the top unit of the hex. An Italian unit is handed back to Italy's control first.
void take_for_destruction(int x, int y) {
  hex_rec& h = hex_at(x, y);
  stack_rec* u = h.units;
  if (!u) return;
  if (u->nationality == NATION_ITALY) u->controller = NATION_ITALY;
  pop_unit(h.units);
  // Freed outright: units of nations past the majors that are not minor allies, and airborne
  // ground units that cannot trace supply from this hex.
  bool gone = (u->nationality > LAST_MAJOR && u->nationality < NATION_COUNT &&
               nation_table[u->nationality].status != STATUS_MINOR_ALLY) ||
              (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_AIRBORNE &&
               !unit_may_trace_supply(x, y, u->controller, u->nationality));
  if (gone) {
    free_unit(u);
    return;
  }
  // Survivors are reset and pushed onto a pool by kind: bridgeheads onto the pool at index 1 for a
  // nonzero nationality (0 otherwise), air bases onto their nation's list, builders onto the free
  // list, everything else onto destruction_list.
  reset_unit_state(u);
  stack_rec** list = &destruction_list;
  if (u->kind == KIND_BRIDGEHEAD) list = &bridgehead_pool[u->nationality ? 1 : 0];
  else if (u->kind == KIND_AIR_BASE) list = &nation_table[u->nationality].air_bases;
  else if (u->kind == KIND_BUILDER) list = &builder_free_list;
  push_unit(*list, u);
}

// The Suez Canal's state moves on when its controller is cut off.
void advance_suez_state() {
  // The canal hex is (33, 38); its controller's set-up order chooses the path.
  int c = hex_controller(hex_at(33, 38));
  bool isolated = !has_friendly_neighbour(c, 33, 38, 0);
  int order = nation_table[c].setup_order;
  // With set-up order 1 the state steps 0, 4, 3, 1; with order 2 it steps 0, -1, -2, 2. Each step
  // needs the controller cut off, so nothing changes while it has a friendly neighbour, and no
  // test moves a state of 1 or 2.
  if (suez_state == 0 && isolated) suez_state = order == 1 ? 4 : order == 2 ? -1 : 0;
  if (suez_state == -1 && isolated && order == 2) suez_state = -2;
  if (suez_state == -2 && isolated && order == 2) suez_state = 2;
  if (suez_state == 4 && isolated && order == 1) suez_state = 3;
  if (suez_state == 3 && isolated && order == 1) suez_state = 1;
}

}  // namespace

void start_movement() {
  // Bit 1 of computer_control with an Axis turn, and bit 2 with an Allied one, let the computer
  // player rank its priorities before movement is counted.
  if ((computer_control & 1) && phasing_side == SIDE_AXIS) computer_player.allied_rank_priorities();
  if ((computer_control & 2) && phasing_side == SIDE_ALLIES) computer_player.axis_rank_priorities();
  tally_naval_factors();
  movement_work_rec* work = alloc_movement_work();
  work->minor_subturns = 1;
  // Zeroed so that unused entries read as already taken in order_minor_allies.
  int candidates[NATION_COUNT] = {};
  int count = collect_minor_allies(candidates);
  // No minor ally moves this turn: the phase goes straight to voluntary destruction with no work
  // buffer.
  if (count == 0) {
    set_work_buffer(WORKBUF_NONE);
    set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION);
    prompt_unit_destruction();
    return;
  }
  order_minor_allies(candidates, work->subturn_nations, count);
  work->subturn_count = count;
  work->subturn_index = 0;
  set_turn_indicator(work->subturn_nations[0]);
  set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
  start_naval_movement();
}

// A selection sort on BRP base, highest first; a taken entry is set to 0, so nation 0 cannot be
// ordered and every one of the `count` entries must start nonzero. Tied nations each roll one die
// and the highest roll wins; an equal roll keeps the earlier entry. Example: bases 5, 9, 9 with
// rolls 3 and 3 gives entries 1, 2, then 0.
void order_minor_allies(int* nations, int* out, int count) {
  for (int position = 0; position < count; position++) {
    int best = -1;
    for (int i = 0; i < count; i++)
      if (nations[i] && (best < 0 || nation_table[nations[i]].brp_base > nation_table[nations[best]].brp_base)) best = i;
    int best_base = nation_table[nations[best]].brp_base;
    int tied = 0;
    for (int i = 0; i < count; i++)
      if (nations[i] && nation_table[nations[i]].brp_base == best_base) tied++;
    if (tied > 1) {
      int best_roll = 0;
      for (int i = 0; i < count; i++) {
        if (!nations[i] || nation_table[nations[i]].brp_base != best_base) continue;
        int roll = roll_die();
        if (roll > best_roll) {
          best_roll = roll;
          best = i;
        }
      }
    }
    out[position] = nations[best];
    nations[best] = 0;
  }
}

void prompt_unit_destruction() { set_message_line("Voluntary Unit Destruction"); }

// The top unit is the one asked about. Refused units show their rule number's message; otherwise a
// yes/no question names its factors, e.g. "3-4 Armor Unit?" or "6 Naval Unit?", with 0 for a
// missing type.
void destroy_unit_click(int x, int y) {
  const stack_rec* u = hex_at(x, y).units;
  if (!u) return;
  if (int refusal = destruction_refusal(u)) {
    show_error_message(refusal);
    return;
  }
  char factors[16];
  if (u->kind == KIND_NAVAL)
    std::snprintf(factors, sizeof factors, "%d", u->type ? u->type->naval_factors : 0);
  else
    std::snprintf(factors, sizeof factors, "%d-%d", u->type ? u->type->factors : 0, u->type ? u->type->movement : 0);
  char second[64];
  std::snprintf(second, sizeof second, "%s %s Unit?", factors, unit_kind_word(u));
  const char* lines[] = {"Do you wish to destroy this", second};
  if (!ask_yes_no(lines, 2)) return;
  // The hex is read again after the question, and nothing is done if it has emptied.
  if (!hex_at(x, y).units) return;
  take_for_destruction(x, y);
  redraw_hex(x, y);
  redraw_window(WIN_HEX_INFO);
}

// Drops the minor-ally sub-turns before plain movement mode, then moves the Murmansk box.
void finish_unit_destruction() {
  alloc_movement_work()->minor_subturns = 0;
  set_mode(MODE_MOVEMENT, 0);
  murmansk_box_movement();
}

void clear_destruction_list() {
  // Units still waiting are eliminated rather than dropped, so none is lost.
  destroy_listed_units();
}

// The flag is raised only around each elimination; the loop ends only once the list is empty.
void destroy_listed_units() {
  while (destruction_list) {
    eliminating_listed_units = 1;
    eliminate_unit_at(destruction_list, 1);
    eliminating_listed_units = 0;
  }
}

void end_turn_reset() {
  // Relations 1 to 7 of every nation lose their declared and by-alliance bits, which last one
  // turn.
  for (int n = 1; n < NATION_COUNT; n++)
    for (int k = 1; k <= 7; k++)
      nation_table[n].relation[k] &= static_cast<std::uint8_t>(~(REL_DECLARED | REL_BY_ALLIANCE));
  advance_suez_state();
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      hex_rec& h = hex_at(x, y);
      // A hex is redrawn when it was captured this turn or any of its units was used or moved.
      bool redraw = (h.owner_word & HEX_CAPTURED) != 0;
      h.owner_word &= ~HEX_CAPTURED;
      for (stack_rec* u = h.units; u; u = u->next) {
        if (u->used || u->movement_used) redraw = true;
        if (u->kind == KIND_NAVAL) u->supply_capacity = 0;
        // A supply mark of 8 becomes 9 and then 0, so it lasts two more resets.
        if (u->supply == 8)
          u->supply = 9;
        else if (u->supply == 9)
          u->supply = 0;
        u->mission = 0;
        u->turn_flags = 0;
        u->used = 0;
        u->movement_used = 0;
      }
      if (redraw) redraw_hex(x, y);
    }
}
