/*
 * Handles clicks in the ground and air movement steps. With nothing selected, a click runs the
 * pick rules and selects the top unit of the hex; a click on the selected unit's current hex ends
 * its move; any other click goes to the air or ground step code. The shared movement_work_rec
 * carries the selected unit, the hex its move started from and the hex it stands in now, and every
 * path that ends a move drops the selection through deselect_unit. A ground unit that has already
 * moved can be brought back to its origin hex, with the control it took undone, before it is
 * picked again.
 */
#include "operations/ground/ground_movement.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/ground/control_log.h"
#include "operations/ground/control_snapshot.h"
#include "operations/ground/unit_move_steps.h"
#include "strategy/supply/supply.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/refusal_line.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int AIR_HAS_FLOWN = 7;  // movement used above this: the air unit has flown

bool in_sub_mode(int sub_mode) { return current_sub_mode == sub_mode; }

bool ask(const char* question) {
  const char* lines[] = {question};
  return ask_yes_no(lines, 1) != 0;
}

// The side (or the minor ally whose sub-turn it is) may move this unit.
bool unit_belongs_to_mover(const movement_work_rec& work, const stack_rec* top) {
  // Outside the minor-ally sub-turns, the unit's controller must be a nation whose setup order
  // equals the phasing side. A controller at or above NATION_COUNT is refused rather than used to
  // index nation_table.
  if (!work.minor_subturns) {
    if (top->controller < NATION_COUNT && nation_table[top->controller].setup_order == phasing_side) return true;
    show_error_line(phasing_side == SIDE_ALLIES ? "You may only choose an allied unit" : "You may Select only an Axis unit");
    return false;
  }
  // In a sub-turn, only units whose nationality is listed at subturn_index may move, whoever
  // controls them.
  int minor = work.subturn_nations[work.subturn_index];
  if (top->nationality == minor) {
    end_refusal_line();
    return true;
  }
  char text[MESSAGE_LINE_BYTES];
  // A nation index outside the name table prints an empty name rather than reading past the table.
  std::snprintf(text, sizeof text, "You can only move %s units!", minor < NATION_COUNT ? nation_names[minor] : "");
  show_refusal_line(text);
  refusal_beep();
  return false;
}

// Refusal with a rule message and the tone.
bool refuse(int rule) {
  refusal_beep();
  show_error_message(rule);
  return false;
}

// In exploitation, only ground units with a mission other than none or invader, not yet used and
// not airborne are picked. step_state 2 is the mark a unit gets when it has finished exploiting.
bool exploitation_pick_allowed(const stack_rec* top) {
  if (top->kind != KIND_GROUND) {
    show_error_message(6);
    return false;
  }
  bool airborne = top->type && top->type->category == CATEGORY_AIRBORNE;
  if (top->mission == MISSION_NONE || top->mission == MISSION_INVADER || top->used || airborne) return refuse(3);
  if (top->step_state == 2) return refuse(4);
  if (top->step_state == EXPLOIT_PINNED) return refuse(5);
  return true;
}

// The rules on which units this step moves at all.
bool unit_may_be_picked(const stack_rec* top) {
  // The checks run in this order, so a unit that is out of supply gets rule 1 even in a sub-mode
  // that would also refuse it.
  if (top->supply == SUPPLY_OUT || top->supply == SUPPLY_AFRICA) return refuse(1);
  if (in_sub_mode(SUB_COMBAT_TRANSPORT_MOVE) && !(top->kind == KIND_GROUND && top->mission == MISSION_TRANSPORTED))
    return refuse(2);
  if (in_sub_mode(SUB_COMBAT_EXPLOIT_MOVE) && !exploitation_pick_allowed(top)) return false;
  if (top->kind != KIND_GROUND && top->kind != KIND_AIR) return refuse(7);
  if (top->kind == KIND_GROUND && top->type && top->type->category == CATEGORY_REPLACEMENT) return refuse(8);
  return true;
}

// Undoes the control the unit took, clears its used movement and moves it from (x, y) back to its
// origin. The start hex of work is reset so that further steps count from the origin.
void abort_to_origin(movement_work_rec& work, stack_rec* unit, int x, int y) {
  undo_unit_control(unit);
  work.start_x = unit->origin_x;
  work.start_y = unit->origin_y;
  unit->movement_used = 0;
  move_unit_to_hex(unit, x, y, unit->origin_x, unit->origin_y);
}

// A ground unit that has moved: abort its move, go on with it, or leave it.
// False when nothing is to be selected; else (x, y) is where selection goes on.
bool ground_unit_moved_before(movement_work_rec& work, stack_rec* unit, int& x, int& y) {
  // Units with no movement used, and every unit in the transport and exploitation moves, are
  // selected where they stand.
  if (unit->movement_used <= 0 || in_sub_mode(SUB_COMBAT_TRANSPORT_MOVE) || in_sub_mode(SUB_COMBAT_EXPLOIT_MOVE))
    return true;
  // turn_flags 1 is set when the unit displaced enemy units on entering a hex, and such a unit may
  // not abort its move.
  bool displaced = unit->turn_flags == 1;
  int allowance = unit->type ? unit->type->movement : 0;
  // A unit with no hex of origin has nowhere to be brought back to.
  if (!hex_in_grid(unit->origin_x, unit->origin_y)) return unit->movement_used < allowance && !displaced;
  // A unit at its full allowance is asked about first, and it is not selected if the player
  // declines. A unit with movement left is still selected where it stands if the player answers
  // no, because it may move on.
  if (unit->movement_used >= allowance) {
    if (displaced) return refuse(9);
    if (!ask("This unit has moved its maximum, abort its move?")) return false;
  } else {
    if (displaced) return refuse(10);
    // The abort is refused when the origin hex would break the cooperation rules for the unit's
    // controller.
    if (!cooperation_hex_allowed(unit->origin_x, unit->origin_y, unit->controller) ||
        !extra_hex_rule_ok(unit->origin_x, unit->origin_y, unit->controller)) {
      show_error_line("Anglo-French cooperation prohibits this abort.");
      return false;
    }
    if (!ask("This unit has moved but still has movement left, abort?")) return true;
  }
  // For example, a unit that moved from (10,5) to (12,6) is moved back to (10,5), and selection
  // goes on from (10,5).
  abort_to_origin(work, unit, x, y);
  x = unit->origin_x;
  y = unit->origin_y;
  return true;
}

// An air unit flies once; a flown one can only be brought back.
bool air_unit_may_fly(movement_work_rec& work, stack_rec* unit, int x, int y) {
  // ORIGIN_COMBINED in origin_y marks a unit made from combined units, and such a unit may not fly
  // in this step.
  if (unit->origin_y == ORIGIN_COMBINED) {
    show_error_line("You have already moved one of the units combined to make this unit");
    return false;
  }
  // Up to AIR_HAS_FLOWN of used movement, the unit has not flown and is selected. Past that it can
  // only be returned to its origin, and it is not selected here even after the return.
  if (unit->movement_used <= AIR_HAS_FLOWN) return true;
  if (hex_in_grid(unit->origin_x, unit->origin_y) && ask("This unit has already staged; abort its move?")) {
    work.start_x = unit->origin_x;
    work.start_y = unit->origin_y;
    unit->movement_used = 0;
    move_unit_to_hex(unit, x, y, unit->origin_x, unit->origin_y);
  }
  return false;
}

void select_unit_click(movement_work_rec& work, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if (!h.units) {
    refusal_beep();
    return;
  }
  // A click on a US-owned hex inside the US Box is ignored, without the refusal tone.
  if (hex_owner(h) == NATION_USA && hex_in_us_box(x, y)) return;
  stack_rec* top = h.units;
  if (!unit_belongs_to_mover(work, top) || !unit_may_be_picked(top)) return;
  if (top->kind == KIND_GROUND && !ground_unit_moved_before(work, top, x, y)) return;
  if (top->kind == KIND_AIR && !air_unit_may_fly(work, top, x, y)) return;
  // The top unit is read again because ground_unit_moved_before may have moved the unit and set
  // (x, y) to its origin.
  stack_rec* unit = hex_at(x, y).units;
  work.selected_unit = unit;
  // The origin is set only at the first pick of a move, so a unit picked again after moving keeps
  // the hex it started from. Exploiting units keep the origin that their jump set.
  if (unit->movement_used == 0 && !in_sub_mode(SUB_COMBAT_EXPLOIT_MOVE)) {
    unit->origin_x = static_cast<std::uint8_t>(x);
    unit->origin_y = static_cast<std::uint8_t>(y);
  }
  work.start_x = work.current_x = x;
  work.start_y = work.current_y = y;
  unit->outline = 1;
  redraw_hex(x, y);
}

// The move may not end here for the cooperation rules of the Western Allies.
int cooperation_refusal(movement_work_rec& work, stack_rec* unit) {
  // Units count as Western Allies when their controller is an Allied major in setup order or is
  // allied to Britain; all other units pass with 0.
  int ctrl = unit->controller;
  bool western = (ctrl < NATION_COUNT && nation_table[ctrl].setup_order == ORDER_ALLIED_MAJOR) ||
                 relation_nibble(ctrl, NATION_BRITAIN) == REL_ALLIED;
  if (!western) return 0;
  // The unit itself is not counted against the hex it tests.
  hex_rec& h = hex_at(work.current_x, work.current_y);
  // The unit is brought to the head of the hex list and unlinked for the test, then linked back
  // below so the list is unchanged afterwards. If it cannot be brought to the top, the test is
  // skipped.
  if (h.units != unit && !bring_unit_to_top(unit, work.current_x, work.current_y)) return 0;
  h.units = unit->next;
  // The result is the rule message number: 12 when the cooperation test fails, 13 when the second
  // hex rule fails, and 0 when both pass.
  int rule = !cooperation_hex_allowed(work.current_x, work.current_y, ctrl)  ? 12
             : !extra_hex_rule_ok(work.current_x, work.current_y, ctrl) ? 13
                                                                          : 0;
  unit->next = h.units;
  h.units = unit;
  return rule;
}

}  // namespace


// Clears the outline and redraws the hex the unit now stands in; with nothing selected, only the
// pointer is cleared.
void deselect_unit(movement_work_rec& work) {
  if (stack_rec* unit = work.selected_unit) {
    unit->outline = 0;
    if (hex_in_grid(work.current_x, work.current_y)) redraw_hex(work.current_x, work.current_y);
  }
  work.selected_unit = nullptr;
}

// Needs a selected unit. The unit goes back to the start hex of work with its used movement and
// the control it took cleared, and then the selection is dropped.
void undo_unit_move(movement_work_rec& work) {
  stack_rec* unit = work.selected_unit;
  undo_unit_control(unit);
  unit->movement_used = 0;
  unit->outline = 0;
  move_unit_to_hex(unit, work.current_x, work.current_y, work.start_x, work.start_y);
  work.current_x = work.start_x;
  work.current_y = work.start_y;
  deselect_unit(work);
  refusal_beep();
}

void end_unit_move(movement_work_rec& work, int load_rule) {
  stack_rec* unit = work.selected_unit;
  // In the transport-loading sub-mode the move must end on a hex marked with HEX_MARK_STEP.
  // Otherwise the message numbered load_rule is shown and the move is undone.
  if (in_sub_mode(SUB_COMBAT_TRANSPORT_LOAD) && !(hex_at(work.current_x, work.current_y).marks & HEX_MARK_STEP)) {
    show_error_message(load_rule);
    undo_unit_move(work);
    return;
  }
  // A nonzero rule from the cooperation test also undoes the whole move back to the start hex.
  if (int rule = cooperation_refusal(work, unit)) {
    show_error_message(rule);
    undo_unit_move(work);
    return;
  }
  deselect_unit(work);
}

namespace {

// computer_control is a set of side bits, tested against the phasing side's bit.
bool phasing_side_is_computer() { return (computer_control & phasing_side) != 0; }

// A click on the selected unit's own hex ends its move; an exploiting unit
// may not end it over the stacking limit.
void end_selected_move_click(movement_work_rec& work) {
  stack_rec* unit = work.selected_unit;
  if (in_sub_mode(SUB_COMBAT_EXPLOIT_MOVE)) {
    if (!phasing_side_is_computer() &&
        !ask("This unit still has Exploitation Movement capability; are you done moving it?"))
      return;
    // Marks the unit's exploitation as done, which also bars it from being picked again in this
    // sub-mode.
    unit->step_state = 2;
    bool airborne = unit->type && unit->type->category == CATEGORY_AIRBORNE;
    // stacking_state 2 means over the limit. An overstacked unit that is not airborne is
    // eliminated at once instead of ending its move.
    if (stacking_state(unit->controller, work.current_x, work.current_y) == 2 && !airborne) {
      bring_unit_to_top(unit, work.current_x, work.current_y);
      set_message_line("Unit cannot end its move overstacked");
      refusal_beep();
      deselect_unit(work);
      eliminate_unit(hex_at(work.current_x, work.current_y).units, unit);
      redraw_hex(work.current_x, work.current_y);
      return;
    }
  }
  // 11 is the message shown when the transport-loading test fails for this end of a move.
  end_unit_move(work, 11);
}

}  // namespace

void ground_air_move_click(int x, int y) {
  movement_work_rec* work = movement_work();
  if (!work || !hex_in_grid(x, y)) return;
  stack_rec* unit = work->selected_unit;
  if (!unit) {
    select_unit_click(*work, x, y);
    return;
  }
  if (x == work->current_x && y == work->current_y) {
    end_selected_move_click(*work);
    return;
  }
  if (unit->kind == KIND_AIR) {
    air_move_click(*work, x, y);
    return;
  }
  // step_state 0 means no exploitation step has been taken yet. When the jump is refused, the
  // click is treated as an ordinary one-hex step.
  if (in_sub_mode(SUB_COMBAT_EXPLOIT_MOVE) && unit->step_state == 0 && exploitation_jump(*work, x, y)) return;
  ground_step_click(*work, x, y);
}

void start_ground_movement() {
  // Supply is checked first, then the control logs are emptied, and only after that is the control
  // of every hex snapshotted.
  check_supply_at_movement_start();
  clear_control_logs();
  snapshot_hex_control();
  play_sound("move.raw");
}
