/*
 * Routes every map click of an attack by the state of the combat record, tested in a fixed order:
 * a bridgehead choice, invaders being sent back, casualties owed, the advance after a capture, the
 * breakthrough, then the attackers of a chosen target, and with none of these the target itself.
 * start_combat_resolution makes the record and the movement work. reset_combat_target empties the
 * record for the next target, and finish_attack ends one attack and then resets. Outline 1 marks a
 * committed attacker, which the neighbour tests read.
 */
#include "operations/combat/ground_combat.h"

#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "operations/combat/combat_aftermath.h"
#include "operations/combat/combat_eliminations.h"
#include "operations/combat/combat_ground_support.h"
#include "operations/combat/ground_combat_choice.h"
#include "strategy/conquest/conquest.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

bool is_bridgehead_of_phasing_side(const stack_rec* u) {
  return u && u->kind == KIND_BRIDGEHEAD && u->nationality + 1 == phasing_side;
}

// The player picks one of his old bridgeheads to move onto the target.
void bridgehead_choice_click(combat_rec& c, int x, int y) {
  // Only the top unit of the clicked hex is looked at.
  const stack_rec* top = hex_at(x, y).units;
  if (!top || top->kind != KIND_BRIDGEHEAD) {
    set_message_line("Choose a bridgehead counter or click done");
    return;
  }
  if (!is_bridgehead_of_phasing_side(top)) {
    set_message_line("Choose your country's bridghead or click done");
    return;
  }
  move_top_unit(x, y, c.target_x, c.target_y);
  // dialog_done ends the wait for the choice, and the record then leaves the choice.
  dialog_done = 1;
  attack_across_water = 0;
  c.bridgehead_choice = 0;
}

// The attacker sends an invader back aboard its fleet.
void send_invader_back(const combat_rec& c, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!top) return;
  // Only the top unit counts, and only an invader standing in the target hex. It leaves the attack
  // marked used and goes back to the origin hex stored on it.
  if (top->mission != MISSION_INVADER || x != c.target_x || y != c.target_y) {
    show_error_line("You can only select seaborne invasion units.");
    return;
  }
  top->outline = 0;
  top->used = USE_USED;
  move_unit_to_hex(top, x, y, top->origin_x, top->origin_y);
}

void clear_target_mark(const combat_rec& c) {
  hex_at(c.target_x, c.target_y).marks &= ~HEX_MARK_STEP;
  redraw_hex(c.target_x, c.target_y);
}

}  // namespace

void ground_combat_click(int x, int y) {
  combat_rec* record = combat_record();
  if (!record || !hex_in_grid(x, y)) return;
  combat_rec& c = *record;
  if (c.bridgehead_choice)
    bridgehead_choice_click(c, x, y);
  else if (c.invasion_state == INVASION_SENDING_BACK)
    send_invader_back(c, x, y);
  else if (c.casualties_pending)
    casualty_click(x, y);
  else if (c.resolved && c.breakthrough_stage == 0)
    advance_click(x, y);
  else if (c.resolved)
    breakthrough_click(x, y);
  else if (c.target_x != NO_HEX)
    toggle_attacker(x, y);
  else
    choose_combat_target(x, y);
}

void start_combat_resolution() {
  // The record is made when missing, so that the reset and the invasion state below have one to
  // set.
  clear_attacked_marks();
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTACK);
  redraw_window(WIN_ODDS);
  set_message_line("Select a hex to attack, or press Done");
  alloc_movement_work();
  if (!combat_record()) alloc_combat_record();
  reset_combat_target();
  combat_record()->invasion_state = INVASION_NONE;
  movement_work_rec* work = movement_work();
  work->mission_flags = 0;
  work->attack_number = 1;
}

void reset_combat_target() {
  if (combat_rec* c = combat_record()) {
    c->target_x = c->target_y = NO_HEX;
    c->attack_sides = 0;
    c->resolved = c->breakthrough_stage = c->casualties_pending = c->advanced = 0;
    c->armor_count = 0;
  }
  if (movement_work_rec* work = movement_work()) work->mission_flags = 0;
  ai_dispatch_pending = 1;  // the next target is chosen now
}

void finish_attack(bool abort, bool take_over) {
  combat_rec* record = combat_record();
  // A record with no target on the map is left untouched and is not even reset.
  if (!record || !hex_on_map(record->target_x, record->target_y)) return;
  const combat_rec& c = *record;
  if (abort) {
    clear_target_mark(c);
    clear_attack_outlines_only(c.target_x, c.target_y);
  } else {
    clear_attack_outlines_used(c.target_x, c.target_y);
    return_ground_support(c.target_x, c.target_y);
    clear_target_mark(c);
    if (take_over) offer_bridgehead(c.target_x, c.target_y);
  }
  reset_combat_target();
}

bool hex_has_outlined_unit(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->outline == 1) return true;
  return false;
}

bool outlined_unit_adjacent(int x, int y) {
  // Directions run 1 to 6; neighbours off the map are skipped.
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && hex_has_outlined_unit(nx, ny)) return true;
  }
  return false;
}

bool outlined_neighbours_cooperate(int x, int y, int x2, int y2) {
  for (int d = 1; d <= 6; ++d) {
    // Only neighbours across passable hexsides are tested. Each outlined unit there must pass the
    // extra hex rule for the target, Polish units by their nationality and all others by their
    // controller; a single failure refuses all.
    if (!hexside_passable(x, y, d, true)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next) {
      if (u->outline != 1) continue;
      int nation = u->nationality == NATION_POLAND ? static_cast<int>(NATION_POLAND) : u->controller;
      if (!extra_hex_rule_ok(x2, y2, nation)) return false;
    }
  }
  return true;
}
