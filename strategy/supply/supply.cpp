/*
 * Runs the supply check at the start of movement and the fleet supply step that follows it.
 * check_supply_at_movement_start marks every stack of the phasing side, or of the minor ally now
 * moving. When a ground unit is cut off, the player stays in the step and, click by click, picks
 * an outlined fleet, then a destination port, bridgehead, island or Tangiers in the same front,
 * then unsupplied units, each using one unit of the fleet's capacity. The movement work record
 * carries the run: selected_unit, the fleet's hex in start_x and start_y, the destination in
 * current_x and current_y (NO_HEX until chosen), fleet_mission and supply_left. Done finishes a
 * run in hand or moves on to the Africa supply.
 */
#include "strategy/supply/supply.h"

#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/unit_outlines.h"
#include "operations/naval/sea_areas.h"
#include "strategy/supply/africa_supply.h"
#include "strategy/supply/supply_marking.h"
#include "strategy/turn/phase_caption.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int TANGIERS_X = 3, TANGIERS_Y = 27;
constexpr int NATION_SPAIN = 17;

struct strait {
  int x, y;
  const char* question;
};
constexpr strait relay_straits[] = {
    {4, 26, "Do you wish to supply through Gibraltor?"},
    {18, 9, "Do you wish to supply through Kiel?"},
    {29, 25, "Do you wish to supply through Istanbul?"},
};

struct hex_point {
  int x, y;
};
constexpr hex_point african_supply_ports[] = {{31, 37}, {26, 36}, {18, 34}, {15, 29}, {10, 28}, {33, 38}, {7, 28}};

bool phasing_side_computer_run() { return (computer_control & phasing_side) != 0; }

int order_of(int n) { return n > 0 && n < NATION_COUNT ? nation_table[n].setup_order : 0; }

bool is_african_supply_port(int x, int y) {
  for (const hex_point& p : african_supply_ports)
    if (p.x == x && p.y == y) return true;
  return false;
}

// The phasing side's unit whose supply decides the hex: the first that is
// not a bridgehead, of the minor ally now moving or of a phasing major.
stack_rec* deciding_unit(const movement_work_rec& work, int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind == KIND_BRIDGEHEAD) continue;
    // In a minor ally's subturn only that nation's units decide a hex; otherwise any unit of a
    // nation whose setup order equals phasing_side does.
    if (work.minor_subturns ? u->controller == work.subturn_nations[work.subturn_index]
                            : order_of(u->controller) == phasing_side)
      return u;
  }
  return nullptr;
}

bool ground_unit_unsupplied(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->supply == SUPPLY_OUT) return true;
  return false;
}

int fleet_capacity(const stack_rec& fleet) {
  int factors = fleet.type ? fleet.type->naval_factors : 0;
  // A stored capacity of at least 1 wins, else the fleet's naval factors: a 5-factor fleet with
  // capacity 2 carries 2, and with capacity 0 it carries 5.
  return fleet.supply_capacity >= 1 ? fleet.supply_capacity : factors;
}

bool fleet_destination_kind(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if ((h.terrain_word & HEX_PORT) || hex_landform(h) == LAND_ISLAND) return true;
  if (x == TANGIERS_X && y == TANGIERS_Y) return true;
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->kind == KIND_BRIDGEHEAD) return true;
  return false;
}

void drop_fleet(movement_work_rec& work) {
  work.selected_unit = nullptr;
  work.start_x = work.start_y = NO_HEX;
  work.current_x = work.current_y = NO_HEX;
  show_mess_message(2);
}

void clear_destination_mark(const movement_work_rec& work) {
  if (!hex_in_grid(work.current_x, work.current_y)) return;
  hex_at(work.current_x, work.current_y).marks &= static_cast<std::uint8_t>(~HEX_MARK_STEP);
  redraw_hex(work.current_x, work.current_y);
}

// The fleet's run is over: it has made its one run this turn.
void end_run(movement_work_rec& work, bool keep_capacity) {
  stack_rec* fleet = work.selected_unit;
  fleet->used = USE_USED;
  if (keep_capacity) {
    // The factors not used are kept as the fleet's capacity; a fleet that used them all loses its
    // outline and cannot be picked again.
    fleet->supply_capacity = static_cast<std::uint8_t>(work.supply_left);
    if (work.supply_left == 0) fleet->outline = 0;
  }
  redraw_hex(work.start_x, work.start_y);
  clear_destination_mark(work);
  drop_fleet(work);
}

bool ask_end_run(int left, const char* first, const char* second) {
  char line[80];
  std::snprintf(line, sizeof line, first, left);
  const char* lines[] = {line, second};
  return ask_yes_no(lines, 2) != 0;
}

// Done with a fleet on its run: true when the run was ended.
bool finish_fleet_run(movement_work_rec& work, const char* first, const char* second) {
  // With no destination yet, the fleet is put back outlined and is not marked used.
  if (work.current_x == NO_HEX) {
    work.selected_unit->outline = 1;
    drop_fleet(work);
    return true;
  }
  // With 4 carried and 4 still left nothing was supplied, so the run ends unasked and the capacity
  // is left alone; with 2 left the player is asked, and a No keeps the run open.
  bool supplied_some = work.supply_left != work.fleet_mission;
  if (supplied_some && !ask_end_run(work.supply_left, first, second)) return false;
  end_run(work, supplied_some);
  show_first_unsupplied_unit();
  return true;
}

void select_fleet(movement_work_rec& work, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!top || top->kind != KIND_NAVAL || !top->outline) {
    set_message_line("Select a red-outlined fleet to carry supply");
    return;
  }
  work.selected_unit = top;
  work.start_x = x, work.start_y = y;
  work.current_x = work.current_y = NO_HEX;
  show_mess_message(7);
}

bool strait_relay_offered(int x, int y) {
  // A computer-run side is never offered a relay, and only a fleet on top of one of the three
  // strait hexes can take one.
  if (phasing_side_computer_run()) return false;
  const stack_rec* top = hex_at(x, y).units;
  if (!top || top->kind != KIND_NAVAL) return false;
  for (const strait& s : relay_straits) {
    if (s.x != x || s.y != y) continue;
    // Istanbul is offered only while the strait hex and the three hexes listed with it are all
    // held by the phasing side.
    if (x == 29) {
      for (hex_point p : {hex_point{29, 25}, {30, 25}, {28, 26}, {28, 27}})
        if (order_of(hex_controller(hex_at(p.x, p.y))) != phasing_side) return false;
    }
    const char* lines[] = {s.question};
    return ask_yes_no(lines, 1) != 0;
  }
  return false;
}

// The fleet in the strait carries the supply on, no further than the first
// fleet could have carried it.
void relay_through_strait(movement_work_rec& work, int x, int y) {
  stack_rec* first = work.selected_unit;
  stack_rec* relay = hex_at(x, y).units;
  int capacity = fleet_capacity(*first);
  int relay_factors = relay->type ? relay->type->naval_factors : 0;
  // The relay carries the smaller of the two: a first fleet of capacity 6 and a relay of 4 factors
  // give 4, while capacity 3 and 5 factors give 3.
  relay->supply_capacity = static_cast<std::uint8_t>(capacity < relay_factors ? capacity : relay_factors);
  relay->outline = 1;
  first->used = USE_USED;
  first->outline = 0;
  redraw_hex(work.start_x, work.start_y);
  redraw_hex(x, y);
  // The relay becomes the selected fleet with no destination, so the next click picks its
  // destination from the strait; the first fleet is spent.
  work.selected_unit = relay;
  work.start_x = x, work.start_y = y;
  work.current_x = work.current_y = NO_HEX;
  show_mess_message(7);
}

void choose_destination(movement_work_rec& work, int x, int y) {
  stack_rec* fleet = work.selected_unit;
  // Clicking the fleet's own hex gives the fleet up.
  if (x == work.start_x && y == work.start_y) {
    drop_fleet(work);
    return;
  }
  if (!fleet_destination_kind(x, y)) {
    show_mess_message(7);
    return;
  }
  if (!hex_friendly_to_nation(fleet->controller, x, y)) {
    show_error_line("Select a friendly destination port, bridgehead, or one-hex island");
    return;
  }
  if (!sea_areas_connect(static_cast<int>(hex_water_fronts(hex_at(x, y))),
                         static_cast<int>(hex_water_fronts(hex_at(work.start_x, work.start_y))))) {
    show_error_line("Destination port must be in the same front.");
    return;
  }
  // The relay question comes before the hex is marked, so a relay leaves no destination mark.
  if (strait_relay_offered(x, y)) {
    relay_through_strait(work, x, y);
    return;
  }
  hex_at(x, y).marks |= HEX_MARK_STEP;
  redraw_hex(x, y);
  work.current_x = x, work.current_y = y;
  work.fleet_mission = fleet_capacity(*fleet);
  work.supply_left = work.fleet_mission;
  set_message_line_count("This fleet may supply up to %d more units; Select each one now", work.supply_left);
}

const char* supply_refusal(const movement_work_rec& work, const stack_rec* unit, int x, int y) {
  const stack_rec& fleet = *work.selected_unit;
  if (!unit || unit->supply != SUPPLY_OUT) return "Select an unsupplied unit!";
  // Refusals are checked in order and the first found is shown: a non-Soviet fleet may not supply
  // a Soviet unit, and a Soviet fleet may supply only Soviet-controlled units.
  if ((fleet.controller != NATION_USSR && unit->nationality == NATION_USSR) ||
      (fleet.controller == NATION_USSR && unit->controller != NATION_USSR))
    return "Russo-Allied cooperation prevents the supply of this unit.";
  if (!french_supply_path_ok(fleet.origin_x, fleet.origin_y, unit->nationality))
    return "Anglo-French cooperation prevents the supply of this unit.";
  if (work.current_x == TANGIERS_X && work.current_y == TANGIERS_Y && unit->nationality != NATION_SPAIN)
    return "Only Spanish units may be supplied from Tangiers";
  if (!supply_path_between(x, y, work.current_x, work.current_y, fleet.controller, fleet.nationality))
    return "No valid supply route, select another unit";
  return nullptr;
}

void supply_unit(movement_work_rec& work, int x, int y) {
  stack_rec* unit = hex_at(x, y).units;
  if (const char* refusal = supply_refusal(work, unit, x, y)) {
    show_error_line(refusal);
    return;
  }
  // German-controlled, non-Italian units supplied through one of the listed African ports only
  // reach SUPPLY_AFRICA and still wait for an Africa allowance.
  bool african = is_african_supply_port(work.current_x, work.current_y) && unit->controller == NATION_GERMANY &&
                 unit->nationality != NATION_ITALY;
  unit->supply = african ? SUPPLY_AFRICA : SUPPLY_IN;
  unit->supply_x = static_cast<std::uint8_t>(work.current_x);
  unit->supply_y = static_cast<std::uint8_t>(work.current_y);
  redraw_hex(x, y);
  --work.supply_left;
  set_message_line_count("This fleet may supply %d more units; Select each one now", work.supply_left);
  // The last unit the fleet can carry ends its run with a capacity of 0.
  if (work.supply_left > 0) return;
  work.selected_unit->outline = 0;
  end_run(work, true);
}

void start_check(movement_work_rec& work) {
  update_extra_supply_sources();
  single_supply_search = 0;
  work.selected_unit = nullptr;
  work.start_x = work.current_x = NO_HEX;
  show_mess_message(1);
  clear_unit_outlines();
  supply_scratch_alloc();
}

// Marks every stack supplied or not; true when a ground unit is cut off.
bool mark_every_stack(movement_work_rec& work) {
  supply_sweep sweep;  // the map stands still while every stack is checked
  bool failure = false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      stack_rec* unit = deciding_unit(work, x, y);
      if (!unit) continue;
      clear_hex_bitset(*path_marks);
      supply_route_limited = 0;
      // A route that left supply_route_limited set is marked as an Africa route; the flag is reset
      // again after each stack so it cannot reach the next one.
      if (supply_test(x, y, unit->controller, unit->nationality, true)) {
        mark_stack_supply(x, y, supply_route_limited ? MARK_AFRICA_ROUTE : MARK_SUPPLIED);
      } else {
        mark_stack_supply(x, y, MARK_UNSUPPLIED);
        // Only a ground unit that is out of supply makes the step wait for the player.
        failure = failure || ground_unit_unsupplied(x, y);
      }
      raise_outlined_unit(x, y);
      supply_route_limited = 0;
    }
  return failure;
}

}  // namespace

void check_supply_at_movement_start() {
  movement_work_rec* work = alloc_movement_work();
  set_mode(0, SUB_MOVE_FLEET_SUPPLY);
  start_check(*work);
  show_phase_name("CHECK SUPPLY");
  bool failure = mark_every_stack(*work);
  supply_scratch_free();
  // With no ground unit cut off there is no fleet step: end_fleet_supply_step, with no fleet
  // selected, goes on to the Africa supply.
  if (!failure) {
    end_fleet_supply_step();
    return;
  }
  unoutline_unsupplied_fleets();
  show_mess_message(2);
}

void fleet_supply_click(int x, int y) {
  movement_work_rec* work = movement_work();
  if (!work || !hex_in_grid(x, y)) return;
  // There are three click states: no fleet selected, a fleet without a destination, and a run in
  // progress, where a click on the fleet's own hex asks to end the run.
  if (!work->selected_unit)
    select_fleet(*work, x, y);
  else if (work->current_x == NO_HEX)
    choose_destination(*work, x, y);
  else if (x == work->start_x && y == work->start_y)
    finish_fleet_run(*work, "This fleet can supply %d more units. End its", "supply run?");
  else
    supply_unit(*work, x, y);
}

bool end_supply_phase_run() {
  movement_work_rec* work = movement_work();
  // True means the Done was used by the fleet run, whether or not the run ended.
  if (!work || !work->selected_unit) return false;
  finish_fleet_run(*work, "This fleet can supply %d more unit(s). End its supply run?", "fleet's supply run?");
  return true;
}

void end_fleet_supply_step() {
  movement_work_rec* work = movement_work();
  if (work && work->selected_unit) {
    finish_fleet_run(*work, "This fleet can supply %d more units, End its", "supply run?");
    return;
  }
  start_africa_supply();
}
