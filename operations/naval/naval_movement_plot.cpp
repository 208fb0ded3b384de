#include "operations/naval/naval_movement_plot.h"

#include <cstdint>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/combat/combat_sequence.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_boarding.h"
#include "model/rules/naval_mission_predicates.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_path_search.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "platform/dos.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

// A fleet linked out of (into) the US Box sails the waters of this hex.
constexpr int BOX_WATERS_X = 6, BOX_WATERS_Y = 15;
// An automatic route is replayed slowly enough to be followed hex by hex.
constexpr int REPLAYED_STEP_MS = 40;

void extend_naval_path(movement_work_rec* work, int x, int y);

bool in_naval_movement_step() { return current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_NAVAL; }

void take_box_waters(int x, int y) { set_hex_water_fronts(hex_at(x, y), hex_water_fronts(hex_at(BOX_WATERS_X, BOX_WATERS_Y))); }

// A step to a neighbour must leave the hex through an ocean side of the set
// the fleet came in by; false when the click is to be ignored or refused.
bool sea_step_allowed(const naval_path_rec* path, const naval_point& last, int x, int y, int direction,
                      bool destination) {
  const hex_rec& h = hex_at(last.x, last.y);
  unsigned side = 1u << (direction - 1);
  if (!((hex_ocean_sides(h) | hex_ocean_sides_second(h)) & side)) return false;
  bool box_start = hex_in_us_box(path->points[0].x, path->points[0].y);
  if (!step_keeps_side_set(path->side_set_flags, last.x, last.y, direction) &&
      !(box_start && x == 0 && (y == 30 || y == 29))) {
    refusal_beep();
    show_message_box("The fleet would have to cross land to enter this hex; Select another hex");
    return false;
  }
  if (!destination && !path_sea_area_allows(path, x, y)) {
    show_mess_message(218);
    return false;
  }
  return true;
}

// A transport may call at its destination on its way to further ports of
// embarkation; its path ends there only once the player says it has called
// at them all. The question waits for the player even while an automatic
// route is being replayed. The computer never plots such a round trip: it
// answers yes.
bool all_embarkation_ports_reached(const stack_rec* fleet) {
  if (current_mode != MODE_COMBAT || current_sub_mode != SUB_COMBAT_MISSIONS ||
      fleet->mission != MISSION_SEA_TRANSPORT)
    return true;
  static const char* const question[] = {
      "The fleet has reached its final-destination port.",
      "Has it also reached all ports of embarkation that its",
      "ground/air unit(s) will be Sea Transported from?",
  };
  std::int32_t replaying = replaying_input;
  if (side_is_computer(phasing_side))
    queue_yes_no_key(1);
  else
    replaying_input = 0;
  int yes = ask_yes_no(question, 3);
  replaying_input = replaying;
  return yes != 0;
}

// The path is finished when the fleet reaches its destination through a
// side of the first set (either set at Kiel and in the US Box); otherwise,
// or while a transport has ports still to call at, the path goes on.
void arrive(movement_work_rec* work, naval_path_rec* path, stack_rec* fleet, int x, int y) {
  bool box = hex_in_us_box(x, y);
  bool invading = fleet->mission == MISSION_INVASION && current_sub_mode == 1;
  if (!invading && !(path->side_set_flags & PATH_FIRST_SET) && !(x == KIEL_X && y == KIEL_Y) && !box) return;
  if (!all_embarkation_ports_reached(fleet)) return;
  finish_naval_path(work, path, fleet, x, y);
}

// A mission fleet reached its destination: more fleets of its port may
// join the convoy, else the units board (or an empty invasion is complete).
void mission_convoy_sailed(movement_work_rec* work, naval_path_rec* path, stack_rec* fleet) {
  fleet->used = USE_USED;
  path->naval_factors = unit_factors(fleet);
  work->selected_unit = nullptr;
  work->chosen_fronts = 0;
  mark_path_hexes(path);
  show_hex(work->selected_x, work->selected_y);
  if (hex_has_fleet(work->selected_x, work->selected_y)) {
    set_message_line("Select a fleet from the same embarkation port to join the convoy");
    return;
  }
  work->chosen_fronts = 1;
  if (fleet->mission == MISSION_SEA_TRANSPORT) {
    set_mode(MODE_COMBAT, SUB_COMBAT_TRANSPORT_LOAD);
    start_sea_transport_moves();
  } else if (!port_has_invaders(work) || bombardment_turn()) {
    complete_naval_mission_path();
  } else {
    set_message_line("Choose ground units to use for invasion");
  }
}

}  // namespace

void finish_naval_path(movement_work_rec* work, naval_path_rec* path, stack_rec* fleet, int x, int y) {
  path->fleets = 1;
  path->interception_barred = 0;
  append_naval_path(work->path_list, path);
  fleet->movement_used = static_cast<std::int16_t>(path->id);
  fleet->outline = 0;
  hex_at(x, y).marks &= static_cast<std::uint8_t>(~HEX_MARK_STEP);
  redraw_hex(x, y);
  if (hex_in_us_box(x, y)) {
    for (int cell = 0; cell <= 5; ++cell) redraw_hex(0, cell);
    redraw_hex(1, 6);
  }
  path->carried_units = nullptr;
  path->naval_factors = path->carried_factors = path->air_aboard = 0;
  if (in_naval_movement_step()) {
    reset_movement_selection();
    if (!work->minor_subturns) show_fleet_moved_prompt();
  } else if (in_interception_step()) {
    intercepting_fleet_arrived(path, fleet, x, y);
  } else if (current_mode == MODE_COMBAT) {
    mission_convoy_sailed(work, path, fleet);
  }
}

void plot_naval_step(movement_work_rec* work, int x, int y) {
  if (rest_of_route_refused()) return;
  naval_path_rec* path = work->current_path;
  int points_before = path->point_count;
  extend_naval_path(work, x, y);
  if (route_being_replayed() && work->current_path == path && path->point_count == points_before)
    refuse_rest_of_route();
}

namespace {

void extend_naval_path(movement_work_rec* work, int x, int y) {
  naval_path_rec* path = work->current_path;
  stack_rec* fleet = work->selected_unit;
  int controller = fleet->controller;
  naval_point last = path->points[path->point_count - 1];
  bool destination = x == work->current_x && y == work->current_y;
  int direction = hex_direction(last.x, last.y, x, y);
  bool link = direction == 0 && us_box_link(last.x, last.y, x, y);
  if (direction != 0 && !destination && !strait_open_to_nation(x, y, controller, direction)) {
    show_error_message(216);
    return;
  }
  if (direction == 0 && !link) {
    if (!route_being_replayed() && plot_naval_path(controller, last.x, last.y, x, y))
      replay_queued_clicks();
    else
      show_error_line("Could not find a legal naval path");
    return;
  }
  // A path holds 200 points; a hand-plotted path that wanders that far goes no farther.
  if (path->point_count >= NAVAL_PATH_POINTS) {
    refusal_beep();
    return;
  }
  if (in_naval_movement_step() && work->fleet_fronts_pass && enemy_air_within_four(controller, x, y)) {
    show_mess_message(217);
    return;
  }
  if (link)
    take_box_waters(x, y);
  else if (!sea_step_allowed(path, last, x, y, direction, destination))
    return;
  path->points[path->point_count] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
  if (link)
    move_unit_to_hex(fleet, last.x, last.y, x, y);
  else
    move_unit_step(fleet, last.x, last.y, direction);
  path->side_set_flags = link ? start_side_set_flags(x, y) : entry_side_set_flags(x, y, direction);
  path->point_count++;
  if (replaying_input) delay_ms(REPLAYED_STEP_MS);
  if (destination) arrive(work, path, fleet, x, y);
}

}  // namespace

// In the combat phase the defender's and attacker's air steps designate
// interceptions too: a fleet sailing there is always an intercepting fleet.
bool in_interception_step() {
  if (current_mode == MODE_MOVEMENT) return current_sub_mode == SUB_MOVE_INTERCEPT;
  if (current_mode != MODE_COMBAT) return false;
  switch (current_sub_mode) {
    case SUB_COMBAT_INTERCEPT:
    case SUB_COMBAT_DEFENDER_DAS:
    case SUB_COMBAT_COUNTER_INTERCEPT: return true;
    default: return false;
  }
}
