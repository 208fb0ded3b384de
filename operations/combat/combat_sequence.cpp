/*
 * Moves the combat phase from one stage to the next. close_combat_step either ends the first
 * attrition stage or ends the whole phase. From the first attrition stage it goes on to the
 * offensive's missions when a nation of the side, or the minor in its sub-turn, chose an
 * offensive, and otherwise to the late attrition. Ending the phase revokes unconfirmed
 * declarations and starts the build phase. The sea transport pair runs in two sub-modes: while
 * loading, start only prompts and finish returns to missions; after that, start lands the units
 * and finish hands them on to the airdrop step.
 */
#include "operations/combat/combat_sequence.h"

#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/air/airdrops.h"
#include "operations/combat/attrition.h"
#include "operations/combat/combat_ground_support.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/naval/naval_paths.h"
#include "operations/ground/overstacking.h"
#include "operations/ground/unit_move_steps.h"
#include "operations/ground/unit_outlines.h"
#include "platform/gfx.h"
#include "strategy/production/build_phase.h"
#include "strategy/conquest/conquest.h"
#include "strategy/diplomacy/declarations.h"
#include "model/rules/nation_presence.h"
#include "ui/toolkit/dialogs.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/windows.h"

namespace {

// The level handed to the end of the game when Germany's declaration on Poland is still
// unconfirmed as the phase closes.
constexpr int GAME_OVER_LEVEL_NO_POLISH_WAR = 3;

bool has_offensive(int nation) {
  const nation_rec& r = nation_table[nation];
  return r.option_east == OPTION_OFFENSIVE || r.option_west == OPTION_OFFENSIVE || r.option_med == OPTION_OFFENSIVE;
}

// The majors of the phasing side, or the minor ally whose sub-turn it is.
bool offensive_follows(const movement_work_rec& work) {
  if (work.minor_subturns) return has_offensive(work.subturn_nations[work.subturn_index]);
  if (phasing_side == SIDE_ALLIES)
    return has_offensive(NATION_FRANCE) || has_offensive(NATION_BRITAIN) || has_offensive(NATION_USSR) ||
           has_offensive(NATION_USA);
  return has_offensive(NATION_GERMANY) || has_offensive(NATION_ITALY);
}

void start_offensive(movement_work_rec& work) {
  // The missions stage starts with no mission unit, no selection and no intercepting side.
  if (combat_rec* c = combat_record()) c->mission_unit = nullptr;
  reset_movement_selection();
  work.intercept_side = 0;
  set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
  show_mess_message(44);
}

// Germany's war on Poland must be fought in the turn it was declared.
void end_game_for_poland() {
  // A computer-run side gets no notice; the game ends either way.
  if (!side_is_computer(phasing_side)) show_message_box("The game will end because Germany has not attacked Poland");
  hand_on.end_game_at_level(GAME_OVER_LEVEL_NO_POLISH_WAR);
}

// A declaration that no attack, mission or holding confirmed is revoked.
void revoke_unconfirmed_declarations() {
  for (int i = FIRST_MAJOR; i <= LAST_MAJOR; ++i)
    for (int j = 1; j < NATION_COUNT; ++j) {
      if (!(nation_table[i].relation[j] & REL_DECLARED)) continue;
      // Germany's declaration on Poland ends the game at once and stops the loop, so no later
      // declaration is revoked.
      if (i == NATION_GERMANY && j == NATION_POLAND) {
        end_game_for_poland();
        return;
      }
      // Holding territory of the target nation confirms the declaration. When a revoked
      // declaration had left the target conquered, the target's status and occupier are both set
      // back to 0.
      if (nation_holds_territory_of(i, j)) continue;
      cancel_declaration_of_war(i, j);
      nation_rec& target = nation_table[j];
      if (target.status == STATUS_CONQUERED) target.status = target.occupier = 0;
    }
}

void clear_declaration_marks() {
  constexpr std::uint8_t marks = REL_DECLARED | REL_BY_ALLIANCE;
  for (int i = 1; i < NATION_COUNT; ++i)
    for (int j = 1; j < NATION_COUNT; ++j) nation_table[i].relation[j] &= static_cast<std::uint8_t>(~marks);
}

void end_combat_phase(const movement_work_rec* work) {
  // Declarations are settled only outside a minor's sub-turn; the conquest checks, the loss of
  // stray ground support and the build phase follow in every case.
  if (!work || !work->minor_subturns) {
    if (phasing_side == SIDE_ALLIES) clear_ussr_dow_pending();
    revoke_unconfirmed_declarations();
    clear_declaration_marks();
  }
  end_turn_conquest_checks();
  remove_stray_ground_support(0);
  start_build_phase();
}

// A unit that stepped toward the convoy and is still on its way ends its
// move where it stands: off the convoy's route it goes back, as when its
// move ends there by a click. One only picked is let go as it is.
void let_go_of_loading_unit(movement_work_rec& work) {
  if (!work.selected_unit) return;
  // A unit still on its start hex is only deselected; one that has moved ends its move by the same
  // path a click would take.
  if (work.current_x == work.start_x && work.current_y == work.start_y)
    deselect_unit(work);
  else
    end_unit_move(work, 11);
}

bool any_unit_transported() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->mission == MISSION_TRANSPORTED) return true;
  return false;
}

}  // namespace

void close_combat_step() {
  clear_attacked_marks();
  movement_work_rec* work = movement_work();
  // Any stage other than the first attrition, or a missing movement work, closes the whole phase.
  if (current_sub_mode != SUB_COMBAT_ATTRITION || !work) {
    end_combat_phase(work);
    return;
  }
  // The fronts chosen in the movement work are kept for the attrition that follows, whichever
  // branch runs.
  attrition_fronts_chosen = work->chosen_fronts;
  if (offensive_follows(*work)) {
    start_offensive(*work);
    return;
  }
  ai_dispatch_pending = 1;
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  start_attrition_combat();
}

void start_sea_transport_moves() {
  if (current_sub_mode == SUB_COMBAT_TRANSPORT_LOAD) {
    set_message_line("Select a Unit to be moved to Sea Tranport port or  Select Done");
    return;
  }
  // When nothing is left transported after the landing, the move step is skipped and its Done runs
  // at once.
  land_transports_and_invaders();
  if (!any_unit_transported()) {
    finish_sea_transport_moves();
    return;
  }
  set_mode(MODE_COMBAT, SUB_COMBAT_TRANSPORT_MOVE);
  redraw_sea_transported_units();
  set_message_line("Select and move each purple outlined Sea-Transported unit, or press Done");
}

void finish_sea_transport_moves() {
  if (current_sub_mode == SUB_COMBAT_TRANSPORT_LOAD) {
    if (movement_work_rec* work = movement_work()) let_go_of_loading_unit(*work);
    clear_unit_outlines();
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
    set_message_line("Select ground/air unit(s) in marked port hexes to join Transport fleet(s)");
    return;
  }
  // A unit left half-moved is let go with its outline: the steps after the
  // landing pick units of their own, and exploitation's moves would take a
  // kept selection for theirs.
  if (movement_work_rec* work = movement_work()) deselect_unit(*work);
  clear_unit_outlines();
  // When remove_overstacks returns false nothing more happens here: the airdrop step does not
  // start and the transport marks stay.
  if (!remove_overstacks()) return;
  // With no airborne unit of the side on the map, the airdrop sub-mode is entered only to be
  // finished at once.
  if (side_has_airborne_on_map(phasing_side)) {
    start_normal_airdrop();
  } else {
    set_mode(MODE_COMBAT, SUB_COMBAT_AIRDROP);
    finish_airdrop_step();
  }
  // Only after the airdrop step has begun do transported units go back to no mission.
  clear_sea_transport_marks();
}

void clear_sea_transport_marks() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->mission == MISSION_TRANSPORTED) u->mission = MISSION_NONE;
}

void redraw_sea_transported_units() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->mission == MISSION_TRANSPORTED) {
          redraw_hex(x, y);
          break;
        }
}

void show_reinter_picture() {
  // The picture is placed at a fixed screen position with the current palette kept, then the five
  // panels around it are redrawn.
  gfx_move_to(494, 415);
  show_pcx_or_fail("ReInter.pcx", GFX_PCX_KEEP_PALETTE | GFX_PCX_AT_POSITION);
  redraw_window(WIN_SMALL_MAP);
  redraw_window(WIN_ODDS);
  redraw_window(WIN_MESSAGE_LINE);
  redraw_window(WIN_PHASE_NAME);
  redraw_window(WIN_CALENDAR);
}
