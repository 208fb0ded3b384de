/*
 * Handles map clicks in the air mission steps of combat and of exploitation. The first click picks
 * the air unit on top of a hex. The second click picks its target hex, and the unit is then moved
 * there with a mission code and a used mark that depend on the step. Between the two clicks, the
 * combat record's mission_unit holds the pick and target_x/target_y hold the hex it was picked
 * from. Clicks on fleets, or clicks made while a naval path or selection is under way, go to the
 * naval mission handler in the offensive step and to the interception adapter in the other steps.
 */
#include "operations/air/air_missions.h"

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_missions.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

// When this is nonzero, offensive_mission returns it at once for a computer phasing side and skips
// the look at what the target hex holds.
std::int32_t ai_air_mission = 0;

namespace {

// These give the Paris hex and the greatest distance from it, in hexes, at which French
// counter-air may still be flown once France no longer controls that hex.
constexpr int PARIS_X = 13, PARIS_Y = 14;
constexpr int PARIS_COUNTER_AIR_REACH = 5;

// Asks a single question in the yes/no dialog; any nonzero answer counts as yes.
bool ask(const char* question) { return ask_yes_no(&question, 1) != 0; }

bool in_step(int sub_mode) { return current_sub_mode == sub_mode; }
// These are the defensive air support steps, in combat and in exploitation. In them the defender
// picks the units and only ground support is flown.
bool in_das_step() { return in_step(SUB_COMBAT_DEFENDER_DAS) || in_step(SUB_COMBAT_EXPLOIT_DAS); }
bool in_counter_intercept_step() { return in_step(SUB_COMBAT_COUNTER_INTERCEPT) || in_step(SUB_COMBAT_EXPLOIT_COUNTER); }

// The used mark a unit flying in this step gets.
std::uint8_t used_mark_of_step() {
  if (in_step(SUB_COMBAT_MISSIONS)) return USE_OFFENSIVE_MISSION;
  if (in_step(SUB_COMBAT_EXPLOIT_MISSIONS)) return USE_EXPLOIT_MISSION;
  // Every other step gives just USE_USED, so offer_recall never lets a unit that flew there be
  // recalled.
  return USE_USED;
}

// A path being drawn, a selected unit or an interception being designed means a naval action is
// half done, so the click belongs to the naval handlers.
bool naval_action_under_way(const movement_work_rec& work) {
  return work.current_path || work.selected_unit || work.design_interception;
}

// The side moving flies the offensive missions and the interceptions.
bool phasing_unit_refused(const stack_rec* u) {
  // In a minor's combat sub-turn, only units of that minor's nationality pass, whichever side
  // controls them.
  if (int minor = combat_subturn_minor()) {
    if (u->nationality == minor) return false;
    error_line_with_name("You can only move %s units!", minor);
    return true;
  }
  // Outside such a sub-turn, the setup order of the unit's controller must equal phasing_side.
  if (setup_order_of(u->controller) == phasing_side) return false;
  show_error_line(phasing_side == SIDE_ALLIES ? "You may Select only an Allied unit" : "You may Select only an Axis unit");
  return true;
}

// The defender flies defensive air support. A unit of neither side never
// does: it gets the refusal of the side moving.
bool defending_unit_refused(const stack_rec* u) {
  if (int minor = combat_subturn_minor()) {
    if (at_war_both_ways(u->controller, minor)) return false;
    error_line_with_name("You can only move units at war with %s", minor);
    return true;
  }
  // Setup orders map to a side: allied major or minor give SIDE_ALLIES, axis major or minor give
  // SIDE_AXIS, and anything else gives 0. A unit passes only when its side is known and differs
  // from the side moving.
  int order = setup_order_of(u->controller);
  int side = order == ORDER_ALLIED_MAJOR || order == ORDER_ALLIED_MINOR ? SIDE_ALLIES
             : order == ORDER_AXIS_MAJOR || order == ORDER_AXIS_MINOR ? SIDE_AXIS
                                                                      : 0;
  if (side && side != phasing_side) return false;
  show_error_message(phasing_side == SIDE_ALLIES ? 187 : 186);
  return true;
}

// A unit that flew in this very step may be called back to its base.
void offer_recall(stack_rec* u, int x, int y) {
  // A unit passes only if its used mark was set in this same step. For example, a unit marked
  // USE_EXPLOIT_MISSION that is clicked in SUB_COMBAT_MISSIONS gets the refusal.
  const bool flew_here = (in_step(SUB_COMBAT_MISSIONS) && u->used == USE_OFFENSIVE_MISSION) ||
                         (in_step(SUB_COMBAT_EXPLOIT_MISSIONS) && u->used == USE_EXPLOIT_MISSION);
  if (!flew_here) {
    show_error_message(188);
    return;
  }
  if (!ask("This unit has performed a mission; Abort?")) return;
  // Clearing the mark and the mission lets the unit be picked again. It goes back to its origin
  // hex only when that hex lies in the grid; otherwise it stays where it is.
  u->used = USE_NONE;
  u->mission = MISSION_NONE;
  if (hex_in_grid(u->origin_x, u->origin_y)) {
    move_unit_to_hex(u, x, y, u->origin_x, u->origin_y);
    redraw_hex(u->origin_x, u->origin_y);
  }
  redraw_hex(x, y);
}

void select_mission_unit(combat_rec& c, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!top || top->kind != KIND_AIR) {
    show_error_message(185);
    return;
  }
  // In the defensive steps the defender's units are checked, in all others the phasing side's.
  if (in_das_step() ? defending_unit_refused(top) : phasing_unit_refused(top)) return;
  // A unit that is already used is never picked again; clicking it offers the recall instead.
  if (top->used) {
    offer_recall(top, x, y);
    return;
  }
  c.mission_unit = top;
  // The pick hex is kept on the unit as its origin for a recall, and also in target_x/target_y.
  // choose_destination uses that copy as the start of the move and to spot a click back on the
  // same hex.
  top->origin_x = static_cast<std::uint8_t>(x);
  top->origin_y = static_cast<std::uint8_t>(y);
  c.target_x = x;
  c.target_y = y;
  top->outline = 1;
  top->mission = MISSION_NONE;
  redraw_hex(x, y);
}

// The checks on the target hex, in their order; true when one refused.
bool destination_refused(const stack_rec* u, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  const int ctrl = u->controller;
  // rule holds a message number. The first check that fails sets it, and later checks are skipped.
  // The already-attacked check shows its own text instead of a number.
  int rule = 0;
  if (in_das_step()) {
    const int holder = hex_controller(h);
    // For defensive support the target must hold units and be held by the unit's controller or by
    // a nation whose relation to it is REL_ALLIED. None of the offensive checks apply.
    if (!h.units || (holder != ctrl && relation_nibble(ctrl, holder) != REL_ALLIED)) rule = 189;
  } else if (!hex_has_enemy_unit(ctrl, x, y)) {
    rule = 190;
  } else if (h.owner_word & HEX_ATTACKED) {
    show_error_line("This hex has already been attacked");
    return true;
  } else if (!minor_air_mission_allowed(u->nationality, x, y)) {
    rule = 192;
  } else if (!nation_offensive_on_front(ctrl, static_cast<int>(hex_land_fronts(h)))) {
    rule = 193;
  }
  if (!rule) {
    // Range is measured from the pick hex kept in the combat record, not from the unit's own
    // origin fields.
    const combat_rec* c = combat_record();
    if (!cooperation_hex_allowed(x, y, ctrl))
      rule = 191;
    else if (!extra_hex_rule_ok(x, y, ctrl))
      rule = 194;
    else if (!air_path_in_range(ctrl, u->nationality, c->target_x, c->target_y, x, y, true))
      rule = 195;
    else if (in_counter_intercept_step() && !hex_has_enemy_support_air(ctrl, x, y))
      rule = 196;
  }
  if (rule) show_error_message(rule);
  return rule != 0;
}

// The player picks the mission among those the target offers.
int mission_from_chooser(const int* missions, int count) {
  // The mission code indexes this table, so slot 0 holds an empty label.
  static const char* const labels[] = {"", "Counter-Air", "Ground Support", "Attack Fleet In Port"};
  const char* columns[3] = {};
  for (int i = 0; i < count; ++i) columns[i] = labels[missions[i]];
  const char* rows[] = {"Select Mission for air unit", ""};
  std::uint8_t choice = 1;
  radio_grid_dialog(count, 1, &choice, columns, rows, "Air Unit Mission");
  // The dialog's answer is 1-based, and an answer outside 1..count falls back to the first mission
  // offered. For example, with count 2 an answer of 3 gives missions[0].
  return choice >= 1 && choice <= count ? missions[choice - 1] : missions[0];
}

// The offensive mission: asked when the target offers more than one.
int offensive_mission(const stack_rec* u, int x, int y) {
  if (side_is_computer(phasing_side) && ai_air_mission) return ai_air_mission;
  const int ctrl = u->controller;
  const bool air = hex_has_enemy_of_kind(ctrl, x, y, KIND_AIR);
  const bool ground = hex_has_enemy_of_kind(ctrl, x, y, KIND_GROUND);
  const bool fleet = hex_has_enemy_of_kind(ctrl, x, y, KIND_NAVAL);
  int missions[3];
  int count = 0;
  if (air) missions[count++] = MISSION_COUNTER_AIR;
  // Ground support is also offered when neither air units nor a fleet is found, so the list is
  // never empty. A hex with only enemy air and naval units offers counter-air and fleet-in-port,
  // and the chooser is shown.
  if (ground || (!air && !fleet)) missions[count++] = MISSION_GROUND_SUPPORT;
  if (fleet) missions[count++] = MISSION_FLEET_IN_PORT;
  return count == 1 ? missions[0] : mission_from_chooser(missions, count);
}

// With Paris lost, French counter-air stays near Paris.
bool french_counter_air_refused(const stack_rec* u, int mission, int x, int y) {
  if (u->nationality != NATION_FRANCE || mission != MISSION_COUNTER_AIR) return false;
  // The limit holds only while France does not control the Paris hex. A target 6 or more hexes
  // away is then refused.
  if (hex_controller(hex_at(PARIS_X, PARIS_Y)) == NATION_FRANCE) return false;
  return hex_distance(PARIS_X, PARIS_Y, x, y) > PARIS_COUNTER_AIR_REACH;
}

void show_step_prompt() {
  if (in_step(SUB_COMBAT_DEFENDER_DAS))
    set_message_line("Select an air unit for DAS or Select an enemy fleet to Intercept");
  else if (in_step(SUB_COMBAT_COUNTER_INTERCEPT))
    set_message_line("Select air unit to Intercept DAS or an enemy fleet to Counter-Intercept");
  else if (in_step(SUB_COMBAT_MISSIONS))
    set_message_line("Select air/naval unit for Offensive Mission, then (if air) Select its target hex");
}

void choose_destination(combat_rec& c, int x, int y) {
  stack_rec* u = c.mission_unit;
  // A click back on the pick hex lets the unit go outside the defensive steps. In the defensive
  // steps it asks whether to support that very hex, and an answer is queued first when the
  // computer plays the non-phasing side.
  if (x == c.target_x && y == c.target_y) {
    if (!in_das_step()) {
      deselect_mission_unit();
      return;
    }
    if (side_is_computer(non_phasing_side())) queue_yes_no_key(1);
    if (!ask("Fly Defensive Air Support for this hex?")) {
      deselect_mission_unit();
      return;
    }
  } else if (destination_refused(u, x, y)) {
    return;
  }
  // The defensive steps and the exploitation mission step always fly ground support, and the
  // counter-intercept steps fly counter-air. Only the offensive step works the mission out from
  // the target.
  int mission = in_das_step() || in_step(SUB_COMBAT_EXPLOIT_MISSIONS) ? MISSION_GROUND_SUPPORT
                : in_counter_intercept_step()                                ? MISSION_COUNTER_AIR
                                                                        : offensive_mission(u, x, y);
  if (french_counter_air_refused(u, mission, x, y)) {
    show_error_message(197);
    deselect_mission_unit();
    return;
  }
  // Mark and mission are set before the move, and mission_unit is cleared after it, so the next
  // click starts a new pick.
  u->outline = 0;
  u->used = used_mark_of_step();
  u->mission = static_cast<std::int16_t>(mission);
  move_unit_to_hex(u, c.target_x, c.target_y, x, y);
  redraw_hex(c.target_x, c.target_y);
  redraw_hex(x, y);
  c.mission_unit = nullptr;
  show_step_prompt();
}

}  // namespace

void air_mission_click(int x, int y) {
  combat_rec* c = combat_record();
  movement_work_rec* work = movement_work();
  if (!c || !work || !hex_in_grid(x, y)) return;
  const stack_rec* top = hex_at(x, y).units;
  // A click on a naval unit is sent to the naval handlers only while no air unit waits for its
  // target. When one is waiting, a fleet hex is taken as that unit's target.
  if (naval_action_under_way(*work) || (!c->mission_unit && top && top->kind == KIND_NAVAL)) {
    if (in_step(SUB_COMBAT_MISSIONS))
      naval_mission_click(x, y);
    else
      intercept_click_adapter(x, y);
    return;
  }
  if (!c->mission_unit)
    select_mission_unit(*c, x, y);
  else
    choose_destination(*c, x, y);
}

void deselect_mission_unit() {
  combat_rec* c = combat_record();
  // Only the outline, the mission and the pick are cleared. used and the position stay as they
  // are, so a unit let go before its move stays on its pick hex.
  if (!c || !c->mission_unit) return;
  c->mission_unit->outline = 0;
  c->mission_unit->mission = MISSION_NONE;
  if (hex_in_grid(c->target_x, c->target_y)) redraw_hex(c->target_x, c->target_y);
  c->mission_unit = nullptr;
}
