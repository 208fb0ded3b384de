/*
 * Runs attrition combat as a staged sequence whose state lives in the movement work record.
 * start_attrition_combat builds the options, takes the fronts to resolve as one bit per option and
 * starts the first. Each Done calls attrition_step, which dispatches on attrition_stage: 1 rolls,
 * 2 waits for the defender's unit losses, 3 for the attacker's hex choices, 4 for the defender's
 * retreats and 5 for the attacker's advances. end_front then moves to the next chosen front or
 * closes the combat step, and attrition_side_to_act tells which side a stage waits for.
 */
#include "operations/combat/attrition.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/elimination.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/combat/combat_eliminations.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/combat_tables.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/unit_outlines.h"
#include "ui/map/map_view.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Indexed by the option's front modulo 3, as are the short names in the dialog labels.
const char* const front_names[3] = {"Eastern", "Western", "Mediterranean"};
const char* const short_front_names[3] = {"East", "West", "Med"};

bool ask(const char* question) { return ask_yes_no(&question, 1) != 0; }

// Counts the set bits among the low `count` bits: chosen 0b101 with count 3 gives 2.
int chosen_count(unsigned chosen, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += (chosen >> i) & 1;
  return n;
}

// The next chosen option after `from`, or the option count when none is left.
int next_chosen(unsigned chosen, int from, int count) {
  // With chosen 0b101 and count 3, from 1 returns 2 and from 3 returns 3, which callers read as no
  // front left.
  for (int i = from; i < count; ++i)
    if ((chosen >> i) & 1) return i;
  return count;
}

void option_label(const attrition_option_rec& option, char* out, int size) {
  const int n = option.nation;
  const char* who = nation_names[n];
  // Options of kind 1 are labelled by side; the Axis name is used only when Germany is allied with
  // Italy or the nation is Germany, otherwise the nation's own name stays.
  if (option.kind == 1) {
    if (nation_table[n].setup_order != SIDE_AXIS)
      who = "Allied";
    else if (nation_table[NATION_GERMANY].relation[NATION_ITALY] == REL_ALLIED || n == NATION_GERMANY)
      who = "Axis";
  }
  std::snprintf(out, size, "%s %s", who, short_front_names[option.front % 3]);
}

// The phasing player picks the fronts to resolve before the attacks; a
// computer-run side keeps the choice as it stands.
void choose_fronts(movement_work_rec& work) {
  const int count = work.attrition_option_count;
  // The arrays are sized by MAX_ATTRITION_OPTIONS and chosen_fronts holds one bit per option in 8
  // bits, so count must stay within both.
  char labels[MAX_ATTRITION_OPTIONS][40];
  const char* row_labels[MAX_ATTRITION_OPTIONS + 1] = {""};
  std::uint8_t rows[MAX_ATTRITION_OPTIONS] = {};
  for (int i = 0; i < count; ++i) {
    option_label(work.attrition_options[i], labels[i], sizeof labels[i]);
    row_labels[i + 1] = labels[i];
    // Each check box starts from the option's current bit, so an unchanged dialog keeps the
    // earlier choice.
    rows[i] = (work.chosen_fronts >> i) & 1;
  }
  if (side_is_computer(phasing_side)) computer_player.accept_attrition_fronts();
  show_mess_message(45);
  static const char* const column_labels[] = {"Resolve"};
  check_grid_dialog(1, count, rows, column_labels, row_labels, " Select which Front(s) to resolve now ");
  work.chosen_fronts = 0;
  for (int i = 0; i < count; ++i)
    if (rows[i] & 1) work.chosen_fronts |= static_cast<std::uint8_t>(1u << i);
}

void announce_front(const movement_work_rec& work, const attrition_option_rec& option) {
  const char* front = front_names[option.front % 3];
  char text[MESSAGE_LINE_BYTES];
  // A minor's combat sub-turn always announces its front; otherwise a single option gets no box.
  if (int minor = combat_subturn_minor()) {
    std::snprintf(text, sizeof text, "%s Attrition of the %s Front", nation_adjectives[minor], front);
  } else if (work.attrition_option_count < 2) {
    return;
  } else if (phasing_side == SIDE_ALLIES) {
    // The USSR is named alone when not allied with Britain, as Italy is on the Axis side when not
    // allied with Germany.
    if (option.nation == NATION_USSR && relation_nibble(NATION_USSR, NATION_BRITAIN) != REL_ALLIED)
      std::snprintf(text, sizeof text, "Russian Attrition on the %s Front", front);
    else
      std::snprintf(text, sizeof text, "Allied Attrition of the %s Front", front);
  } else if (option.nation == NATION_ITALY && relation_nibble(NATION_ITALY, NATION_GERMANY) != REL_ALLIED) {
    std::snprintf(text, sizeof text, "Italian Attrition on the %s Front", front);
  } else {
    std::snprintf(text, sizeof text, "Axis Attrition of the %s Front", front);
  }
  show_message_box(text);
}

void start_front(movement_work_rec& work) {
  mark_attrition_front();
  // With no committed hex the front is rolled at once, with no announcement.
  if (!find_committed_hex()) {
    ai_dispatch_pending = 1;
    attrition_step();
    return;
  }
  announce_front(work, work.attrition_options[work.option_index]);
  // A committed unit on the offensive front makes the step wait for Done before rolling; otherwise
  // it rolls straight away.
  if (committed_unit_on_offensive_front()) {
    ai_dispatch_pending = 1;
    show_mess_message(46);
    return;
  }
  attrition_step();
}

void end_front(movement_work_rec& work) {
  clear_defender_choices();
  // Fronts needing no input chain through start_front, attrition_step and back here until one
  // waits or none is left.
  work.option_index = next_chosen(work.chosen_fronts, work.option_index + 1, work.attrition_option_count);
  mark_committed_units_used();
  clear_unit_outlines();
  clear_hex_marks();
  work.selected_unit = nullptr;
  if (work.option_index >= work.attrition_option_count) {
    close_combat_step();
    return;
  }
  work.attrition_stage = 1;
  start_front(work);
}

bool marked_hex_holds_units() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if ((hex_at(x, y).marks & HEX_MARK_STEP) && hex_at(x, y).units) return true;
  return false;
}

void defender_retreats(movement_work_rec& work) {
  work.attrition_stage = 4;
  work.selected_unit = nullptr;
  ai_dispatch_pending = 1;
}

// A person defending sees the front and the hexes he may lose units in.
void ask_defender_for_units(int units) {
  if (!side_is_computer(non_phasing_side())) mark_defender_choices();
  set_message_line_count("Defender must select %d ground unit(s) to eliminate", units);
}

void roll_front(movement_work_rec& work) {
  int hexes = 0, units = 0;
  // The roll on the attack factors yields units to lose and hexes to give up, both capped before
  // they are stored.
  roll_attrition(work.attack_factors, hexes, units);
  cap_attrition_losses(units, hexes);
  work.units_to_lose = units;
  work.hexes_lost = hexes;
  work.attrition_stage = 2;
  // The step waits at stage 2 only when a unit is to be lost and a target exists; otherwise the
  // front ends here, rolled hexes included.
  if (units > 0 && count_attrition_targets(0) > 0) {
    ai_dispatch_pending = 1;
    ask_defender_for_units(units);
    return;
  }
  end_front(work);
}

// A computer-run defender that ends its choice with Done gives up the
// first ground unit along the front; the click takes the top unit, so that
// unit is lifted onto the stack, the rest keeping their order. The click
// goes on with the rest.
bool defender_loses_by_default() {
  int x = 0, y = 0;
  // find_attrition_target is relied on to give a hex holding a ground unit, since the loop below
  // stops only at one.
  if (!side_is_computer(non_phasing_side()) || !find_attrition_target(x, y)) return false;
  stack_rec* u = hex_at(x, y).units;
  while (u->kind != KIND_GROUND) u = u->next;
  unlink_from_hex(x, y, u);
  push_unit(hex_at(x, y).units, u);
  set_message_line("The defender gives up the first unit along the front");
  // The click re-enters the attrition handler with the lifted unit as the hex's top unit.
  attrition_click(x, y);
  return true;
}

void units_lost(movement_work_rec& work) {
  // While losses remain the step stays at stage 2, each Done asking again or, for a computer
  // defender, giving one unit up.
  if (work.units_to_lose > 0 && count_attrition_targets(0) > 0) {
    if (defender_loses_by_default()) return;
    ai_dispatch_pending = 1;
    ask_defender_for_units(work.units_to_lose);
    return;
  }
  clear_defender_choices();
  work.units_to_lose = 0;
  work.attrition_stage = 3;
  // With the losses met, the attacker at stage 3 marks up to hexes_lost hexes.
  if (work.hexes_lost > 0 && count_attrition_targets(1) > 0) {
    ai_dispatch_pending = 1;
    set_message_line_count("Attacker: Select up to %d adjacent hex(es) that the defender must retreat from",
                           work.hexes_lost);
    return;
  }
  end_front(work);
}

void hexes_chosen(movement_work_rec& work) {
  if (work.hexes_lost > 0 && count_attrition_targets(1) > 0) {
    // A marked hex still holding units sends the defender to retreat at stage 4, with the hex
    // count dropped to 0 so no further hex is asked for.
    if (marked_hex_holds_units()) {
      show_message_box("We reset hexes_lost");
      work.hexes_lost = 0;
      defender_retreats(work);
      set_message_line("Defender: Select a marked ground unit to retreat");
      return;
    }
    // When marked_hexes_all_occupied holds, hexes_lost drops to 0, so advances_done, run at once
    // through stage 5, ends the front.
    if (marked_hexes_all_occupied()) work.hexes_lost = 0;
    work.attrition_stage = 5;
    attrition_step();
    return;
  }
  defender_retreats(work);
  show_mess_message(47);
}

void retreats_done(movement_work_rec& work) {
  if (work.selected_unit) work.selected_unit->outline = 0;
  work.selected_unit = nullptr;
  if (marked_hex_holds_units()) {
    // The non-phasing side answers this question; when the computer runs it, a yes is queued so
    // the units left are destroyed.
    if (side_is_computer(phasing_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES)) queue_yes_no_key(1);
    if (!ask("You have not finished retreating. Destroy all units left?")) {
      show_mess_message(47);
      return;
    }
    // Every marked hex still holding units loses all of them before the attacker's advance at
    // stage 5.
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if ((hex_at(x, y).marks & HEX_MARK_STEP) && hex_at(x, y).units) {
          eliminate_hex_units(x, y);
          redraw_hex(x, y);
        }
  }
  work.attrition_stage = 5;
  ai_dispatch_pending = 1;
  show_mess_message(48);
}

// An emptied hex still waits for the attacker while a committed, supplied
// ground unit stands next to it over land; with none, nobody can go in. A
// computer-run attacker that ends the step with Done leaves it empty.
bool empty_marked_hex_awaits_advance() {
  if (side_is_computer(phasing_side)) return false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      // Any mark bit counts here, not only HEX_MARK_STEP, and occupied hexes are passed over.
      if (!hex_at(x, y).marks || hex_at(x, y).units) continue;
      if (some_neighbour(x, y, false, [](int nx, int ny) {
            for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
              if (u->outline && u->kind == KIND_GROUND && u->supply != SUPPLY_OUT) return true;
            return false;
          }))
        return true;
    }
  return false;
}

void advances_done(movement_work_rec& work) {
  if (empty_marked_hex_awaits_advance()) {
    show_mess_message(49);
    return;
  }
  // Every mark bit of every hex is cleared, so a return to stage 3 starts from an unmarked map.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_at(x, y).marks) {
        hex_at(x, y).marks = 0;
        redraw_hex(x, y);
      }
  work.selected_unit = nullptr;
  ai_dispatch_pending = 1;
  // Hexes still owed send the attacker back to stage 3; with none owed, or no target left, the
  // front ends.
  if (work.hexes_lost <= 0) {
    end_front(work);
    return;
  }
  work.attrition_stage = 3;
  if (count_attrition_targets(1) > 0) {
    set_message_line("Attacker select a hex for attrition combat");
    return;
  }
  end_front(work);
}

}  // namespace

void start_attrition_combat() {
  movement_work_rec* work = movement_work();
  if (!work) {
    close_combat_step();
    return;
  }
  // In the late sub-mode the stored fronts are inverted, so the late pass resolves those left out
  // earlier: count 3 with 0b001 stored gives 0b11111110, fronts 1 and 2.
  const bool late = current_sub_mode == SUB_COMBAT_ATTRITION_LATE;
  if (late) work->chosen_fronts = attrition_fronts_chosen;
  clear_unit_outlines();
  if (!late) attrition_all_chosen = 0;
  build_attrition_options(*work);
  const int count = work->attrition_option_count;
  if (count == 0) {
    close_combat_step();
    return;
  }
  current_phase_name = "ATTRITION COMBAT";
  redraw_window(WIN_PHASE_NAME);
  if (late)
    work->chosen_fronts = static_cast<std::uint8_t>(~work->chosen_fronts);
  else
    choose_fronts(*work);
  const unsigned chosen = work->chosen_fronts;
  if (chosen_count(chosen, count) == 0 || (late && attrition_all_chosen)) {
    if (late) attrition_all_chosen = 0;
    close_combat_step();
    return;
  }
  work->option_index = next_chosen(chosen, 0, count);
  // An early pass that takes every front sets attrition_all_chosen, so the late pass closes at
  // once and resets it.
  if (!late && chosen_count(chosen, count) == count) attrition_all_chosen = 1;
  work->attrition_stage = 1;
  clear_unit_outlines();
  start_front(*work);
}

void attrition_step() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  // Every front resolved: Done closes the step rather than leaving it open.
  if (!current_attrition_option()) {
    close_combat_step();
    return;
  }
  switch (work->attrition_stage) {
    case 1: roll_front(*work); break;
    case 2: units_lost(*work); break;
    case 3: hexes_chosen(*work); break;
    case 4: retreats_done(*work); break;
    case 5: advances_done(*work); break;
    default: end_front(*work); break;
  }
}

int attrition_side_to_act() {
  const movement_work_rec* work = movement_work();
  if (!work || !current_attrition_option()) return 0;
  const int stage = work->attrition_stage;
  // Stages 2 and 4 belong to the defender and the others to the phasing side; 0 comes back when no
  // attrition option is current.
  return stage == 2 || stage == 4 ? non_phasing_side() : phasing_side;
}
