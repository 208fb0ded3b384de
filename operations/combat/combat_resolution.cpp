/*
 * Resolves a ground attack on the combat record's target. resolve_ground_combat adds airdropped
 * units, clears pending declarations between the attackers and the target, computes strengths and
 * odds and rolls the result table. Eliminations go through combat_eliminations; an exchange
 * outlines the loser's units and sets factors_to_remove for the aftermath clicks; counter-attack
 * results chain through resolve_counterattack, with the rolling side alternating. The return value
 * says whether the attacker captured the hex.
 */
#include "operations/combat/combat_resolution.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/combat_odds.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/combat_eliminations.h"
#include "operations/combat/combat_tables.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int ATTACKER = 1;
constexpr int DEFENDER = 2;

// A zero divisor gives 9999, so any ratio with no defence reads as overwhelming.
float ratio_of(int a, int b) { return b == 0 ? 9999.0f : static_cast<float>(a) / static_cast<float>(b); }

void notice(const char* format, int value) {
  char text[80];
  std::snprintf(text, sizeof text, format, value);
  show_message_box(text);
}

void attacker_eliminated(const combat_rec& c) {
  show_message_box("Attacker Eliminated");
  eliminate_attackers(c.target_x, c.target_y);
}

void defender_eliminated(const combat_rec& c) {
  show_message_box("Defender Eliminated");
  eliminate_defenders(c.target_x, c.target_y);
}

// The loser of an exchange picks its losses among the outlined units of
// the target hex.
template <typename Test>
void outline_target_units(const combat_rec& c, Test test) {
  // Outlines are only added, never cleared, so units outlined for the attack stay outlined.
  for (stack_rec* u = hex_at(c.target_x, c.target_y).units; u; u = u->next)
    if (test(*u)) u->outline = 1;
  redraw_hex(c.target_x, c.target_y);
}

// A unit outlined in the target after an exchange: the defender's ground
// units and the air support over the hex.
bool defender_loss_unit(const stack_rec& u) {
  // Ground units are chosen by nationality's setup order, not controller: any ground unit not of
  // the phasing side may be taken.
  if (u.kind == KIND_GROUND) return setup_order_of(u.nationality) != phasing_side;
  return u.kind == KIND_AIR && u.mission == MISSION_GROUND_SUPPORT;
}

void loser_prompt(const combat_rec& c) {
  ai_dispatch_pending = 1;
  char text[MESSAGE_LINE_BYTES];
  const char* who = c.loser == LOSER_DEFENDER ? "Defender" : "Attacker";
  std::snprintf(text, sizeof text, "%s: Select %d factors' worth of red-outlined units to eliminate", who,
                static_cast<int>(c.factors_to_remove));
  set_message_line(text);
}

// An exchange. The first roll weighs the attack without its bombardment
// against the defence at the odds; a counter-attack weighs it against the
// defender's units themselves.
struct exchange_terms {
  int limit;          // what the attack less bombardment must exceed for the defender to lose all
  int shown_defence;  // the defender's loss shown when he loses all
  int owed_defence;   // what the attacker then owes
  const char* both_prompt;
};

// a - b is the attack without bombardment, and g is the defender's ground and air factors. Example
// with a plain exchange of defence 6: attack 12 and bombardment 3 give 9 > 6, so the defender
// loses all and the attacker owes 6; attack 7 and bombardment 3 give 4, and g = 8 > 7, so the
// attacker loses all and the defender owes 4.
void resolve_exchange(combat_rec& c, const exchange_terms& t, int& capture) {
  const int a = c.attack_strength, b = c.bombardment;
  const int g = c.defence_factors + c.defender_air;
  c.casualties_pending = 1;
  if (a - b > t.limit) {
    notice("Exchange: Defender Lost All, Attacker Lost %d", t.shown_defence);
    c.loser = LOSER_ATTACKER;
    c.factors_to_remove = t.owed_defence;
    eliminate_defenders(c.target_x, c.target_y);
    capture = 1;
  } else if (g > a) {
    notice("Exchange: Defender Lost %d, Attacker Lost All", a);
    c.loser = LOSER_DEFENDER;
    c.factors_to_remove = a - b;
    eliminate_attackers(c.target_x, c.target_y);
  } else {
    show_message_box("Exchange: Both Eliminated");
    eliminate_defenders(c.target_x, c.target_y);
    c.casualties_pending = 0;
    set_message_line(t.both_prompt);
    eliminate_attackers(c.target_x, c.target_y);
  }
  redraw_window(WIN_ODDS);
}

// An open counter-attack is read from the rolling side's point of view: the defender's plain
// defence against the attack, or the attack against the defence. The fixed 1:1 and 1:2 codes use
// columns 3 and 2, and any other code uses column 1.
int counter_column(const combat_rec& c, int roller, int code) {
  switch (code) {
    case CRT_COUNTERATTACK:
      return roller == DEFENDER ? odds_column(ratio_of(c.plain_defence, c.attack_strength))
                                : odds_column(ratio_of(c.attack_strength, c.defence_strength));
    case CRT_COUNTERATTACK_1_1: return 3;
    case CRT_COUNTERATTACK_1_2: return 2;
    default: return 1;
  }
}

}  // namespace

void add_dropped_airborne_to_attack(int x, int y) {
  combat_rec* c = combat_record();
  if (!hex_in_grid(x, y)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    // Only airdropped units not yet outlined are added, so a second call does not count their
    // factors twice; without a combat record they are outlined but not added to the attack.
    if (u->mission != MISSION_AIRDROP || u->outline != 0) continue;
    u->outline = 1;
    if (c) c->attack_factors += unit_factors(u);
  }
  redraw_hex(x, y);
}

void clear_dow_pending_between(int x1, int y1, int x2, int y2) {
  if (!hex_in_grid(x1, y1) || !hex_in_grid(x2, y2)) return;
  for (const stack_rec* a = hex_at(x1, y1).units; a; a = a->next) {
    // Each outlined attacker in the first hex loses the REL_DECLARED bit toward the nation of
    // every unit in the second; nationalities at or past NATION_COUNT are skipped on both sides.
    if (a->outline != 1 || a->nationality >= NATION_COUNT) continue;
    for (const stack_rec* d = hex_at(x2, y2).units; d; d = d->next)
      if (d->nationality < NATION_COUNT) nation_table[a->nationality].relation[d->nationality] &= ~REL_DECLARED;
  }
}

void clear_dow_pending_around(int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny)) clear_dow_pending_between(nx, ny, x, y);
  }
}

void play_explosion_sound() {
  static const char* const sounds[] = {"explode.raw", "explode1.raw", "explode2.raw", "explode3.raw"};
  // The pick is range-checked before indexing the four sounds.
  int pick = random_below(4);
  if (pick >= 0 && pick < 4) play_sound(sounds[pick]);
}

int resolve_counterattack(int roller, int code, int& capture) {
  combat_rec& c = *combat_record();
  int column = counter_column(c, roller, code);
  int result = column == ODDS_NONE ? CRT_ATTACKER_ELIMINATED : roll_combat_result(column);
  // The table reads results from the attacker's side, so when the defender rolls, the two
  // elimination results swap.
  if (roller == DEFENDER && result == CRT_ATTACKER_ELIMINATED)
    result = CRT_DEFENDER_ELIMINATED;
  else if (roller == DEFENDER && result == CRT_DEFENDER_ELIMINATED)
    result = CRT_ATTACKER_ELIMINATED;
  play_explosion_sound();
  switch (result) {
    case CRT_DEFENDER_ELIMINATED:
      defender_eliminated(c);
      capture = 1;
      break;
    case CRT_ATTACKER_ELIMINATED:
      attacker_eliminated(c);
      set_message_line("Select another hex to attack");
      break;
    case CRT_EXCHANGE: {
      const int g = c.defence_factors + c.defender_air;
      // The defender's loss shown uses the plain defence when the defender rolled and the defence
      // strength otherwise, while g is both the limit and the attacker's debt.
      const int shown = roller == DEFENDER ? c.plain_defence : c.defence_strength;
      resolve_exchange(c, {g, shown, g, "Select another hex to attack"}, capture);
      // When both sides were eliminated nothing is owed, so no outline or prompt follows.
      if (!c.casualties_pending) break;
      // The defender who lost pays with his own units in the hex: they are
      // the ones outlined, as after a plain exchange, so that a player (or
      // the computer) sees what to click; the attacker pays with his air.
      if (c.loser == LOSER_DEFENDER)
        outline_target_units(c, defender_loss_unit);
      else
        outline_target_units(c, [](const stack_rec& u) {
          return u.kind == KIND_AIR && setup_order_of(u.nationality) == phasing_side;
        });
      loser_prompt(c);
      break;
    }
    default: break;
  }
  return result;
}

int resolve_ground_combat() {
  combat_rec* record = combat_record();
  if (!record || !hex_in_grid(record->target_x, record->target_y)) return 0;
  combat_rec& c = *record;
  const int x = c.target_x, y = c.target_y;
  // Airdropped units join the attack before strengths are computed, and the target is marked
  // HEX_ATTACKED.
  add_dropped_airborne_to_attack(x, y);
  clear_dow_pending_around(x, y);
  hex_at(x, y).owner_word |= HEX_ATTACKED;
  const ground_attack_strengths s = ground_attack_strength(c);
  attack_across_water = s.terrain.across_water;
  c.attack_strength = s.attack;
  c.defence_strength = s.defence;
  c.plain_defence = s.plain_defence;
  const int defence = s.odds_defence;
  // With no attack strength, nothing is rolled and no capture is reported.
  if (c.attack_strength == 0) return 0;

  // No defence gives ODDS_NONE and a defender elimination; a nonzero defence whose ratio finds no
  // column eliminates the attacker.
  const int column = defence == 0 ? ODDS_NONE : odds_column(ratio_of(c.attack_strength, defence));
  int result;
  if (column == ODDS_NONE)
    result = defence != 0 ? CRT_ATTACKER_ELIMINATED : CRT_DEFENDER_ELIMINATED;
  else
    result = roll_combat_result(column);
  play_sound("explode.raw");
  play_explosion_sound();

  int capture = 0;
  switch (result) {
    case CRT_ATTACKER_ELIMINATED: attacker_eliminated(c); break;
    case CRT_DEFENDER_ELIMINATED:
      // A target held only by air units is captured without running eliminate_defenders.
      if (!hex_only_air_units(x, y)) defender_eliminated(c);
      capture = 1;
      break;
    case CRT_EXCHANGE: {
      int ignored = 0;
      // A plain exchange passes a scratch capture flag, so even a defender who lost all leaves
      // capture at 0 here.
      resolve_exchange(c, {defence, defence, defence, "Select a hex to attack"}, ignored);
      if (c.casualties_pending) {
        outline_target_units(c, defender_loss_unit);
        loser_prompt(c);
      }
      break;
    }
    default: {
      int roller = DEFENDER;
      int code = result;
      // Codes at or above CRT_COUNTERATTACK keep the chain going, with the defender rolling first
      // and the roller switching after each counter-attack.
      while (code >= CRT_COUNTERATTACK) {
        code = resolve_counterattack(roller, code, capture);
        roller = roller == DEFENDER ? ATTACKER : DEFENDER;
      }
      // A chain ending in an exchange reports no capture, even if resolve_exchange set one.
      if (code == CRT_EXCHANGE) capture = 0;
      break;
    }
  }
  redraw_window(WIN_ODDS);
  return capture;
}
