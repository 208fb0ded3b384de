/*
 * Opens the naval step of a player turn or a minor ally's sub-turn, and on Done hands over to
 * interception. start_naval_movement clears the shared movement record's path and interception
 * lists. It then prompts for a fleet, or, when the moving side or minor has no naval unit on the
 * map, sets no_fleet_to_move and goes straight to finish_naval_movement. That flag makes finish
 * skip its question once. Finish clears it, and sets it again when no path was plotted, so
 * resolve_interceptions runs at once.
 */
#include "operations/naval/naval_movement_step.h"

#include <cstdio>
#include <cstring>

#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/naval_path_records.h"
#include "model/state/units.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_movement.h"
#include "operations/naval/naval_paths.h"
#include "strategy/setup/unit_origins.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

// True when any of the first count nations has a naval unit on the map; false when count is 0.
bool any_fleet_on_map(const int* nations, int count) {
  for (int i = 0; i < count; ++i)
    if (nation_has_fleet_on_map(nations[i])) return true;
  return false;
}

int moving_minor(const movement_work_rec* work) { return work->subturn_nations[work->subturn_index]; }

}  // namespace

void start_naval_movement() {
  set_mode(0, SUB_MOVE_NAVAL);
  redraw_moved_unit_hexes();
  movement_work_rec* work = alloc_movement_work();
  reset_movement_selection();
  // The record outlives a minor ally's sub-turn, and an interceptor's route
  // of its combat phase is still listed: the next minor's fleets start clear.
  free_naval_path_list(work->path_list);
  work->path_list = nullptr;
  work->interception_list = nullptr;
  work->intercept_side = 0;
  record_unit_origins();
  char prompt[MESSAGE_LINE_BYTES];
  if (!work->minor_subturns) {
    static const int allied_fleets[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USSR, NATION_USA};
    static const int axis_fleets[] = {NATION_GERMANY, NATION_ITALY};
    play_sound("naval.raw");
    bool allies = phasing_side == SIDE_ALLIES;
    // A side counts as having no fleet only when none of its listed nations has one on the map.
    if (allies ? !any_fleet_on_map(allied_fleets, 4) : !any_fleet_on_map(axis_fleets, 2)) no_fleet_to_move = 1;
    std::snprintf(prompt, sizeof prompt, "%s", allies ? "Select Allied" : "Select Axis");
  } else {
    int minor = moving_minor(work);
    if (!nation_has_fleet_on_map(minor)) no_fleet_to_move = 1;
    std::snprintf(prompt, sizeof prompt, "Select a %s", nation_names[minor]);
  }
  if (no_fleet_to_move) {
    finish_naval_movement();
    return;
  }
  // The append is bounded by the space left, so an overlong nation name shortens the prompt rather
  // than overrunning the buffer.
  std::strncat(prompt, " fleet To move", sizeof prompt - std::strlen(prompt) - 1);
  set_message_line(prompt);
}

void finish_naval_movement() {
  static const char* const question[] = {"Have you finished normal fleet movement?"};
  movement_work_rec* work = movement_work();
  // Done is ignored while a fleet is still selected in the naval step.
  if (!work || (current_sub_mode == SUB_MOVE_NAVAL && work->selected_unit)) return;
  if (no_fleet_to_move)
    no_fleet_to_move = 0;
  else if (!ask_yes_no(question, 1))
    return;
  set_mode(0, SUB_MOVE_INTERCEPT);
  if (!work->minor_subturns)
    work->intercept_side = phasing_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES;
  else
    work->intercept_side = minor_intercept_side(moving_minor(work));
  if (!work->path_list) {
    no_fleet_to_move = 1;
    resolve_interceptions();
    return;
  }
  prompt_counter_interception();
  work->design_stage = 0;
  prompt_interception_step(1);
}
