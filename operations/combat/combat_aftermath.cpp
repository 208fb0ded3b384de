/*
 * Handles the player's clicks after a ground combat has been rolled. casualty_click takes factors
 * from the loser's payers in a clicked hex, and settle_casualties decides what follows: more
 * prompts while factors are owed, then either the advance into the target (when the attacker paid
 * after the defender lost all) or the end of the attack. advance_click moves outlined attackers
 * into the target and may open the breakthrough stage, where breakthrough_click moves armour in
 * under the attack number. offer_bridgehead_on runs when invaders or the first advance across
 * water take the hex. All steps share the combat record, and most prompts raise
 * ai_dispatch_pending.
 */
#include "operations/combat/combat_aftermath.h"

#include <cstdint>
#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/breakthrough_armor.h"
#include "operations/combat/combat_ground_support.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/combat/unit_losses.h"
#include "operations/ground/displacement.h"
#include "operations/ground/hex_capture.h"
#include "operations/naval/naval_missions.h"
#include "strategy/conquest/conquest.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// How many factors the loser takes from an air unit: asked when more than
// one may be taken.
int air_factors_chosen(const combat_rec& c, const stack_rec* unit, const char* who_may, const char* who_must) {
  // The cap is the smaller of the unit's factors and the factors still owed; with a cap of 0 or 1
  // there is no choice, so no dialog is shown. Example: a 3-factor air unit with 5 owed gives a
  // cap of 3 and a prompt.
  int most = unit_factors(unit) < c.factors_to_remove ? unit_factors(unit) : c.factors_to_remove;
  if (most <= 1) return most;
  char title[80], text[80];
  std::snprintf(title, sizeof title, "%s select up to %d Factors to Eliminate", who_may, most);
  std::snprintf(text, sizeof text, "Total Factors %s must Eliminate %d", who_must, static_cast<int>(c.factors_to_remove));
  return choose_number(title, text, most);
}

// The factors taken from the hex's top unit: a ground unit whole, an air
// unit as many as chosen.
int take_top_unit(const combat_rec& c, int x, int y, bool attacker) {
  stack_rec* u = hex_at(x, y).units;
  // An air unit can lose only part of its factors through reduce_hex_top_unit, and the returned
  // count is what is subtracted from the debt.
  if (u->kind == KIND_AIR) {
    int n = attacker ? air_factors_chosen(c, u, "Attacker may", "Attacker") : air_factors_chosen(c, u, "Defender May", "Defender");
    return reduce_hex_top_unit(x, y, n);
  }
  int f = unit_factors(u);
  // A ground unit goes whole, so the debt drops by all its factors, even when that is more than is
  // owed.
  eliminate_unit(hex_at(x, y).units, u);
  return f;
}

// Only ground and air units can pay; an outlined one is an attacker in any hex.
bool pays_for_attacker(const combat_rec& c, const stack_rec* u, int x, int y) {
  if (u->kind != KIND_GROUND && u->kind != KIND_AIR) return false;
  if (u->outline == 1) return true;
  // The attacker's ground support over the target pays too.
  return x == c.target_x && y == c.target_y && u->kind == KIND_AIR &&
         at_war_both_ways(u->controller, hex_controller(hex_at(x, y)));
}

// The defender pays only in the target hex, with ground or air units whose controller's setup
// order is not the phasing side.
bool pays_for_defender(const combat_rec& c, const stack_rec* u, int x, int y) {
  if (x != c.target_x || y != c.target_y) return false;
  return setup_order_of(u->controller) != phasing_side && (u->kind == KIND_GROUND || u->kind == KIND_AIR);
}

bool pays(const combat_rec& c, const stack_rec* u, int x, int y) {
  return c.loser == LOSER_ATTACKER ? pays_for_attacker(c, u, x, y) : pays_for_defender(c, u, x, y);
}

// The first unit of the hex, from the top, that can pay the loser's loss;
// a unit under one that cannot pay is reached too.
stack_rec* first_payer(const combat_rec& c, int x, int y) {
  // The walk passes units that cannot pay, so a payer under a fleet or a bridgehead is still
  // found.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (pays(c, u, x, y)) return u;
  return nullptr;
}

// A full map scan, used to decide whether an outstanding loss can be paid at all.
bool loss_payable(const combat_rec& c) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (first_payer(c, x, y)) return true;
  return false;
}

// The factors the clicked hex's first payer gives up: an outlined attacker
// as chosen, the attacker's ground support whole, a defender as chosen.
int casualty_taken(const combat_rec& c, int x, int y) {
  stack_rec* u = first_payer(c, x, y);
  if (!u) return 0;
  // The payer is raised to the top because take_top_unit and reduce_hex_top_unit act on the list's
  // head.
  bring_unit_to_top(u, x, y);
  const bool attacker = c.loser == LOSER_ATTACKER;
  // An outlined attacking unit is lost whole, even an air unit; only the attacker's ground support
  // over the target and the defender's air units reach the partial-factor choice.
  if (attacker && u->outline != 1) {
    int f = unit_factors(u);
    eliminate_unit(hex_at(x, y).units, u);
    return f;
  }
  return take_top_unit(c, x, y, attacker);
}

// The controller of the first seaborne invader in the hex; 0 when none.
int first_invader_controller(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->mission == MISSION_INVADER) return u->controller;
  return 0;
}

// ai_dispatch_pending is raised after the prompt so that a computer-run loser answers it as well.
void owed_prompt(const combat_rec& c) {
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, "%s: Select %d factors' worth of red-outlined units to eliminate",
                c.loser == LOSER_DEFENDER ? "Defender" : "Attacker", static_cast<int>(c.factors_to_remove));
  set_message_line(text);
  ai_dispatch_pending = 1;
}

// The defender lost all and the attacker has paid: the hex is his to
// advance into.
void defender_gone(combat_rec& c) {
  const int x = c.target_x, y = c.target_y;
  // The controller of the first outlined ground unit decides stacking and adjacency for the
  // advance.
  const int first = first_outlined_ground_controller();
  // in_target is true when an outlined attacking ground unit already stands in the target.
  const bool in_target = !hex_lacks_outlined_ground_unit(x, y);
  const int invader = first_invader_controller(x, y);
  // With an invasion under way and invaders already in the hex, the first invader's controller
  // takes the hex, the remaining units are displaced and a beach bridgehead is offered.
  if (c.invasion_state != INVASION_NONE && in_target) {
    if (invader) take_hex_control(invader, x, y, movement_work());
    displace_units_from_hex(x, y);
    offer_bridgehead_on(c, BEACH_BRIDGEHEAD);
  }
  // The advance is impossible when stacking forbids it or no outlined friendly unit is next to the
  // target.
  bool cannot_advance = stacking_state(first, x, y) != 0 || !outlined_friendly_unit_adjacent(first, x, y);
  // If the advance is impossible but an attacker already holds the target, the capture completes
  // here; if no attacker is in the target, control falls through to the advance prompt below.
  if (cannot_advance && in_target) {
    if (invader) take_hex_control(invader, x, y, movement_work());
    displace_units_from_hex(x, y);
    // The attack is resolved: armour may now break through, and Done ends
    // the attack instead of fighting the taken hex again.
    c.advanced = c.breakthrough_stage = c.resolved = 1;
    if (c.armor_count && !in_exploitation_combat()) {
      set_message_line("Select armor unit(s) to move to Breakthrough hex");
      ai_dispatch_pending = 1;
    } else {
      combat_resolution_step();
    }
    return;
  }
  // Otherwise the advance is left to the player: the ground support over the target flies home
  // first, and advance_click handles the chosen units.
  ai_dispatch_pending = 1;
  c.resolved = 1;
  return_ground_support(x, y);
  set_message_line("Select one or more red-outlined units to advance, or press Done");
}

bool is_category(const stack_rec* u, int category) { return u->type && u->type->category == category; }

// The checks on a unit clicked to advance, in their order.
bool advance_refused(const combat_rec& c, const stack_rec* u, int x, int y) {
  const int tx = c.target_x, ty = c.target_y;
  int rule = 0;
  // The rules are checked in order and the first that fails is reported: airborne units that used
  // more than 3 movement may advance only when clicked in the target itself; infantry need an
  // occupied attack hex; unsupplied units may not advance; during exploitation the unit's origin
  // must be within 2 hexes of the target.
  if (is_category(u, CATEGORY_AIRBORNE) && u->movement_used > 3 && !(x == tx && y == ty))
    rule = 132;
  else if (is_category(u, CATEGORY_INFANTRY) && !attack_hex_occupied)
    rule = 133;
  else if (u->supply == SUPPLY_OUT)
    rule = 134;
  else if (in_exploitation_combat() && hex_distance(u->origin_x, u->origin_y, tx, ty) > 2)
    rule = 135;
  if (rule) {
    show_error_message(rule);
    return true;
  }
  const int n = u->nationality;
  // Nations past LAST_MAJOR and below NATION_COUNT are minor countries: a minor ally is checked by
  // minor_ally_hex_allowed, and any other minor may enter only a target hex it owns.
  if (n > LAST_MAJOR && n < NATION_COUNT) {
    if (nation_table[n].status == STATUS_MINOR_ALLY) {
      if (!minor_ally_hex_allowed(tx, ty, n)) {
        show_error_line("This is not a valid hex for this minor allied unit");
        return true;
      }
    } else if (hex_owner(hex_at(tx, ty)) != n) {
      show_error_line("Minor country units cannot leave their country");
      return true;
    }
  }
  // France and Britain have a cooperation check; every other nation faces the extra hex rule
  // instead.
  if ((n == NATION_FRANCE || n == NATION_BRITAIN) && !cooperation_hex_allowed(tx, ty, n))
    rule = 136;
  else if (!extra_hex_rule_ok(tx, ty, n))
    rule = 137;
  if (rule) show_error_message(rule);
  return rule != 0;
}

}  // namespace

void casualty_click(int x, int y) {
  combat_rec* record = combat_record();
  // Clicks on an empty hex, or with no combat record, are ignored.
  if (!record || !hex_at(x, y).units) return;
  combat_rec& c = *record;
  // The debt can go below zero when a whole ground unit pays more than was owed; settle_casualties
  // counts any value of 0 or less as paid.
  c.factors_to_remove -= casualty_taken(c, x, y);
  redraw_hex(x, y);
  settle_casualties(c);
}

void settle_casualties(combat_rec& c) {
  // Does nothing unless an exchange left a loss to pay.
  if (!c.casualties_pending) return;
  // A loss no unit on the map can pay ends with what was paid.
  if (c.factors_to_remove > 0 && !loss_payable(c)) c.factors_to_remove = 0;
  if (c.factors_to_remove > 0) {
    owed_prompt(c);
    return;
  }
  c.casualties_pending = 0;
  // The attacker is the loser only after the defender lost all, so the hex now waits for the
  // attacker's advance.
  if (c.loser == LOSER_ATTACKER) {
    defender_gone(c);
    return;
  }
  // When the defender paid, fleets carrying an invasion go back before the attack ends.
  if (c.invasion_state == INVASION_FLEET) return_invasion_fleets(c.target_x, c.target_y);
  finish_attack(false, false);
  set_message_line("Select another hex to attack, or press Done");
}

void advance_click(int x, int y) {
  combat_rec* record = combat_record();
  if (!record) return;
  combat_rec& c = *record;
  stack_rec* u = hex_at(x, y).units;
  // Only an outlined top unit may advance; anything else is refused with error 131, and the
  // computer is still dispatched.
  if (!u || u->outline != 1) {
    show_error_message(131);
    ai_dispatch_pending = 1;
    return;
  }
  if (advance_refused(c, u, x, y)) return;
  const int tx = c.target_x, ty = c.target_y;
  // The airdrop mission is read before the move, because an airdropped unit never offers a river
  // bridgehead.
  const bool dropped = u->mission == MISSION_AIRDROP;
  // The target is cleared of stray units first, then the top unit moves in and its controller
  // takes the hex.
  displace_units_from_hex(tx, ty);
  move_top_unit(x, y, tx, ty);
  take_hex_control(hex_at(tx, ty).units->controller, tx, ty, movement_work());
  // Only the first advance of an attack across water into an occupied hex offers a river
  // bridgehead; c.advanced then blocks any further offer.
  if (!c.advanced && attack_across_water && attack_hex_occupied && !dropped) offer_bridgehead_on(c, RIVER_BRIDGEHEAD);
  c.advanced = 1;
  ai_dispatch_pending = 1;
  // More units may follow while an outlined unit is still adjacent and the target's stacking
  // allows it.
  if (outlined_unit_adjacent(tx, ty) && stacking_state(hex_at(tx, ty).units->controller, tx, ty) == 0) {
    set_message_line("Select one or more red-outlined units to advance, or press Done");
    return;
  }
  // This is the controller of the hex the unit left, which is tested for adjacent enemy ground
  // units.
  const int from_holder = hex_controller(hex_at(x, y));
  // The breakthrough stage opens only with armour in the attack, outside exploitation combat, and
  // when the hex was occupied or the hex left behind faces no enemy ground unit.
  if (c.armor_count && !in_exploitation_combat() &&
      (attack_hex_occupied || !enemy_ground_adjacent(from_holder, x, y, false))) {
    c.breakthrough_stage = 1;
    set_message_line("Select armor unit(s) to move to Breakthrough hex");
    return;
  }
  set_message_line("Select another hex to attack, or press Done");
  finish_attack(false, false);
}

void breakthrough_click(int x, int y) {
  combat_rec* record = combat_record();
  movement_work_rec* work = movement_work();
  if (!record || !work) return;
  const int tx = record->target_x, ty = record->target_y;
  stack_rec* u = hex_at(x, y).units;
  // A target of 0/0 and a null unit make armor_may_advance test the top unit of the clicked hex
  // against the record's target, across the attack sides.
  if (!armor_may_advance(x, y, 0, 0, nullptr, true)) {
    show_error_message(138);
    return;
  }
  const int n = u->nationality;
  int rule = 0;
  if ((n == NATION_FRANCE || n == NATION_BRITAIN) && !cooperation_hex_allowed(tx, ty, n))
    rule = 139;
  else if (!extra_hex_rule_ok(tx, ty, n))
    rule = 140;
  if (rule) {
    show_error_message(rule);
    return;
  }
  // The armour's movement and step state are reset, and its origin becomes the target, so the
  // 2-hex exploitation limit in advance_refused is measured from there.
  u->supply = SUPPLY_BREAKTHROUGH;
  u->movement_used = 0;
  u->step_state = 0;
  u->origin_x = static_cast<std::uint8_t>(tx);
  u->origin_y = static_cast<std::uint8_t>(ty);
  // Armour that took an empty hex may not exploit from it when the hex is
  // cut off or still faces the enemy.
  if (u->mission != MISSION_INVADER && !attack_hex_occupied &&
      (!hex_in_supply(tx, ty, u->controller, u->nationality) || enemy_ground_adjacent(u->controller, tx, ty, true)))
    u->step_state = EXPLOIT_PINNED;
  // The mission field takes the attack number; this ties the armour to this attack for
  // exploitation.
  u->mission = static_cast<std::int16_t>(work->attack_number);
  work->mission_flags = 1;
  breakthrough_made = 1;
  move_top_unit(x, y, tx, ty);
  set_message_line("Select armor unit(s) to move to Breakthrough hex");
  ai_dispatch_pending = 1;
}

void offer_bridgehead_on(combat_rec& c, int state) {
  static const char* const river_question = "Place a bridghead counter?";
  static const char* const beach_question = "Do you wish to place a bridgehead?";
  // ask_yes_no takes the address of the question string; the beach wording is used for invasions
  // and the river wording otherwise.
  const char* const* question = state == BEACH_BRIDGEHEAD ? &beach_question : &river_question;
  // A computer-run side places the bridgehead without being asked.
  bool yes = side_is_computer(phasing_side) || ask_yes_no(question, 1);
  if (!yes) {
    // Declining clears attack_across_water, so no further offer follows in this attack.
    attack_across_water = 0;
    return;
  }
  // bridgehead_pool is indexed by phasing_side - 1; while counters remain in the pool, a new one
  // is placed directly.
  if (bridgehead_pool[phasing_side - 1]) {
    place_bridgehead_counter(c.target_x, c.target_y, phasing_side, state);
    return;
  }
  c.bridgehead_choice = 1;
  set_message_line("Choose an old bridgehead to remove or choose done to abort.");
  // The wait is the player's even inside a computer replay: a computer-run
  // side answers it through its dispatcher.
  ai_dispatch_pending = 1;
  // The replay flag is saved and cleared for the nested event loop, then restored, so a replay
  // continues once the old bridgehead has been chosen or Done pressed.
  const std::int32_t replaying = replaying_input;
  replaying_input = 0;
  run_event_loop();
  replaying_input = replaying;
  // dialog_done is reset so the outer event loop does not end too.
  dialog_done = 0;
  c.bridgehead_choice = 0;
  ai_dispatch_pending = 1;
  attack_across_water = 0;
}
