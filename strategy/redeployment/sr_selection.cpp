// Choosing the unit of a strategic redeployment: who may be redeployed, the
// lending of Italian units to Germany, and the abort of an SR already made.
#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/redeployment/sr_destinations.h"
#include "strategy/redeployment/sr_steps.h"
#include "model/rules/north_africa.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// A unit is on the phasing side in three cases: it is Vichy in the Axis turn, its nation's
// setup_order equals phasing_side, or it is a nation past LAST_MAJOR whose nation_side matches.
bool on_phasing_side(const stack_rec& u) {
  if (u.nationality == NATION_VICHY && phasing_side == SIDE_AXIS) return true;
  if (nation_table[u.nationality].setup_order == phasing_side) return true;
  // A minor ally's alignment is its own code; its side is the majors'.
  return u.nationality > LAST_MAJOR && nation_side(u.nationality) == phasing_side;
}

// Only an Italian unit that is not an air base and is run by Italy or Germany qualifies, and only
// while Germany stands and is allied to Italy. A unit already lent always qualifies, so it can be
// handed back. Otherwise its factors added to those already lent must stay within
// LENT_ITALIAN_LIMIT: with a limit of 10 and 8 lent, a 3-factor unit makes 11 and is refused.
bool may_be_lent(const stack_rec& u) {
  if (u.kind == KIND_AIR_BASE || u.nationality != NATION_ITALY) return false;
  if (u.controller != NATION_ITALY && u.controller != NATION_GERMANY) return false;
  if (nation_conquered(NATION_GERMANY) || relation_nibble(NATION_ITALY, NATION_GERMANY) != REL_ALLIED) return false;
  return u.controller == NATION_GERMANY || italian_factors_lent() + unit_factors(&u) <= LENT_ITALIAN_LIMIT;
}

// The hex and the hex-info window are redrawn so the new controller shows at once.
void set_controller(stack_rec& u, int nation, int x, int y) {
  u.controller = static_cast<std::uint8_t>(nation);
  redraw_hex(x, y);
  redraw_window(WIN_HEX_INFO);
}

// Kept apart from 0, which means no nation can pay, and from every nation code.
constexpr int LENDING_DECLINED = -1;

// Lending or taking back costs one SR of Germany or Italy; 0 when neither
// has one left. When both have, the player names the payer; a player who
// declines both leaves the unit as it was (a computer-run side lets Germany
// pay).
int choose_lend_payer() {
  // When only one of the two has an SR left, that one pays without a question; when neither has,
  // the result is 0.
  bool germany = sr_left_of(NATION_GERMANY) > 0, italy = sr_left_of(NATION_ITALY) > 0;
  if (!germany || !italy) return germany ? NATION_GERMANY : italy ? NATION_ITALY : 0;
  if (phasing_side_computer_run()) return NATION_GERMANY;
  if (sr_question("Lending or Unlending a unit costs one SR; charge it to Germany?")) return NATION_GERMANY;
  if (sr_question("Lending or Unlending a unit costs one SR; charge it to Italy?")) return NATION_ITALY;
  return LENDING_DECLINED;
}

// False when the click ends here.
bool offer_lending(stack_rec& u, int x, int y) {
  if (!may_be_lent(u)) return true;
  bool lent = u.controller == NATION_GERMANY;
  // With ai_sr_mode 3 or 5 the question is not asked, which counts as No.
  bool yes = ai_sr_mode != 3 && ai_sr_mode != 5 &&
             sr_question(lent ? "Do you wish to return this unit to Italian control?"
                              : "Do you wish to Lend this unit to Germany?");
  if (yes) {
    if (!lent && italian_factors_lent() + unit_factors(&u) > LENT_ITALIAN_LIMIT) {
      show_error_line("Germany cannot have more than 10 factors of Lent Italian Forces");
      // Returning false ends the click, so the unit is not selected.
      return false;
    }
    int payer = choose_lend_payer();
    if (payer == LENDING_DECLINED) {
      set_message_line("Nobody paid the SR: the unit stays under its present control.");
      return false;
    }
    if (!payer) {
      show_error_line("Germany and Italy have no SR's left.");
      return false;
    }
    // sr_lend_charge records the payer; has_srs_left lets the SR go ahead while it is set, even
    // when the paying major has no SRs left.
    spend_srs(payer, 1);
    sr_lend_charge = payer;
    // The unit's control flips: a lent unit goes back to Italy, any other goes to Germany.
    set_controller(u, lent ? NATION_ITALY : NATION_GERMANY, x, y);
    return true;
  }
  // When the lending question gets No, a person may still reclaim a lent unit, with Italy paying
  // the SR.
  if (lent && !phasing_side_computer_run() && sr_question("Do you wish to Reclaim this unit from Germany")) {
    if (!spend_srs(NATION_ITALY, 1)) {
      show_error_line("Germany and Italy have no SR's left.");
      return false;
    }
    sr_lend_charge = NATION_ITALY;
    set_controller(u, NATION_ITALY, x, y);
  }
  return true;
}

// The unit has already moved, so the only offer is to undo its SR. A merged unit has no single
// origin to return to, and the cooperation rules are checked at the origin hex for the unit's
// controller.
void offer_abort(const stack_rec& u, int x, int y) {
  if (u.origin_y == ORIGIN_COMBINED) {
    show_error_line("This unit cannot abort its SR because it is a combination of units from different starting hexes");
    return;
  }
  if (!anglo_french_cooperation_ok(u.origin_x, u.origin_y, u.controller) ||
      !extra_hex_rule_ok(u.origin_x, u.origin_y, u.controller)) {
    show_error_line("Allied cooperation rules prohibits this abort.");
    return;
  }
  if (sr_question("Unit has SRed, do you wish to abort its SR?")) abort_sr(x, y);
}

bool has_srs_left(const stack_rec& u) {
  // Without an SR left for the paying major, and with no lending charge set, the message names
  // that major; a payer of 0 leaves the name empty.
  int payer = sr_paying_major(&u);
  if (sr_left_of(payer) > 0 || sr_lend_charge) return true;
  char text[80];
  std::snprintf(text, sizeof text, "%s has no SRs left", payer ? nation_names[payer] : "");
  show_error_line(text);
  return false;
}

// Outside the US box a stock message asks for a destination. From the US box, west_conquest_code
// picks the prompt: Britain and France, one of them, or by default a friendly West Front port.
void prompt_destination(bool from_us_box) {
  if (!from_us_box) {
    show_mess_message(55);
    return;
  }
  switch (west_conquest_code()) {
    case 99: set_message_line("Select a destination hex in Britain or France."); break;
    case NATION_BRITAIN: set_message_line("Select a destination hex in Britain."); break;
    case NATION_FRANCE: set_message_line("Select a destination hex in France."); break;
    default: set_message_line("Select a friendly West Front Port."); break;
  }
}

// A new selection starts its SR afresh: neither the second SR nor the escort
// group of the SR before it carries over, to a fleet no more than to an army.
void select(redeploy_work_rec& work, stack_rec& u, int x, int y) {
  sr_double_charge = 0;
  sr_escort_group = 0;
  // The unit's hex is recorded both as where the unit stands and as the start of the current leg;
  // the outline marks the unit as selected.
  work.unit = &u;
  work.unit_x = work.leg_x = x;
  work.unit_y = work.leg_y = y;
  u.outline = 1;
  redraw_hex(x, y);
}

}  // namespace

// Only the top unit of the clicked hex is tried. Each check shows its reason and ends the click.
// Lending is offered before the naval and origin checks, so even a unit that has already SRed can
// be lent.
void sr_select_unit(redeploy_work_rec& work, int x, int y) {
  stack_rec* u = hex_at(x, y).units;
  if (!u) return;
  if (u->kind == KIND_BUILDER) {
    show_error_line("You cannot SR a partial naval counter.");
    return;
  }
  if (u->kind == KIND_BRIDGEHEAD || !on_phasing_side(*u)) {
    show_error_message(205);
    return;
  }
  if (u->origin_y == ORIGIN_COMBINED) {
    show_error_line("You have already SRed one of the units combined to make this unit");
    return;
  }
  // Once six US units have been deployed, no more units can be picked from the US box.
  if (hex_in_us_box(x, y) && us_units_deployed() >= 6) {
    show_error_message(206);
    return;
  }
  // Lending comes before the payment and adjacency checks, so those checks see the unit's new
  // controller.
  if (!offer_lending(*u, x, y)) return;
  if (u->kind == KIND_NAVAL && (u->used == USE_ESCORTING || u->mission != MISSION_NONE)) {
    show_error_message(28);
    return;
  }
  // An origin other than the present hex means the unit has already SRed this phase, so the click
  // becomes an offer to abort instead.
  if (u->origin_x != x || u->origin_y != y) {
    offer_abort(*u, x, y);
    return;
  }
  // A minor nation past LAST_MAJOR must be a minor ally to SR; Vichy in the Axis turn is the one
  // exception.
  if (u->nationality > LAST_MAJOR && nation_table[u->nationality].status != STATUS_MINOR_ALLY &&
      !(u->nationality == NATION_VICHY && phasing_side == SIDE_AXIS)) {
    show_error_message(29);
    return;
  }
  if (!has_srs_left(*u)) return;
  if (enemy_ground_adjacent(u->controller, x, y, 0)) {
    show_error_message(30);
    return;
  }
  // A fleet is selected without the supply check that applies to ground units.
  if (u->kind == KIND_NAVAL) {
    select(work, *u, x, y);
    show_mess_message(53);
    return;
  }
  // An out-of-supply unit other than air may still SR from an island hex.
  if (u->kind != KIND_AIR && u->supply == SUPPLY_OUT && hex_landform(hex_at(x, y)) != LAND_ISLAND) {
    set_message_line("That unit is out of supply and it may not be SRed");
    return;
  }
  select(work, *u, x, y);
  // The destination step reads sr_from_us_box as 1 or 0.
  sr_from_us_box = hex_in_us_box(x, y) ? 1 : 0;
  prompt_destination(sr_from_us_box != 0);
}
