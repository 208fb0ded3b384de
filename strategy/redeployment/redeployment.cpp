/*
 * Runs the strategic-redeployment step: opening it fresh or as a resumed pass, routing map clicks,
 * charging SRs, returning Murmansk ASW and picking the Suez blockade fleet. sr_hex_click sends a
 * click to sr_select_unit while the work record holds no unit, and to sr_choose_destination once
 * it does. charge_sr pays for a finished SR and clears the record for the next selection. The
 * globals defined here are shared with the move code: it writes the escort group and charge flags,
 * and charge_sr and complete_sr read them.
 */
#include "strategy/redeployment/redeployment.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/redeployment/sr_steps.h"
#include "strategy/setup/unit_origins.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

// sr_count numbers escort groups, and take_escort increments it before use. sr_escort_group is the
// group of the SR under way and is stamped on the arriving unit. sr_double_charge asks charge_sr
// for a second SR. When sr_lend_charge is nonzero, it names the nation whose count is shown and
// suppresses the normal single charge. sr_from_us_box switches on the US Box destination rules.
int sr_count = 0;
int sr_escort_group = 0;
int sr_double_charge = 0;
int sr_lend_charge = 0;
int sr_from_us_box = 0;

namespace {

// Only a fleet of exactly this many naval factors may blockade the Suez. It is moved to the box at
// these coordinates.
constexpr int SUEZ_FLEET_FACTORS = 9;
constexpr int SUEZ_FLEET_BOX_X = 0, SUEZ_FLEET_BOX_Y = 4;

template <typename Visit>
void each_unit_on_map(Visit visit) {
  // The visitor receives each unit of every hex's stack together with that hex's coordinates,
  // column by column.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) visit(*u, x, y);
}

// Every escort-group mark is cleared and the groups count again from 1.
void clear_sr_marks() {
  each_unit_on_map([](stack_rec& u, int, int) { u.mission = MISSION_NONE; });
  sr_count = 1;
}

void offer_suez_blockade() {
  // Offered only when the Allies are phasing, the Suez is open to the Axis and a person is playing
  // the phasing side.
  if (phasing_side != SIDE_ALLIES || suez_state != SUEZ_OPEN_TO_AXIS || phasing_side_computer_run()) return;
  if (sr_question("Do you wish to blockade the Suez by using a 9 factor fleet?")) choose_suez_fleet();
}

void open_sr_record() {
  // Every later step relies on redeploy_work() returning this record, so failure to claim the
  // buffer ends the game with error 52.
  if (!set_work_buffer(WORKBUF_REDEPLOY)) fatal_error(52);
  clear_sr_record(*redeploy_work());
  record_unit_origins();
  sr_count = 0;
  // Taken before any SR of this step, so us_sr_left holds the USA's earlier spending only.
  note_us_srs_spent();
  each_unit_on_map([](stack_rec& u, int, int) { u.mission = MISSION_NONE; });
  set_message_line("Select a Phasing Player's unit to SR");
  redraw_window(WIN_HEX_INFO);
}

}  // namespace

// computer_control is a bitmask tested with the phasing side's value.
bool phasing_side_computer_run() { return (computer_control & phasing_side) != 0; }

bool sr_question(const char* text) {
  const char* lines[] = {text};
  return ask_yes_no(lines, 1) != 0;
}

bool sr_question_answered_ahead(const char* text, int ahead_answer) {
  // In mode 5 the answer is queued before the dialog opens, so the computer's choice is taken
  // without waiting for input.
  if (ai_sr_mode == 5) queue_yes_no_key(ahead_answer);
  return sr_question(text);
}

void clear_sr_record(redeploy_work_rec& work) { work = redeploy_work_rec{}; }

// Charges as follows: normally one SR from the payer; two when sr_double_charge is set; one when
// both flags are set; and none when only sr_lend_charge is set. spend_srs takes nothing from a
// payer with too few left. Clearing the record ends the SR, so the next click selects a new unit.
void charge_sr(redeploy_work_rec& work, stack_rec* unit) {
  int payer = sr_paying_major(unit);
  if (sr_double_charge) spend_srs(payer, 1);
  if (!sr_lend_charge) spend_srs(payer, 1);
  int shown = sr_lend_charge ? sr_lend_charge : payer;
  char text[80];
  std::snprintf(text, sizeof text, "%s has %d SRs left", nation_names[shown], sr_left_of(shown));
  set_message_line(text);
  redraw_window(WIN_HEX_INFO);
  clear_sr_record(work);
}

void return_murmansk_asw() {
  // Nothing is asked when Murmansk holds no ASW.
  if (murmansk_asw <= 0) return;
  char title[80], text[80];
  std::snprintf(title, sizeof title, "%d ASW factors currently in Murmansk", murmansk_asw);
  std::snprintf(text, sizeof text, "Move up to %d ASW factors from Murmansk", murmansk_asw);
  int moved = choose_number(title, text, murmansk_asw);
  // Answers outside 0 to the current count change nothing. With 4 factors, moving 3 leaves 1 there
  // and adds 3 to sw_asw.
  if (moved < 0 || moved > murmansk_asw) return;
  murmansk_asw -= moved;
  sw_asw += moved;
}

void start_redeployment() {
  // Only in an Allied turn whose turn_number is a multiple of 4.
  if (phasing_side == SIDE_ALLIES && turn_number % 4 == 0) return_murmansk_asw();
  record_unit_origins();
  clear_sr_marks();
  set_message_line("Select a Phasing Player's unit to SR");
  set_mode(MODE_SR, SUB_SR_REDEPLOY);
  offer_suez_blockade();
  open_sr_record();
}

// Skips the Murmansk return and the mark clearing of a fresh start; open_sr_record still records
// origins and clears missions.
void resume_redeployment() {
  set_mode(MODE_SR, SUB_SR_RESUMED);
  offer_suez_blockade();
  open_sr_record();
}

void sr_hex_click(int x, int y) {
  redeploy_work_rec* work = redeploy_work();
  // Clicks with no work record or outside the grid are ignored.
  if (!work || !hex_in_grid(x, y)) return;
  if (!work->unit) {
    // Every new selection starts without a lending charge.
    sr_lend_charge = 0;
    sr_select_unit(*work, x, y);
  } else {
    sr_choose_destination(*work, x, y);
  }
}

void choose_suez_fleet() {
  show_message_box("Allies: Choose a 9-factor fleet to use for blockade of the Suez");
  set_message_line("Choose an allied 9-factor fleet to use for blockade of the Suez");
  run_picking_mode(MODE_SUEZ_FLEET);
}

// Only the top unit of the clicked hex is checked: it must belong to an Allied major, be naval and
// have the blockade factor count. On success the fleet goes to the box, the Suez becomes
// blockaded, and the picking mode and its dialog end.
void pick_suez_fleet_click(int x, int y) {
  stack_rec* top = hex_in_grid(x, y) ? hex_at(x, y).units : nullptr;
  if (!top) return;
  if (nation_table[top->nationality].setup_order != ORDER_ALLIED_MAJOR) {
    show_error_line("Choose an Allied Unit");
    return;
  }
  if (top->kind != KIND_NAVAL) {
    show_error_line("Choose a Naval Unit");
    return;
  }
  if (!top->type || top->type->naval_factors != SUEZ_FLEET_FACTORS) {
    show_error_line("Choose an Allied Unit");
    return;
  }
  move_unit_to_hex(top, x, y, SUEZ_FLEET_BOX_X, SUEZ_FLEET_BOX_Y);
  redraw_hex(x, y);
  suez_state = SUEZ_BLOCKADED;
  pop_mode();
  dialog_done = 1;
}
