// The flight of a selected air unit, in one click from its base to another.
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/unit_move_steps.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int AIR_FLOWN = 8;  // movement used of an air unit that has flown
constexpr int PARIS_X = 13, PARIS_Y = 14;
// Before this turn British and French air units keep apart.
constexpr int JOINT_AIR_TURN = 12;

// Shows the numbered rule message, beeping only when tone is set, and returns false so callers can
// return its result directly.
bool refuse(int rule, bool tone) {
  if (tone) refusal_beep();
  show_error_message(rule);
  return false;
}

// True for Britain itself and for any nation whose relation to Britain is REL_ALLIED.
bool allied_to_britain(int nation) {
  return nation == NATION_BRITAIN || relation_nibble(nation, NATION_BRITAIN) == REL_ALLIED;
}

bool minor_may_base(const stack_rec* unit, int x, int y) {
  int own = unit->nationality;
  // Majors and codes outside the nation table pass without a check. A minor ally may go to the
  // hexes its own rule allows, and any other minor only to hexes it owns.
  if (own <= LAST_MAJOR || own >= NATION_COUNT) return true;
  if (nation_table[own].status == STATUS_MINOR_ALLY) {
    if (minor_ally_hex_allowed(x, y, own)) return true;
    show_error_line("This is not a valid hex for this minor allied unit");
    return false;
  }
  if (hex_owner(hex_at(x, y)) == own) return true;
  show_error_line("Minor country units cannot leave their country");
  return false;
}

// British and French air units keep apart before 1942, and the Western
// Allies' and the Soviets' air units never share a hex: the rule message, or 0.
int foreign_air_rule(const stack_rec* unit, int x, int y) {
  int ctrl = unit->controller;
  const stack_rec* top = hex_at(x, y).units;
  if (!top) return 0;
  if (turn_number < JOINT_AIR_TURN) {
    if (unit->nationality == NATION_BRITAIN && top->nationality == NATION_FRANCE) return 18;
    if (unit->nationality == NATION_FRANCE && top->nationality == NATION_BRITAIN) return 19;
  }
  // Each unit of another controller in the hex is tested. For example, a Soviet air unit flying
  // into a hex with a British unit gets message 20.
  for (const stack_rec* u = top; u; u = u->next) {
    if (u->controller == ctrl) continue;
    bool soviet_with_western = ctrl == NATION_USSR && allied_to_britain(u->controller) && u->controller != NATION_USSR;
    bool western_with_soviet = allied_to_britain(ctrl) && ctrl != NATION_USSR && u->controller == NATION_USSR;
    if (soviet_with_western || western_with_soviet) return 20;
  }
  return 0;
}

// The checks run in a fixed order, and the first failure refuses with its own message: friendly
// hex, French and Soviet limits, pass fronts, minors, air capacity, range from the start hex,
// control taken on entry, cooperation rules, and foreign air in the hex.
bool flight_allowed(const movement_work_rec& work, const stack_rec* unit, int x, int y) {
  int ctrl = unit->controller;
  const hex_rec& h = hex_at(x, y);
  if (!hex_friendly_to_nation(ctrl, x, y)) return refuse(14, true);
  if (unit->nationality == NATION_FRANCE && hex_owner(h) != NATION_FRANCE &&
      hex_controller(hex_at(PARIS_X, PARIS_Y)) != NATION_FRANCE) {
    show_error_line("French units may not leave France while Paris is controlled by an enemy ");
    return false;
  }
  // A Soviet unit entering a Poland-owned hex outside HEX_SPECIAL_AREA, while the USSR and Germany
  // are not at war both ways, is refused with a beep and no message.
  if (unit->nationality == NATION_USSR && hex_owner(h) == NATION_POLAND && !(h.owner_word & HEX_SPECIAL_AREA) &&
      !at_war_both_ways(NATION_USSR, NATION_GERMANY)) {
    refusal_beep();
    return false;
  }
  if (fronts_all_pass(ctrl, hex_land_fronts(h)) && enemy_adjacent_on_pass_front_land(ctrl, x, y)) return refuse(24, false);
  if (!minor_may_base(unit, x, y)) return false;
  // A unit with no type counts as zero factors, so the capacity check never refuses it.
  int factors = unit->type ? unit->type->factors : 0;
  if (air_capacity_left(x, y, unit->nationality) < factors) return refuse(15, false);
  if (!air_path_in_range(ctrl, unit->nationality, work.start_x, work.start_y, x, y, false)) return refuse(16, false);
  if (entering_takes_control(x, y, ctrl)) return refuse(17, true);
  if ((ctrl == NATION_FRANCE || ctrl == NATION_BRITAIN) && !cooperation_hex_allowed(x, y, ctrl)) return refuse(12, false);
  if (nation_table[ctrl].setup_order == ORDER_ALLIED_MAJOR && !extra_hex_rule_ok(x, y, ctrl)) return refuse(13, false);
  if (int rule = foreign_air_rule(unit, x, y)) return refuse(rule, true);
  return true;
}

}  // namespace

void air_move_click(movement_work_rec& work, int x, int y) {
  stack_rec* unit = work.selected_unit;
  if (!flight_allowed(work, unit, x, y)) return;
  // The flight is a single jump from start_x/start_y. Setting movement_used to AIR_FLOWN records
  // that the unit has flown.
  unit->movement_used = AIR_FLOWN;
  unit->outline = 0;
  move_unit_to_hex(unit, work.start_x, work.start_y, x, y);
  work.current_x = x;
  work.current_y = y;
  deselect_unit(work);
}
