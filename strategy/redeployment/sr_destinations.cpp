/*
 * Holds the destination rules for strategically redeployed units. Which of France and Britain
 * still stand picks the hexes open to units out of the US Box. Germany is kept off the Soviet side
 * of the pact line, and off non-Soviet hexes while the Russian garrison is short. A minor's unit
 * is kept within its own country unless it is a minor ally. The move code calls these checks and
 * turns their results into refusals.
 */
#include "strategy/redeployment/sr_destinations.h"

#include "model/rules/rule_predicates.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/conquest/ussr_collapse.h"

namespace {

// Hex owner that crosses_pact_line tests together with HEX_SPECIAL_AREA.
constexpr int PACT_LINE_NATION = 16;


int owner_of(int x, int y) { return hex_owner(hex_at(x, y)); }

// A strict test: row 12 itself is excluded.
bool british_hex_below_row_12(int x, int y) { return owner_of(x, y) == NATION_BRITAIN && y < 12; }

}  // namespace

int west_conquest_code() {
  bool france = !nation_conquered(NATION_FRANCE), britain = !nation_conquered(NATION_BRITAIN);
  // Example: with France conquered and Britain standing the code is NATION_BRITAIN; with both
  // conquered it is 42.
  if (france && britain) return 99;
  if (britain) return NATION_BRITAIN;
  if (france) return NATION_FRANCE;
  return 42;
}

bool initial_deployment_destination_ok(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  int code = west_conquest_code();
  int owner = owner_of(x, y);
  if (code == 99) return owner == NATION_FRANCE || owner == NATION_BRITAIN;
  // Britain alone allows its hexes up to and including row 12, unlike the strict row test used for
  // SRs out of the US Box.
  if (code == NATION_BRITAIN) return owner == NATION_BRITAIN && y <= 12;
  return owner == code;
}

bool west_front_destination_ok(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  // Needs both the port bit and a West water front.
  return (h.terrain_word & HEX_PORT) && (hex_water_fronts(h) & FRONT_WEST);
}

bool us_box_sr_destination_ok(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  bool france = !nation_conquered(NATION_FRANCE), britain = !nation_conquered(NATION_BRITAIN);
  if (france && britain) return owner_of(x, y) == NATION_FRANCE || british_hex_below_row_12(x, y);
  if (britain) return british_hex_below_row_12(x, y);
  if (france) return owner_of(x, y) == NATION_FRANCE;
  const hex_rec& h = hex_at(x, y);
  // With both fallen, any hex with a West land front that is not ocean.
  return (hex_land_fronts(h) & FRONT_WEST) && hex_landform(h) != LAND_OCEAN;
}

bool russian_garrison_short() {
  // The garrison only matters after the USSR is conquered; either shortfall, total or ground,
  // makes it short.
  if (!nation_conquered(NATION_USSR)) return false;
  return side_factors_in_russia(ORDER_AXIS_MAJOR, false) < RUSSIAN_GARRISON_FACTORS ||
         side_factors_in_russia(ORDER_AXIS_MAJOR, true) < RUSSIAN_GARRISON_GROUND_FACTORS;
}

bool crosses_pact_line(int controller, int x, int y) {
  // Applies only to German units, and only while Germany and the USSR are not at war both ways and
  // the USSR stands.
  if (controller != NATION_GERMANY || at_war_both_ways(NATION_GERMANY, NATION_USSR) || nation_conquered(NATION_USSR))
    return false;
  const hex_rec& h = hex_at(x, y);
  return owner_of(x, y) == PACT_LINE_NATION && (h.owner_word & HEX_SPECIAL_AREA);
}

const char* minor_unit_refusal(const stack_rec* unit, int x, int y) {
  int nationality = unit->nationality;
  // Units of majors are never refused here.
  if (nationality <= LAST_MAJOR) return nullptr;
  if (nation_table[nationality].status == STATUS_MINOR_ALLY)
    return minor_ally_hex_allowed(x, y, nationality) ? nullptr : "This is not a valid hex for this minor allied unit";
  const hex_rec& h = hex_at(x, y);
  // A minor's unit that is not a minor ally may stand in a hex its country owns or controls.
  if (hex_owner(h) == nationality || hex_controller(h) == nationality) return nullptr;
  return "Minor country units cannot leave their country";
}
