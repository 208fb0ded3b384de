/*
 * Decides when the USSR surrenders, and checks the garrison the Axis must keep in Russia once it
 * has. check_ussr_surrender compares Axis and Soviet factors in Russia, then either reports how
 * many factors the USSR must build or makes the surrender offer, marking it in
 * ussr_surrender_offered. check_russian_garrison charges the USSR's occupier when the garrison is
 * short and places a garrison on the first objective lacking one.
 */
#include "strategy/conquest/ussr_collapse.h"

#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/dialogs.h"

namespace {

constexpr std::uint8_t SURRENDER_OFFERED = 4;

bool ussr_allied_major() { return nation_table[NATION_USSR].setup_order == ORDER_ALLIED_MAJOR; }
bool axis_computer_run() { return (computer_control & 2) != 0; }

// The largest whole number strictly below (2a - 3r) / 3, and 0 when the Axis
// has exactly half again the Soviet factors.
int factors_to_build(int axis, int soviet) {
  // With axis 30 and soviet 18 the excess is 6; it divides by 3, so the count is 6 / 3 - 1 = 1.
  // With axis 31 the excess is 8, giving 8 / 3 = 2. The count is capped at what would lift the
  // Soviet factors to USSR_SURRENDER_FACTORS.
  int excess = 2 * axis - 3 * soviet;
  if (excess <= 0) return 0;
  int count = excess % 3 == 0 ? excess / 3 - 1 : excess / 3;
  int most = USSR_SURRENDER_FACTORS - soviet;
  return count < most ? count : most;
}

int offer_surrender() {
  int accepted;
  if (axis_computer_run()) {
    // A computer-run Axis accepts in every scenario except 1939.
    accepted = scenario != SCENARIO_1939;
  } else {
    static const char* const question[] = {"The U.S.S.R offers surrender. Does the Axis accept?"};
    accepted = ask_yes_no(question, 1);
  }
  // The offer is marked whatever the answer, so later calls skip it while the mark stays.
  ussr_surrender_offered = SURRENDER_OFFERED;
  return accepted ? 1 : 0;
}

// The first Soviet objective without a garrison, scanned column by column.
bool find_ungarrisoned_objective(int& gx, int& gy) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != NATION_USSR || !(h.terrain_word & HEX_OBJECTIVE)) continue;
      // An objective holding a nationless ground unit already counts as garrisoned.
      if (hex_has_nationless_ground_unit(x, y)) continue;
      gx = x;
      gy = y;
      return true;
    }
  return false;
}

}  // namespace

int check_ussr_surrender(int* request) {
  if (!ussr_allied_major()) return 0;
  if (phasing_side == SIDE_ALLIES && ussr_surrender_offered != SURRENDER_OFFERED) {
    if (factors_on_map(NATION_USSR) >= USSR_SURRENDER_FACTORS) return 0;
    int soviet = factors_in_russia(NATION_USSR);
    int axis = side_factors_in_russia(ORDER_AXIS_MAJOR, false);
    // With no Axis factors in Russia nothing happens, even when the USSR has none either.
    if (axis == 0) return 0;
    // Below half again the Soviet factors the USSR holds on.
    if (soviet != 0 && 2 * axis < 3 * soviet) return 0;
    if (request && *request == 1) {
      *request = factors_to_build(axis, soviet);
      return 1;
    }
    return offer_surrender();
  }
  // Outside the Allied phase, or after the offer, the only result is 2, for a USSR with nothing
  // left on the map.
  return factors_on_map(NATION_USSR) == 0 ? 2 : 0;
}

int check_russian_garrison() {
  if (ussr_allied_major()) return 0;
  int all = side_factors_in_russia(ORDER_AXIS_MAJOR, false);
  int ground = side_factors_in_russia(ORDER_AXIS_MAJOR, true);
  if (all >= RUSSIAN_GARRISON_FACTORS && ground >= RUSSIAN_GARRISON_GROUND_FACTORS) return 0;
  show_message_box(ground < RUSSIAN_GARRISON_GROUND_FACTORS ? "Russian Garrison does not have 30 ground units, -15 BRPs"
                                                            : "Russian Garrison is below 45 factors, -15 BRPs");
  int holder = nation_table[NATION_USSR].occupier;
  // The BRP loss falls on the occupier only when it is a valid nation code; the garrison step runs
  // either way.
  if (holder > 0 && holder < NATION_COUNT) {
    nation_rec& n = nation_table[holder];
    n.brps = static_cast<std::int16_t>(n.brps - CITY_LOSS_BRPS);
  }
  int x = 0, y = 0;
  // At most one garrison is placed per call.
  if (!find_ungarrisoned_objective(x, y)) return 0;
  place_soviet_garrison(x, y);
  return 1;
}
