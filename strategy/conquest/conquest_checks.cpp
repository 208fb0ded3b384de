// The checks at the close of each combat phase that turn the phasing
// side's gains into conquests.
#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "strategy/conquest/conquest.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/conquest/special_territories.h"
#include "ui/toolkit/dialogs.h"

namespace {

// Italy's capture byte once it has surrendered.
constexpr std::uint8_t ITALY_SURRENDERED = 5;

bool computer_runs_axis() { return (computer_control & 2) != 0; }

void italian_surrender(std::uint8_t* captured) {
  if (phasing_side != SIDE_AXIS || nation_conquered(NATION_ITALY) || !italian_surrender_due()) return;
  italy_passes_to_germany();
  captured[NATION_ITALY] = ITALY_SURRENDERED;
  nation_table[NATION_ITALY].status = STATUS_CAPITAL_LOST;
  nation_table[NATION_ITALY].occupier = NATION_GERMANY;
}

// A major whose capital was lost in the enemy's turn falls now unless its
// side took the capital back in this phase.
void lost_capitals(std::uint8_t* captured) {
  for (int n = 1; n < NATION_COUNT; ++n) {
    nation_rec& r = nation_table[n];
    if (r.status != STATUS_CAPITAL_LOST || r.setup_order != phasing_side) continue;
    bool italy_gone = n == NATION_ITALY && captured[n] == ITALY_SURRENDERED;
    if (captured[n] != 0 && !italy_gone) {
      r.status = STATUS_NONE;
      captured[n] = 0;
      continue;
    }
    if (n == NATION_ITALY) store_italian_area_factors();
    conquer_nation_checked(n, r.occupier);
    if (n == NATION_ITALY && !computer_runs_axis()) offer_italian_fleet_seizure();
  }
}

bool at_war_nibbles(int a, int b) { return relation_nibble(a, b) == REL_AT_WAR && relation_nibble(b, a) == REL_AT_WAR; }

// A major keeps its next turn to retake its capital; a minor falls at once.
void capitals_taken(const std::uint8_t* captured) {
  for (int n = 0; n < NATION_COUNT; ++n) {
    int c = captured[n];
    if (n == NATION_USSR || c == 0 || c >= NATION_COUNT || !at_war_nibbles(n, c)) continue;
    nation_rec& r = nation_table[n];
    if (n >= FIRST_MAJOR && n <= LAST_MAJOR && r.status != STATUS_CONQUERED) {
      r.status = STATUS_CAPITAL_LOST;
      r.occupier = static_cast<std::uint8_t>(c);
    } else {
      conquer_nation_checked(n, c);
    }
  }
}

// A conqueror that let a minor slip out of its hands pays the minor's BRP
// base.
void failed_recaptures() {
  for (int m = 7; m < NATION_COUNT; ++m) {
    int conqueror = minor_conqueror[m];
    int& state = minor_recapture_state[m];
    nation_rec& r = nation_table[m];
    if (conqueror == 0 || nation_side(conqueror) != phasing_side) continue;
    if ((state != 2 && state != 3) || r.occupier == conqueror) continue;
    state = state == 3 ? 1 : 0;
    if (!nation_conquered(conqueror) && conqueror < NATION_COUNT) {
      char text[120];
      std::snprintf(text, sizeof text, "%s has lost %d brps by failing to recapture %s", nation_names[conqueror],
                    r.brp_base, nation_names[m]);
      show_message_box(text);
      nation_rec& payer = nation_table[conqueror];
      payer.brps = static_cast<std::int16_t>(payer.brps - r.brp_base);
    }
    minor_conqueror[m] = r.occupier;
  }
}

}  // namespace

void end_turn_conquest_checks() {
  movement_work_rec* work = movement_work();
  if (work && work->minor_subturns) return;
  std::uint8_t none[NATION_COUNT] = {};
  std::uint8_t* captured = work ? work->capital_captured_by : none;
  italian_surrender(captured);
  lost_capitals(captured);
  capitals_taken(captured);
  britain_gibraltar_suez_losses();
  failed_recaptures();
  check_game_end();
}
