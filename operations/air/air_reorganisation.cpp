// Breaking air units up and combining them, for the player and for the
// computer player.
#include "model/map/hex_geometry.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/unit_marks.h"
#include "model/state/units.h"
#include "operations/ground/reorganisation_frame.h"
#include "operations/ground/unit_reorganisation.h"
#include "platform/gfx.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

// The step state of the first air unit chosen for combining.
constexpr std::uint8_t FIRST_CHOSEN = 13;
// There is no 4-factor air counter.
constexpr int AIR_SIZES[] = {5, 3, 2, 1};
// Combining into a counter of this size may clear an AIR_UNPAIRED movement mark.
constexpr int LARGEST_AIR = 5;

// Both reorganisation actions use this when they refuse to start while any air unit is marked.
void refuse_while_marked(const char* text) {
  show_error_line(text);
  refusal_beep();
}

// Takes from the pool the largest air counter of at most `most` factors;
// null when there is none.
stack_rec* take_air_counter(int nation, int most) {
  // Sizes are tried from the largest down, and those above most are skipped. For example, most 4
  // tries 3 first, because AIR_SIZES holds no 4.
  for (int size : AIR_SIZES) {
    if (size > most) continue;
    int slot = pool_air_slot(nation, size);
    if (slot != NO_EXACT_POOL_SLOT) return take_pool_head(nation, slot);
  }
  return nullptr;
}

// Appends a unit at the end of a list (pieces keep the order taken).
void append_piece(stack_rec*& list, stack_rec* unit) {
  // Clearing next first keeps the piece from bringing the rest of its pool list along.
  unit->next = nullptr;
  stack_rec** end = &list;
  while (*end) end = &(*end)->next;
  *end = unit;
}

stack_rec* last_of(stack_rec* list) {
  while (list && list->next) list = list->next;
  return list;
}

// Shows the reason on the message line, pauses two seconds so it can be read, then ends the step.
void abort_break_up(const char* text) {
  set_message_line(text);
  pause_seconds(2);
  end_break_up_air();
}

// The counters making up the total, from the largest the pool has below
// `first_most`; null (everything given back) when the pool runs dry.
stack_rec* take_pieces(int nation, int total, int first_most) {
  // Each piece lowers both the remainder and the bound for the next piece. For example, total 5
  // with first_most 4 takes a 3, then at most a 2 for the remaining 2. If any piece is missing,
  // all pieces taken so far go back to the pool.
  stack_rec* pieces = nullptr;
  int most = first_most;
  while (total > 0) {
    stack_rec* piece = take_air_counter(nation, most);
    if (!piece) {
      return_units_to_pool(pieces);
      return nullptr;
    }
    append_piece(pieces, piece);
    total -= unit_factors(piece);
    most = total;
  }
  return pieces;
}

// These are the texts and the end handler that the shared combining code uses for air units.
const combining_action COMBINING_AIR = {KIND_AIR, "You must choose an air unit", "Air units must be in a friendly airbase.",
                                        "Choose an air unit in the same hex!",
                                        "Air units must be of same nationality. Aborted.", end_combine_air};

void end_combining_if_running() {
  if (reorganisation_running(SUB_DIALOG_COMBINE_AIR)) end_combine_air();
}

// Drops the first pick of a combine by clearing its mark, its outline and the slot, so the next
// click chooses a first unit again.
void drop_first_choice() {
  stack_rec* first = reorg_units[0];
  if (!first) return;
  first->step_state = 0;
  first->outline = 0;
  reorg_units[0] = nullptr;
  redraw_hex(pick_x, pick_y);
}

int count_ones_in_pool(int nation) {
  int count = 0;
  // Each pool list headed by a 1-factor air counter adds its whole length to the count.
  for (const stack_rec* head : nation_table[nation].pool)
    if (head && head->kind == KIND_AIR && unit_factors(head) == 1) count += unit_list_length(head);
  return count;
}

}  // namespace

void begin_break_up_air() {
  if (any_air_unit_marked()) {
    refuse_while_marked("Please deselect all units before attempting to break up air units.");
    return;
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  start_reorganisation(SUB_DIALOG_BREAK_UP_AIR, "Select the air unit you wish to break up, or press Done to abort");
}

void break_up_air_click(int x, int y) {
  stack_rec* unit = hex_at(x, y).units;
  if (!unit || unit->kind != KIND_AIR) return abort_break_up("This is not an air unit. Aborted.");
  const int factors = unit_factors(unit);
  if (factors <= 1) return abort_break_up("This air unit is the lowest-factor air available.  Aborted.");
  // The first piece must be smaller than the unit itself, so a 3-factor unit becomes a 2 and a 1.
  stack_rec* pieces = take_pieces(unit->nationality, factors, factors - 1);
  if (!pieces) {
    show_error_line("Insufficient partial unit in Force Pool");
    end_break_up_air();
    return;
  }
  // Every piece copies the unit's state, and only the last piece inherits an outline. The unit
  // returns to the pool before the pieces are stood on its hex.
  for (stack_rec* p = pieces; p; p = p->next) copy_unit_state(unit, p);
  if (unit->outline) last_of(pieces)->outline = 1;
  send_unit_to_pool(x, y, unit);
  stand_units_on_hex(x, y, pieces);
  redraw_hex(x, y);
  end_break_up_air();
}

void end_break_up_air() { finish_reorganisation(); }

void begin_combine_air() {
  if (any_air_unit_marked()) {
    refuse_while_marked("Please deselect all units before attempting to combine air units.");
    return;
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  start_reorganisation(SUB_DIALOG_COMBINE_AIR, "Select two same-nationality air units in the same hex to combine");
}

void combine_air_click(int x, int y) {
  stack_rec* top = unit_to_combine(x, y, COMBINING_AIR);
  if (!top) return;
  stack_rec* first = reorg_units[0];
  if (!first) {
    // The FIRST_CHOSEN mark lets a second click on the same unit be recognised as a cancel.
    if (choose_first_to_combine(top, x, y, COMBINING_AIR)) top->step_state = FIRST_CHOSEN;
    return;
  }
  // Clicking the first choice again undoes it, and the step stays open for a new first pick.
  if (top->step_state == FIRST_CHOSEN) {
    top->step_state = 0;
    top->outline = 0;
    redraw_hex(x, y);
    drop_first_choice();
    return;
  }
  if (!choose_second_to_combine(top, x, y, COMBINING_AIR)) return;
  first->step_state = 0;
  combine_air_units();
}

void combine_air_units() {
  stack_rec* first = reorg_units[0];
  stack_rec* second = reorg_units[1];
  if (!first || !second || first == second) return;
  const int x = pick_x, y = pick_y;
  const int nation = first->nationality;
  const int a = unit_factors(first), b = unit_factors(second);
  const int larger = a > b ? a : b;
  stack_rec* made = nullptr;
  // The sum is rebuilt from pool counters: the exact size if one is there, otherwise the largest
  // smaller size other than 4, repeated on the remainder. For example, a 3 and a 2 make 5. With no
  // 5 in the pool the search reaches 3, the larger unit's size, and the combine is aborted.
  int total = a + b;
  while (total > 0) {
    stack_rec* counter = nullptr;
    int exact = pool_air_slot(nation, total);
    if (exact != NO_EXACT_POOL_SLOT) counter = take_pool_head(nation, exact);
    for (int n = total - 1; !counter && n >= 1; n--) {
      if (n == 4) continue;
      if (!made && n == larger) {
        // Only counters as large as the larger unit are left to give.
        set_message_line("Counters not available. Aborted");
        pause_seconds(2);
        end_combining_if_running();
        return;
      }
      int slot = pool_air_slot(nation, n);
      if (slot != NO_EXACT_POOL_SLOT) counter = take_pool_head(nation, slot);
    }
    // When no counter fits a later remainder, the counters already taken go back to the pool and
    // the step ends with a beep.
    if (!counter) {
      return_units_to_pool(made);
      refusal_beep();
      end_combining_if_running();
      return;
    }
    append_piece(made, counter);
    total -= unit_factors(counter);
  }
  // Every new counter merges the state of both old units, and stand_combined_counters then places
  // them.
  for (stack_rec* c = made; c; c = c->next) merge_unit_state(first, second, c);
  stand_combined_counters(made);
  stack_rec* top = hex_at(x, y).units;
  // If the hex's top counter is now a 5 marked AIR_UNPAIRED, its movement_used is reset to 0.
  if (unit_factors(top) == LARGEST_AIR && top->movement_used == AIR_UNPAIRED) top->movement_used = 0;
  redraw_hex(x, y);
  end_combining_if_running();
}

void end_combine_air() {
  // Marks are cleared only when a first pick exists. The pick coordinates then go back to 0.
  if (reorg_units[0]) {
    for (stack_rec* unit : reorg_units)
      if (unit) {
        unit->outline = 0;
        unit->step_state = 0;
      }
    redraw_hex(pick_x, pick_y);
    pick_x = pick_y = 0;
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  finish_reorganisation();
}

bool break_air_into_ones(int x, int y) {
  stack_rec* unit = hex_at(x, y).units;
  // Only air units of major nations are broken into ones.
  if (!unit || unit->kind != KIND_AIR || unit->nationality < FIRST_MAJOR || unit->nationality > LAST_MAJOR)
    return false;
  const int nation = unit->nationality;
  const int factors = unit_factors(unit);
  // All the 1-factor counters needed must be in the pool before any is taken, so a breakup happens
  // in full or not at all.
  if (count_ones_in_pool(nation) < factors) {
    // The computer breaks its air up on its own; a box would stop a person
    // watching its turn for something he did not do.
    if (side_is_computer(nation_side(nation))) set_message_line("Counters not available");
    else show_message_box("Counters not available");
    return false;
  }
  // Each 1-factor counter copies the unit's state and is pushed on top of the hex, and the
  // original unit is eliminated afterwards.
  for (int i = 0; i < factors; i++) {
    stack_rec* one = take_pool_head(nation, pool_air_slot(nation, 1));
    copy_unit_state(unit, one);
    push_unit(hex_at(x, y).units, one);
  }
  eliminate_unit(hex_at(x, y).units, unit);
  gfx_show_mouse(0);
  show_hex(x, y);
  gfx_show_mouse(1);
  return true;
}

void break_up_side_air(int alignment) {
  // This records, per major, whether its pool has run out, so that nation is skipped for the rest
  // of the scan.
  bool failed[LAST_MAJOR + 1] = {};
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      stack_rec* unit = hex_at(x, y).units;
      // After a breakup the hex is read again from its top, because the unit was brought up and
      // removed. The new 1-factor counters fail the size test, so the scan moves past them.
      while (unit) {
        const int n = unit->nationality;
        if (unit->kind == KIND_AIR && n >= FIRST_MAJOR && n <= LAST_MAJOR && !failed[n] && unit_factors(unit) > 1 &&
            nation_table[n].setup_order == alignment) {
          bring_unit_to_top(unit, x, y);
          // A nation whose pool ran out of 1-factor counters is left as it is.
          if (!break_air_into_ones(x, y)) failed[n] = true;
          unit = hex_at(x, y).units;
          continue;
        }
        unit = unit->next;
      }
    }
}
