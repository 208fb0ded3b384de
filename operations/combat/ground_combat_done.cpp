// Done of normal combat: it resolves the attack set up, ends an attack that
// was resolved, or, with no target, ends normal combat.
#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "operations/air/airdrops.h"
#include "operations/combat/breakthrough_armor.h"
#include "operations/combat/combat_aftermath.h"
#include "operations/combat/combat_ground_support.h"
#include "operations/combat/combat_resolution.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/displacement.h"
#include "operations/naval/naval_air_combat.h"
#include "operations/naval/naval_missions.h"
#include "strategy/conquest/conquest.h"
#include "model/rules/nation_presence.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// ask_yes_no receives a list of one question; any nonzero answer is taken as yes.
bool ask(const char* question) { return ask_yes_no(&question, 1) != 0; }

void done_prompt(int mess) {
  show_mess_message(mess);
  ai_dispatch_pending = 1;
}

// The attacks are over: stray ground support is lost, the convoys sail
// home, the fleets in port are attacked and exploitation or attrition
// follows.
void close_normal_combat() {
  remove_stray_ground_support(0);
  return_all_invasion_fleets();
  resolve_fleet_in_port_missions();
  clear_attacked_marks();
  start_exploitation_or_attrition();
}

// A hex that must be attacked becomes the target through the target click.
void make_target(combat_rec& c, int x, int y) {
  // Clearing the target makes the click below reach choose_combat_target, so a forced hex passes
  // the same checks as a clicked one; show_hex first brings it into view.
  c.target_x = NO_HEX;
  show_hex(x, y);
  ground_combat_click(x, y);
  set_message_line("Select the Phasing-Player ground unit(s) that will attack the marked hex");
  redraw_window(WIN_ODDS);
}

void warn_of_pending_declarations() {
  for (int i = FIRST_MAJOR; i <= LAST_MAJOR; ++i)
    for (int j = 1; j < NATION_COUNT; ++j) {
      // Mirrors the revoking at the end of the phase: Germany's declaration on Poland is always
      // warned of, and others only outside a minor's sub-turn and when no territory of the target
      // is held.
      if (!(nation_table[i].relation[j] & REL_DECLARED)) continue;
      if (i == NATION_GERMANY && j == NATION_POLAND) {
        show_message_box("Germany must attack Polish forces or the game will end.");
      } else if (!combat_subturn_minor() && !nation_holds_territory_of(i, j)) {
        char text[MESSAGE_LINE_BYTES];
        std::snprintf(text, sizeof text, "Note: The %s DoW vs %s will be revoked unless %s forces attack %s forces",
                      nation_adjectives[i], nation_names[j], nation_adjectives[i], nation_adjectives[j]);
        show_message_box(text);
      }
    }
}

void end_normal_combat(combat_rec& c) {
  // A computer-run side skips the forced attacks, the ground support offer and the questions.
  if (side_is_computer(phasing_side)) {
    close_normal_combat();
    return;
  }
  int x = 0, y = 0;
  // Units stacked with the enemy must attack first; only then is stray ground support offered, and
  // only after that may the player leave. Answering no to the last question keeps normal combat
  // running.
  if (find_forced_attack_hex(x, y)) {
    show_message_box("There are units stacked with the enemy that must attack");
    make_target(c, x, y);
    return;
  }
  if (find_stray_ground_support(x, y) && ask("Do you wish to use ground support in an attack?")) {
    make_target(c, x, y);
    return;
  }
  warn_of_pending_declarations();
  if (ask("Do you wish to exit Normal Combat Resolution?")) close_normal_combat();
}

// A capture by invaders who attacked from the beach: the hex is cleared of
// what cannot stay and the armour may go on.
void invaders_captured(combat_rec& c) {
  const int x = c.target_x, y = c.target_y;
  displace_units_from_hex(x, y);
  offer_bridgehead_on(c, BEACH_BRIDGEHEAD);
  int first = first_outlined_ground_controller();
  // A computer-run attacker is asked as well: it advances or presses Done.
  ai_dispatch_pending = 1;
  // The player advances by clicks when the first attacker's nation may stack in the target and one
  // of its outlined units is next to it. Otherwise the advance is taken as done and the step goes
  // straight on to the breakthrough.
  if (stacking_state(first, x, y) == 0 && outlined_friendly_unit_adjacent(first, x, y)) {
    set_message_line("Click on a unit to advance or press done");
    return;
  }
  c.advanced = c.breakthrough_stage = 1;
  // Without armour, or in exploitation combat, the next Done runs at once and, with resolved and
  // the breakthrough stage both set, reaches end_attack.
  if (c.armor_count && !in_exploitation_combat())
    set_message_line("Select armor unit(s) to move to Breakthrough hex");
  else
    combat_resolution_step();
}

void resolve_attack(combat_rec& c) {
  const int x = c.target_x, y = c.target_y;
  const int holder = hex_controller(hex_at(x, y));
  // Any armour count becomes 1 or 0, depending on whether breakthrough armour is near the target.
  if (c.armor_count) c.armor_count = breakthrough_armor_near(x, y) ? 1 : 0;
  if (check_paris_exploitation()) {
    finish_attack(true, false);
    return;
  }
  attack_hex_occupied = hex_has_enemy_ground(first_outlined_ground_controller(), x, y) ? 1 : 0;
  // With no committed attacker next to the target and no outlined ground unit inside it, the
  // attack is dropped with its prompt.
  if (!adjacent_to_committed_attacker(holder, x, y, true) && hex_lacks_outlined_ground_unit(x, y)) {
    hex_at(x, y).marks &= ~HEX_MARK_STEP;
    redraw_hex(x, y);
    done_prompt(18);
    finish_attack(true, false);
    return;
  }
  // An invasion with no attack side and no outlined unit in the target sends invaders and fleets
  // home, then returns without ending the attack, so the target stays set.
  if (c.attack_sides == 0 && hex_lacks_outlined_ground_unit(x, y) && c.invasion_state != INVASION_NONE) {
    return_invaders_to_origin(x, y);
    return_invasion_fleets(x, y);
    return;
  }
  // A result of 1 means the defender is gone: the record turns resolved and the next clicks serve
  // the advance.
  if (resolve_ground_combat()) {
    invaders_take_control(x, y);
    c.resolved = 1;
    return_ground_support(x, y);
    if (c.invasion_state != INVASION_NONE && !hex_lacks_outlined_ground_unit(x, y)) {
      invaders_captured(c);
      return;
    }
    set_message_line("Click on a unit to advance or press done");
    ai_dispatch_pending = 1;
    return;
  }
  // An exchange with factors still owed goes to casualty removal before anything else.
  if (c.casualties_pending) {
    settle_casualties(c);
    return;
  }
  if (c.invasion_state != INVASION_NONE) {
    c.invasion_state = INVASION_NONE;
    return_invaders_to_origin(x, y);
    return_invasion_fleets(x, y);
  }
  // Any other result ends the attack, and the phasing side's units in the target take the hex.
  finish_attack(false, true);
  done_prompt(20);
}

void end_attack(combat_rec& c) {
  movement_work_rec* work = movement_work();
  // Stage 0 is the end of the advance. With an advance made and armour counted, the breakthrough
  // stage opens and the attack waits for it. At the end of the breakthrough, an attack with
  // mission flags moves the attack number on.
  if (c.breakthrough_stage == 0) {
    done_prompt(20);
    if (c.advanced && c.armor_count) {
      c.breakthrough_stage = 1;
      show_mess_message(21);
      return;
    }
  } else if (work && work->mission_flags) {
    ++work->attack_number;
    work->mission_flags = 0;
  }
  // With no outlined ground unit left in the target the invasion is packed up. Otherwise the
  // attacker may send invaders back, and the step waits for clicks and for its own Done.
  if (c.invasion_state == INVASION_FLEET) {
    if (hex_lacks_outlined_ground_unit(c.target_x, c.target_y)) {
      return_invaders_to_origin(c.target_x, c.target_y);
      return_invasion_fleets(c.target_x, c.target_y);
      c.invasion_state = INVASION_NONE;
    } else if (c.invaders_present) {
      set_message_line("Choose any units to send back with fleet");
      ai_dispatch_pending = 1;
      c.invasion_state = INVASION_SENDING_BACK;
      return;
    }
  }
  finish_attack(false, true);
  done_prompt(20);
}

void invaders_sent_back(combat_rec& c) {
  movement_work_rec* work = movement_work();
  if (c.armor_count && work) tag_armor_in_target(c.target_x, c.target_y, work->attack_number - 1);
  // The invaders left are marked used before the fleets sail, and no bridgehead is offered on this
  // end.
  mark_invaders_used(c.target_x, c.target_y);
  c.invasion_state = INVASION_NONE;
  return_invasion_fleets(c.target_x, c.target_y);
  finish_attack(false, false);
  set_message_line("Choose a hex to attack");
}

}  // namespace

void combat_resolution_step() {
  combat_rec* record = combat_record();
  if (!record) return;
  combat_rec& c = *record;
  // The order of tests matches the click handler, so Done and the clicks serve the same stage.
  if (c.bridgehead_choice) {
    // Done gives up moving an old bridgehead: the nested wait ends.
    c.bridgehead_choice = 0;
    dialog_done = 1;
  } else if (c.invasion_state == INVASION_SENDING_BACK) {
    invaders_sent_back(c);
  } else if (c.casualties_pending) {
    // With casualties owed, Done only repeats how many factors remain; nothing changes.
    char text[MESSAGE_LINE_BYTES];
    std::snprintf(text, sizeof text, "You must finish removing casualties, remove %d factors",
                  static_cast<int>(c.factors_to_remove));
    set_message_line(text);
  } else if (c.resolved) {
    end_attack(c);
  } else if (c.target_x == NO_HEX) {
    end_normal_combat(c);
  } else {
    resolve_attack(c);
  }
}
