// Germany's attempts to make Vichy France its minor ally and Britain's to
// take it out of the war.
#include <algorithm>
#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/control_transfer.h"
#include "model/rules/elimination.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/vichy_core.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "strategy/conquest/conquest.h"
#include "strategy/conquest/vichy_france.h"
#include "strategy/diplomacy/minor_allies.h"
#include "ui/map/map_view.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// The Vichy capital hex, which deactivate_vichy toggles off as a capital; each attempt costs its
// nation 5 BRPs.
constexpr int VICHY_CAPITAL_X = 12, VICHY_CAPITAL_Y = 17;
constexpr int ATTEMPT_COST = 5;
constexpr int north_africa[] = {28, 29, 30, 37, 38};

bool allied_major_holds(int x, int y) {
  int c = hex_controller(hex_at(x, y));
  return c < NATION_COUNT && nation_table[c].setup_order == ORDER_ALLIED_MAJOR;
}

bool in_north_africa(const hex_rec& h) {
  return std::find(std::begin(north_africa), std::end(north_africa), hex_owner(h)) != std::end(north_africa);
}

// All four colonies must have an Allied-side occupier to earn the -1 to the modifier.
bool colonies_allied() {
  for (int t : {28, 38, 33, 37})
    if (nation_side(nation_table[t].occupier) != SIDE_ALLIES) return false;
  return true;
}

bool kind_in_hex(int x, int y, int kind) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == kind) return true;
  return false;
}

// Bit 2 of computer_control marks a computer-run Axis, bit 1 computer-run Allies.
bool computer_runs(int side) { return (computer_control & (side == SIDE_AXIS ? 2 : 1)) != 0; }

// Asks the side's player (the computer answers by the modifier); on yes
// the nation pays and the die is rolled into the total.
bool attempt_made(int payer, const char* question_format, int modifier, bool computer_yes, int& total) {
  char question[96];
  std::snprintf(question, sizeof question, question_format, modifier);
  const char* lines[] = {question};
  bool yes = computer_runs(nation_side(payer)) ? computer_yes : ask_yes_no(lines, 1) == 1;
  if (!yes) return false;
  nation_rec& p = nation_table[payer];
  p.brps = static_cast<std::int16_t>(std::max(0, p.brps - ATTEMPT_COST));
  total = roll_die() + modifier;
  return true;
}

void german_attempt() {
  // Germany may try from Vichy age 1 on, and only with at least 5 BRPs.
  if (vichy_age < 1 || nation_table[NATION_GERMANY].brps < ATTEMPT_COST) return;
  int modifier = vichy_attempt_modifier(), total = 0;
  // The computer tries only with a positive modifier. Success needs die plus modifier of 6 or
  // more, e.g. a roll of 4 with +2.
  if (!attempt_made(NATION_GERMANY, "Does Germany wish to attempt Vichy Activation( %d) for 5 BRPS?", modifier,
                    modifier > 0, total))
    return;
  if (total >= 6) {
    activate_minor_ally(NATION_VICHY, NATION_GERMANY);
    vichy_state = VICHY_ACTIVATED;
  } else {
    show_message_box("Vichy Activation Failed");
  }
}

void british_attempt() {
  const nation_rec& b = nation_table[NATION_BRITAIN];
  // Britain may try from age 2 on, only as an unconquered Allied major, and only while the Vichy
  // capital still carries the capital flag that deactivate_vichy toggles.
  if (vichy_age < 2 || b.brps < ATTEMPT_COST || b.setup_order != ORDER_ALLIED_MAJOR ||
      b.status == STATUS_CONQUERED || !(hex_at(VICHY_CAPITAL_X, VICHY_CAPITAL_Y).terrain_word & HEX_CAPITAL))
    return;
  int modifier = vichy_attempt_modifier(), total = 0;
  // The computer tries only with a modifier of -2 or lower. Success needs a total of 1 or less,
  // e.g. a roll of 3 with -2.
  if (!attempt_made(NATION_BRITAIN, "Does Britain wish to attempt Vichy Deactivation( %d) for 5 BRPS?", modifier,
                    modifier < -1, total))
    return;
  if (total <= 1) {
    deactivate_vichy();
    show_message_box("Vichy France Deactivated");
    vichy_state = VICHY_DEACTIVATED;
  } else {
    show_message_box("Vichy Deactivation Failed");
  }
}

}  // namespace

bool hex_has_air_unit(int x, int y) { return hex_in_grid(x, y) && kind_in_hex(x, y, KIND_AIR); }

bool axis_presence_in_north_africa() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!in_north_africa(h)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->controller == NATION_VICHY || nation_side(u->controller) == SIDE_AXIS) return true;
    }
  return false;
}

bool allied_units_near_vichy() {
  // The 13 by 13 box around the capital is cut down to hexes within 6 of it, skipping
  // British-owned ones.
  for (int x = 6; x <= 18; ++x)
    for (int y = 11; y <= 23; ++y) {
      if (!hex_on_map(x, y) || hex_owner(hex_at(x, y)) == NATION_BRITAIN) continue;
      if (hex_distance(x, y, VICHY_CAPITAL_X, VICHY_CAPITAL_Y) > 6) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->nationality != NATION_USA && u->nationality != NATION_BRITAIN) continue;
        bool airborne = u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_AIRBORNE;
        // Airborne ground units of the USA or Britain never count; any other unit of theirs does.
        if (!airborne) return true;
      }
    }
  return false;
}

// One modifier serves both sides: it is high when the Allies are weak, which helps Germany's roll
// of 6, and low otherwise, which helps Britain's roll of 1.
int vichy_attempt_modifier() {
  int m = 0;
  // Each fixed hex not held by an Allied major raises the modifier; the hexes match Gibraltar and
  // Suez with Alexandria in special_territories. With all three lost (+5) and the USA at war with
  // Germany (-1), the result is +4.
  if (!allied_major_holds(19, 32)) m += 1;
  if (!allied_major_holds(31, 37) || !allied_major_holds(33, 38)) m += 2;
  if (!allied_major_holds(4, 26)) m += 2;
  int spain = nation_table[17].setup_order;
  // The nation held in spain lowers the modifier by 2 when its setup order puts it on the Allied
  // side.
  if (spain == ORDER_ALLIED_MAJOR || spain == ORDER_CONQUERED_IN_ALLIED_TURN || spain == ORDER_ALLIED_MINOR) m -= 2;
  if (nations_at_war(NATION_USA, NATION_GERMANY)) m -= 1;
  if (colonies_allied()) m -= 1;
  if (!axis_presence_in_north_africa()) m -= 1;
  if (allied_units_near_vichy()) m -= 1;
  if (nations_at_war(NATION_USA, NATION_VICHY) || nations_at_war(NATION_BRITAIN, NATION_VICHY)) m += 2;
  return m;
}

void offer_vichy_attempts() {
  set_message_line("");
  current_phase_name = "BUILD UNITS PHASE";
  redraw_window(WIN_PHASE_NAME);
  // Germany tries only while Vichy is not yet activated; Britain may try on every Allied turn,
  // with its own checks deciding.
  if (phasing_side == SIDE_AXIS) {
    if (vichy_state != VICHY_ACTIVATED) german_attempt();
  } else {
    british_attempt();
  }
}

void deactivate_vichy() {
  // The XOR toggles the flag; british_attempt reaches this only while the flag is set, so here it
  // clears it.
  hex_at(VICHY_CAPITAL_X, VICHY_CAPITAL_Y).terrain_word ^= HEX_CAPITAL;
  remove_conquered_units(NATION_VICHY);
  eliminate_french_fleets();
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      // Vichy-owned hexes go back to French ownership under German control. Hexes Vichy merely
      // controls pass to whoever occupies them with units, or to nobody when they are empty.
      if (hex_owner(h) == NATION_VICHY) {
        set_hex_owner(h, NATION_FRANCE);
        set_hex_controller(h, NATION_GERMANY);
      } else if (hex_controller(h) == NATION_VICHY) {
        bool held = kind_in_hex(x, y, KIND_GROUND) || kind_in_hex(x, y, KIND_AIR) || kind_in_hex(x, y, KIND_NAVAL);
        set_hex_controller(h, held ? hex_occupier(x, y) : NATION_NOBODY);
      } else {
        continue;
      }
      redraw_hex(x, y);
    }
}
