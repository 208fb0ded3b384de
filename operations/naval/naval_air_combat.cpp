/*
 * Resolves fights outside the combat results table using dice and factor sums: fleet against fleet
 * in an interception, air against fleets at sea or in port, and air against air in counter-air.
 * The resolvers take unit lists already pulled off the map, apply losses to those lists and report
 * them in a message box. resolve_air_missions scans the map once per mission and passes each hex
 * holding air on it to the counter-air or fleet-in-port driver. The driver pulls the units,
 * fights, then sends attackers to their origins and puts defenders back or sends them home.
 */
#include "operations/naval/naval_air_combat.h"

#include <cstdio>
#include <cstdlib>

#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/combat/combat_resolution.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/sound.h"

namespace {

int smaller(int a, int b) { return a < b ? a : b; }

// Starts at 3, above any nationality value (at most 2), so an empty list yields 3 and otherwise
// the weakest nationality sets the stack's modifier.
int lowest_naval_modifier(const stack_rec* list, int y) {
  int m = 3;
  for (const stack_rec* u = list; u; u = u->next) m = smaller(m, naval_nationality_modifier(u->nationality, y));
  return m;
}

// Formats two integers into 80 characters, truncating longer text, and shows the result.
void show_losses(const char* format, int first, int second) {
  char text[80];
  std::snprintf(text, sizeof text, format, first, second);
  show_message_box(text);
}

// Unlinks every unit passing the test from list and pushes it onto out; the rest keep their order.
template <typename Test>
void pull_units(stack_rec*& out, stack_rec*& list, Test test) {
  stack_rec** link = &list;
  while (stack_rec* u = *link) {
    if (!test(*u)) {
      link = &u->next;
      continue;
    }
    *link = u->next;
    push_unit(out, u);
  }
}

// The units of the list fly back to their origin hexes with no mission.
void send_home(stack_rec*& list, int x, int y) {
  while (stack_rec* u = pop_unit(list)) {
    u->mission = MISSION_NONE;
    int ox = u->origin_x, oy = u->origin_y;
    // Units whose origin is off the grid land in the fight's hex instead.
    if (!hex_in_grid(ox, oy)) ox = x, oy = y;
    push_unit(hex_at(ox, oy).units, u);
    redraw_hex(ox, oy);
  }
}

// Pushes straight into the hex list without a redraw; callers redraw.
void put_back(stack_rec*& list, int x, int y) {
  while (stack_rec* u = pop_unit(list)) push_unit(hex_at(x, y).units, u);
}

// For a computer non-phasing side the given answer is queued before the question is asked.
bool non_phasing_player_says(const char* question, int computer_answer) {
  if (side_is_computer(non_phasing_side())) queue_yes_no_key(computer_answer);
  return ask_yes_no(&question, 1) != 0;
}

bool hex_has_air_on_mission(int x, int y, int mission) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR && u->mission == mission) return true;
  return false;
}

}  // namespace

// Worked: 10 against 8 is 1.25, bonus 0; 10 against 5 is 2.0, bonus 3; 9 against 3 is exactly 3,
// bonus 4. A larger side of 0 gives 0 before the division, so 0 against 0 is 0.
int naval_ratio_bonus(int larger, int smaller_side) {
  if (larger == 0) return 0;
  if (smaller_side == 0) return 5;
  double r = static_cast<double>(larger) / static_cast<double>(smaller_side);
  if (r < 1.33) return 0;
  if (r < 1.67) return 1;
  if (r < 2) return 2;
  if (r < 3) return 3;
  if (r < 4) return 4;
  return 5;
}

// Only Italy depends on the row: -1 from row 13 on, -2 on lower rows.
int naval_nationality_modifier(int nationality, int y) {
  switch (nationality) {
    case NATION_FRANCE: return 0;
    case NATION_BRITAIN:
    case NATION_USA:
    case 18: return 1;
    case NATION_GERMANY: return 2;
    case NATION_ITALY: return y >= 13 ? -1 : -2;
    default: return -2;
  }
}

// Starts at 3 like the naval minimum, so an empty list gives 3 and otherwise the lowest unit
// value, from -2 to 0, wins.
int air_nationality_modifier(const stack_rec* list) {
  int m = 3;
  for (const stack_rec* u = list; u; u = u->next) {
    switch (u->nationality) {
      case NATION_FRANCE:
      case NATION_USSR:
      case NATION_ITALY: m = smaller(m, -1); break;
      case NATION_BRITAIN:
      case NATION_USA:
      case NATION_GERMANY: m = smaller(m, 0); break;
      default: m = smaller(m, -2); break;
    }
  }
  return m;
}

// Only the side with more factors gets a ratio bonus; on a tie in factors the defender's call
// gives 0, since the ratio 1 is below 1.33. Each score adds the stack's weakest nationality value
// and one die.
int resolve_naval_combat(stack_rec*& attackers, stack_rec*& defenders, int break_off, int y) {
  const int a = stack_factors(attackers), d = stack_factors(defenders);
  int bonus_a = 0, bonus_d = 0;
  if (a > d)
    bonus_a = naval_ratio_bonus(a, d);
  else
    bonus_d = naval_ratio_bonus(d, a);
  const int score_a = bonus_a + lowest_naval_modifier(attackers, y) + roll_die();
  const int score_d = bonus_d + lowest_naval_modifier(defenders, y) + roll_die();
  // Equal scores stop the task force with no losses.
  if (score_a == score_d) {
    show_message_box("Naval Combat: no losses, move aborted");
    return 0;
  }
  const bool attacker_won = score_a > score_d;
  // A winning attacker that chose to break off inflicts nothing and lets the task force go on.
  if (attacker_won && break_off) {
    show_message_box("Attack Broke: No Losses");
    return 1;
  }
  int loss = std::abs(score_a - score_d);
  // The loser's factors scale the loss in whole ninths once above 9: winning by 3 against 20
  // defender factors gives 3 * (20 / 9) = 6.
  if (attacker_won && d > 9) loss *= d / 9;
  if (!attacker_won && a > 9) loss *= a / 9;
  int attacker_loss, defender_loss;
  // A losing attacker that broke off takes half the scaled loss, capped at half its factors, and
  // deals half of that: loss 6 with a=10 gives attacker 3, defender 1.
  if (!attacker_won && break_off) {
    attacker_loss = smaller(loss / 2, a / 2);
    defender_loss = attacker_loss / 2;
  } else if (attacker_won) {
    defender_loss = smaller(loss, d);
    attacker_loss = defender_loss / 2;
  } else {
    attacker_loss = smaller(loss, a);
    defender_loss = attacker_loss / 2;
  }
  take_fleet_losses(attackers, attacker_loss);
  take_fleet_losses(defenders, defender_loss);
  play_explosion_sound();
  // The reported values are capped again at each side's starting factors.
  show_losses("Naval Combat losses: attacker %d; defender %d", smaller(attacker_loss, a), smaller(defender_loss, d));
  // Only a winning attacker stops the task force here.
  return attacker_won ? 0 : 1;
}

// Each air factor rolls one die: a 1 costs the fleets a factor and a 6 costs the air a factor. In
// port a 2 and a 5 also count, doubling both chances. Naval losses are capped at the fleets'
// factors; air losses are not capped here.
void resolve_air_vs_naval(stack_rec*& air, stack_rec*& fleets, int in_port) {
  int air_losses = 0, naval_losses = 0;
  for (int k = stack_factors(air); k > 0; --k) {
    int die = roll_die();
    if (die == 1 || (in_port && die == 2)) ++naval_losses;
    if (die == 6 || (in_port && die == 5)) ++air_losses;
  }
  naval_losses = smaller(naval_losses, stack_factors(fleets));
  show_losses("Air vs. Naval: Air Losses %d, Naval Losses %d", air_losses, naval_losses);
  take_fleet_losses(fleets, naval_losses);
  take_air_losses(air, air_losses);
}

// The larger side's bonus is the plain difference in factors rather than a ratio band, and with no
// defending factors the defender scores a bare die. Worked: a=4, d=6 gives the defender 2; a roll
// of 5 against 2-1+3=4 is an attacker win by 1, so the defenders split 1 loss and the attacker
// loses half of what they took.
int resolve_air_combat(stack_rec*& attackers, stack_rec*& defenders) {
  const int a = stack_factors(attackers), d = mission_or_unused_factors(defenders);
  const int bonus_a = a > d ? a - d : 0;
  const int bonus_d = a > d ? 0 : d - a;
  const int score_a = bonus_a + air_nationality_modifier(attackers) + roll_die();
  const int score_d = d == 0 ? roll_die() : bonus_d + air_nationality_modifier(defenders) + roll_die();
  const int repulsed = a < d && score_a <= score_d ? 1 : 0;
  int loss = std::abs(score_d - score_a);
  char text[80];
  if (score_a == score_d) {
    // On a tie each side loses one die, capped by the attacker's factors and by the defenders'
    // mission_or_all_factors.
    loss = smaller(smaller(roll_die(), a), mission_or_all_factors(defenders));
    take_air_losses(attackers, loss);
    take_air_losses_split(defenders, loss);
    std::snprintf(text, sizeof text, "Air Combat Tie: Each Side Loses %d", loss);
  } else if (score_a > score_d) {
    int taken = take_air_losses_split(defenders, loss);
    take_air_losses(attackers, taken / 2);
    std::snprintf(text, sizeof text, "Air Combat: Attacker Losses %d, Defender losses %d", taken / 2, taken);
  } else {
    // The losing attacker's loss is capped at its factors, and the defenders take half of it.
    loss = smaller(loss, a);
    take_air_losses(attackers, loss);
    int taken = take_air_losses_split(defenders, loss / 2);
    std::snprintf(text, sizeof text, "Air Combat: Attacker Losses %d, Defender losses %d", loss, taken);
  }
  play_sound("air.raw");
  show_message_box(text);
  return repulsed;
}

void pull_air_with_mission(stack_rec*& out, stack_rec*& list, int mission) {
  pull_units(out, list, [&](const stack_rec& u) { return u.kind == KIND_AIR && u.mission == mission; });
}

void pull_defending_air(int nation, stack_rec*& out, stack_rec*& list) {
  pull_units(out, list, [&](const stack_rec& u) {
    return at_war_both_ways(u.controller, nation) && (u.kind == KIND_AIR || u.mission == MISSION_GROUND_SUPPORT);
  });
}

bool hex_has_unused_enemy_air(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR && u->used == 0 && nation_side(u->controller) != phasing_side) return true;
  return false;
}

// The hex is marked HEX_MARK_STEP while it is shown and unmarked after the fight or the decline.
void resolve_counter_air(int x, int y) {
  hex_rec& h = hex_at(x, y);
  h.marks = HEX_MARK_STEP;
  show_hex(x, y);
  bool declined = false;
  // Only at the Malta hex can the non-phasing player decline, and a computer answers 1. Declining
  // marks Malta-based air as used and skips the fight, though attackers still go home and
  // defenders are put back.
  if (x == MALTA_X && y == MALTA_Y &&
      non_phasing_player_says("Does the air unit based in Malta wish to decline combat?", 1)) {
    declined = true;
    h.marks = 0;
    for (stack_rec* u = h.units; u; u = u->next)
      if (u->kind == KIND_AIR && u->origin_x == MALTA_X && u->origin_y == MALTA_Y) u->used = USE_USED;
  }
  stack_rec* attackers = nullptr;
  stack_rec* defenders = nullptr;
  pull_air_with_mission(attackers, h.units, MISSION_COUNTER_AIR);
  // Defenders are any units at war both ways with the first attacker's controller; with no
  // attackers, nation 0 is used.
  pull_defending_air(attackers ? attackers->controller : 0, defenders, h.units);
  bool das_aborted = false;
  if (!declined) {
    // The defending controller is read from the head defender before the combat.
    const int defender = defenders ? defenders->controller : 0;
    const int repulsed = resolve_air_combat(attackers, defenders);
    h.marks = 0;
    redraw_hex(x, y);
    const int holder = hex_controller(h);
    // Defender effects apply only when the hex holder is the defender or allied to it. Unrepulsed
    // defenders are marked used, and a ground-support head defender aborts automatically unless
    // repulsed; if repulsed, the player is asked and a computer answers 0.
    if (holder == defender || relation_nibble(defender, holder) == REL_ALLIED) {
      if (repulsed == 0)
        for (stack_rec* u = defenders; u; u = u->next) u->used = USE_USED;
      if (defenders && defenders->mission == MISSION_GROUND_SUPPORT)
        das_aborted = repulsed == 0 ||
                      non_phasing_player_says("Does the Non-Phasing Player wish to abort this DAS Mission?", 0);
    }
  }
  send_home(attackers, x, y);
  // Aborted ground-support defenders return to their origins; otherwise the defenders stay in the
  // hex.
  if (das_aborted)
    send_home(defenders, x, y);
  else
    put_back(defenders, x, y);
  redraw_hex(x, y);
}

void resolve_fleet_in_port_attack(int x, int y) {
  stack_rec* attackers = nullptr;
  pull_air_with_mission(attackers, hex_at(x, y).units, MISSION_FLEET_IN_PORT);
  // The attack goes in only when no unused enemy air stands in the hex; otherwise the attackers
  // turn back without combat.
  if (!hex_has_unused_enemy_air(x, y)) {
    stack_rec* fleets = nullptr;
    // Only the fleets friendly to the hex's controller are attacked, and survivors are put back
    // after the fight.
    extract_friendly_fleets(hex_controller(hex_at(x, y)), x, y, fleets);
    show_hex(x, y);
    resolve_air_vs_naval(attackers, fleets, 1);
    for (stack_rec* u = attackers; u; u = u->next) u->used = USE_USED;
    send_home(attackers, x, y);
    put_back(fleets, x, y);
  } else {
    send_home(attackers, x, y);
  }
  redraw_hex(x, y);
}

// Columns are scanned, then rows, and each hex is checked once, so a hex is resolved at most once
// per call.
void resolve_air_missions(int mission) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!hex_has_air_on_mission(x, y, mission)) continue;
      if (mission == MISSION_COUNTER_AIR) resolve_counter_air(x, y);
      if (mission == MISSION_FLEET_IN_PORT) resolve_fleet_in_port_attack(x, y);
    }
}

void resolve_counter_air_missions() { resolve_air_missions(MISSION_COUNTER_AIR); }
void resolve_fleet_in_port_missions() { resolve_air_missions(MISSION_FLEET_IN_PORT); }
