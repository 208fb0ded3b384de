// Where the selected unit of a strategic redeployment goes: a fleet's move,
// the first deployment out of the US Box, an ordinary SR over land or by air
// hops, the legs of a sea escort, and the abort of an SR made.
#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/naval/sea_areas.h"
#include "strategy/grants/escort_fleets.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/redeployment/sr_destinations.h"
#include "strategy/redeployment/sr_steps.h"
#include "strategy/supply/enemy_supply_path.h"
#include "model/rules/north_africa.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"

namespace {

// The bit that, together with FRONT_WEST, sets the marked West waters apart from the plain ones.
constexpr unsigned BEYOND_MARK = 8;

unsigned water_code(int x, int y) { return hex_water_fronts(hex_at(x, y)); }

bool west_plain(unsigned code) { return (code & FRONT_WEST) && !(code & BEYOND_MARK); }
bool west_marked(unsigned code) { return (code & FRONT_WEST) && (code & BEYOND_MARK); }

// A move between the Atlantic and the waters beyond the Suez costs two SRs.
bool crosses_west_mark(int x1, int y1, int x2, int y2) {
  // A plain West hex to a marked one, in either order, is true; two plain or two marked hexes are
  // false.
  unsigned a = water_code(x1, y1), b = water_code(x2, y2);
  return (west_plain(a) && west_marked(b)) || (west_marked(a) && west_plain(b));
}

// Between the US Box and a hex on the Atlantic.
bool us_box_atlantic_link(int x1, int y1, int x2, int y2) {
  // Either end may be the US Box; the other must touch West water.
  return (hex_in_us_box(x1, y1) && (water_code(x2, y2) & FRONT_WEST)) ||
         (hex_in_us_box(x2, y2) && (water_code(x1, y1) & FRONT_WEST));
}

// False (with error 36) when the paying major cannot afford the second SR.
bool note_double_charge(const stack_rec& unit) {
  // Two SRs must be left because charge_sr takes both; this only sets the flag, and the spending
  // happens when the SR completes.
  if (sr_left_of(sr_paying_major(&unit)) < 2) {
    show_error_message(36);
    return false;
  }
  sr_double_charge = 1;
  return true;
}

// Always false, so a check can end with return refuse(n).
bool refuse(int error) {
  show_error_message(error);
  return false;
}

bool hex_has_air_base_of(int x, int y, int nationality) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR_BASE && u->nationality == nationality) return true;
  return false;
}

bool air_landing_hex(int x, int y, int nationality) {
  // Any of these terrain bits, or an air base of the unit's own nationality, lets an air unit
  // land.
  constexpr std::uint32_t bits = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;
  return (hex_at(x, y).terrain_word & bits) || hex_has_air_base_of(x, y, nationality);
}

// The unit arrives: supplied, in its escort group when it has one, and paid.
void complete_sr(redeploy_work_rec& work, int x, int y) {
  stack_rec* unit = work.unit;
  if (!unit) return;  // called off while a question of the move was open
  unit->outline = 0;
  // Fleets keep the supply they had.
  if (unit->kind != KIND_NAVAL) unit->supply = SUPPLY_IN;
  // The group stamp is what release_sr_group later matches to free the whole group.
  if (sr_escort_group) unit->mission = static_cast<std::int16_t>(sr_escort_group);
  move_unit_to_hex(unit, work.unit_x, work.unit_y, x, y);
  redraw_hex(work.unit_x, work.unit_y);
  redraw_hex(x, y);
  // charge_sr clears the record, so the next click selects a new unit.
  charge_sr(work, unit);
}

void move_fleet(redeploy_work_rec& work, int x, int y) {
  stack_rec& fleet = *work.unit;
  if (!hex_friendly_to_nation(fleet.controller, x, y)) {
    show_mess_message(57);
    return;
  }
  // A move inside the US Box is ignored without a message or a charge.
  if (hex_in_us_box(work.unit_x, work.unit_y) && hex_in_us_box(x, y)) return;
  if (naval_capacity_left(x, y) < unit_factors(&fleet)) {
    show_mess_message(58);
    return;
  }
  if (enemy_ground_adjacent(fleet.controller, x, y, 0)) {
    refuse(40);
    return;
  }
  // The fleet passes if any one of three links holds: the SR sea passage, the Gibraltar-only rule
  // or the US Box link to the Atlantic.
  if (!sea_passage_allowed(x, y, work.unit_x, work.unit_y) && !west_med_passage_allowed(x, y, work.unit_x, work.unit_y) &&
      !us_box_atlantic_link(x, y, work.unit_x, work.unit_y)) {
    refuse(33);
    return;
  }
  if (africa_limit_exceeded(fleet.controller, work.unit_x, work.unit_y, x, y, unit_factors(&fleet))) return;
  if (crosses_pact_line(fleet.controller, x, y)) {
    refuse(25);
    return;
  }
  if (!anglo_french_cooperation_ok(x, y, fleet.nationality)) {
    refuse(35);
    return;
  }
  // When the move crosses the mark but two SRs are not left, the fleet stays where it is.
  if (crosses_west_mark(work.unit_x, work.unit_y, x, y) && !note_double_charge(fleet)) return;
  complete_sr(work, x, y);
}

void deploy_from_us_box(redeploy_work_rec& work, int x, int y) {
  stack_rec& unit = *work.unit;
  // The hex must be an initial-deployment hex or a West-front port, and it must also be friendly
  // to the USA.
  if (!(initial_deployment_destination_ok(x, y) || west_front_destination_ok(x, y)) ||
      !hex_friendly_to_nation(NATION_USA, x, y)) {
    show_error_line("This is not a valid Initial Deployment destination; Choose another hex");
    return;
  }
  if (unit.kind == KIND_AIR && air_capacity_left(x, y, unit.nationality) < unit_factors(&unit)) {
    refuse(37);
    return;
  }
  complete_sr(work, x, y);
}

// The checks of a destination shared by the ordinary SR and the landing
// of an escorted unit.
bool land_destination_allowed(const redeploy_work_rec& work, int x, int y) {
  const stack_rec& unit = *work.unit;
  if (africa_limit_exceeded(unit.controller, work.unit_x, work.unit_y, x, y, unit_factors(&unit))) return refuse(34);
  if (sr_from_us_box && !us_box_sr_destination_ok(x, y)) return refuse(50);
  if (crosses_pact_line(unit.controller, x, y)) return refuse(25);
  if (!anglo_french_cooperation_ok(x, y, unit.nationality)) return refuse(35);
  return true;
}

bool path_from_leg(const redeploy_work_rec& work, int x, int y) {
  const stack_rec& unit = *work.unit;
  // Air units need an air-transfer path and other units a safe path, both from the current leg.
  if (unit.kind == KIND_AIR)
    return air_transfer_path_exists(unit.controller, unit.nationality, work.leg_x, work.leg_y, x, y);
  return safe_path_between(work.leg_x, work.leg_y, x, y, unit.controller, unit.nationality) != 0;
}

bool minor_unit_allowed(const stack_rec& unit, int x, int y) {
  const char* refusal = minor_unit_refusal(&unit, x, y);
  if (refusal) show_error_line(refusal);
  return refusal == nullptr;
}

// The escort fleet in the port is taken on; the unit waits for its sea leg.
void take_escort(redeploy_work_rec& work, stack_rec* fleet, int x, int y) {
  while (hex_at(x, y).units != fleet) rotate_stack(x, y);
  sr_escort_group = ++sr_count;
  fleet->used = USE_ESCORTING;
  fleet->mission = static_cast<std::int16_t>(sr_escort_group);
  redraw_hex(x, y);
  work.escort = fleet;
  // With escorted set and landed still 0, the next click goes to choose_sea_leg from this port.
  work.escorted = 1;
  work.leg_x = x;
  work.leg_y = y;
  show_mess_message(60);
}

bool hex_has_fleet(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL) return true;
  return false;
}

// Air units may fly on to another base; true when the unit flies on.
bool air_unit_flies_on(redeploy_work_rec& work, int x, int y, const char* prompt) {
  // The default answer 0 is queued ahead in computer mode 5, so the computer declines to fly on.
  if (!sr_question_answered_ahead("Do you wish to continue SRing to another city/airbase?", 0)) return false;
  work.leg_x = x, work.leg_y = y;
  if (prompt)
    set_message_line(prompt);
  else
    show_mess_message(61);
  return true;
}

void ordinary_sr(redeploy_work_rec& work, int x, int y) {
  stack_rec& unit = *work.unit;
  int c = unit.controller;
  // While the Russian garrison is short, German units may only go to Soviet-owned hexes.
  if (russian_garrison_short() && c == NATION_GERMANY && hex_owner(hex_at(x, y)) != NATION_USSR) {
    refuse(38);
    return;
  }
  if (!hex_friendly_to_nation(c, x, y)) {
    refuse(39);
    return;
  }
  if (enemy_ground_adjacent(c, x, y, 0)) {
    refuse(40);
    return;
  }
  if (adjacent_to_enemy_supply_path(c, x, y)) {
    refuse(41);
    return;
  }
  // No land path is needed when the current leg is in the US Box.
  if (!hex_in_us_box(work.leg_x, work.leg_y) && !path_from_leg(work, x, y)) {
    refuse(42);
    return;
  }
  if (!land_destination_allowed(work, x, y) || !minor_unit_allowed(unit, x, y)) return;
  // The sea-escort offer is made only when the unit is not leaving the US Box.
  if (!sr_from_us_box) {
    stack_rec* escort = escort_fleet_in_hex(unit.nationality, x, y);
    if (escort && sr_question_answered_ahead("Do you wish to use Sea Escort from this hex?", 0)) {
      take_escort(work, escort, x, y);
      return;
    }
    // A fleet that cannot escort still makes the player confirm; in mode 5 the queued answer is
    // Yes.
    if (!escort && hex_has_fleet(x, y) &&
        !sr_question_answered_ahead(
            "No fleet eligible to Sea Escort is present there; do you wish to SR your red-outlined unit to that hex? ",
            1))
      return;
  }
  if (hex_in_us_box(x, y)) {
    refuse(45);
    return;
  }
  // Ground units complete here, skipping the air capacity and cooperation checks.
  if (unit.kind == KIND_GROUND) {
    complete_sr(work, x, y);
    return;
  }
  if (unit.kind == KIND_AIR && air_capacity_left(x, y, unit.nationality) < unit_factors(&unit)) {
    refuse(47);
    return;
  }
  if (!cooperation_hex_allowed(x, y, c)) {
    refuse(35);
    return;
  }
  // An air unit that flies on keeps its selection, with its leg moved to this hex.
  if (unit.kind == KIND_AIR && air_unit_flies_on(work, x, y, nullptr)) return;
  complete_sr(work, x, y);
}

struct strait {
  int x, y;
  const char* question;
};
// Each strait is matched by its exact hex and carries its own question.
constexpr strait escort_straits[] = {
    {GIBRALTAR_X, GIBRALTAR_Y, "Do you wish this Sea Escort to continue past Gibraltar?"},
    {ISTANBUL_X, ISTANBUL_Y, "Do you wish this Sea Escort to continue past Istanbul?"},
    {SUEZ_X, SUEZ_Y, "Do you wish this Sea Escort to continue past the Suez?"},
};

// True when a fleet in the strait takes the escort on past it.
bool continue_past_strait(redeploy_work_rec& work, int x, int y) {
  const stack_rec& unit = *work.unit;
  for (const strait& s : escort_straits) {
    if (s.x != x || s.y != y) continue;
    // At Gibraltar, a controller that fails the Anglo-French cooperation check cannot continue.
    if (x == GIBRALTAR_X && !anglo_french_cooperation_ok(x, y, unit.controller)) return false;
    stack_rec* fleet = escort_fleet_in_hex(unit.nationality, x, y);
    // Computer modes 3 and 5 never take an escort past a strait.
    if (!fleet || ai_sr_mode == 3 || ai_sr_mode == 5 || !sr_question(s.question)) return false;
    while (hex_at(x, y).units != fleet) rotate_stack(x, y);
    fleet->used = USE_ESCORTING;
    // The second fleet joins the current escort group, so aborting or releasing the group frees it
    // too.
    fleet->mission = static_cast<std::int16_t>(sr_escort_group);
    redraw_hex(x, y);
    work.second_escort = fleet;
    work.leg_x = x, work.leg_y = y;
    show_mess_message(62);
    return true;
  }
  return false;
}

void choose_sea_leg(redeploy_work_rec& work, int x, int y) {
  const stack_rec& unit = *work.unit;
  const hex_rec& h = hex_at(x, y);
  // The sea leg must end in a port, in the US Box or on an island.
  if (!(h.terrain_word & HEX_PORT) && !hex_in_us_box(x, y) && hex_landform(h) != LAND_ISLAND) {
    show_mess_message(62);
    return;
  }
  if (!hex_friendly_to_nation(unit.controller, x, y)) {
    show_mess_message(63);
    return;
  }
  if (enemy_ground_adjacent(unit.controller, x, y, 0)) {
    refuse(40);
    return;
  }
  // The escort fleet's origin is the port the sea leg starts from.
  int ox = work.escort->origin_x, oy = work.escort->origin_y;
  if (!sea_passage_allowed(x, y, ox, oy) && !us_box_atlantic_link(x, y, ox, oy)) {
    refuse(48);
    return;
  }
  if (africa_limit_exceeded(unit.controller, work.unit_x, work.unit_y, x, y, unit_factors(&unit))) {
    refuse(34);
    return;
  }
  // The extra SR is asked for only once, even if a later test would ask again.
  if (crosses_west_mark(ox, oy, x, y) && !sr_double_charge && !note_double_charge(unit)) return;
  if (continue_past_strait(work, x, y)) return;
  // After a strait the second fleet carries the unit, so its origin decides whether the seas join.
  const stack_rec* carrier = work.second_escort ? work.second_escort : work.escort;
  if (!sea_areas_connect(static_cast<int>(water_code(carrier->origin_x, carrier->origin_y)),
                         static_cast<int>(water_code(x, y))) &&
      !us_box_atlantic_link(carrier->origin_x, carrier->origin_y, x, y)) {
    // Seas that do not join are allowed only through the Suez with an open passage. That crossing
    // costs a second SR unless a second escort took it on.
    bool through_suez = (ox == SUEZ_X && oy == SUEZ_Y) || (x == SUEZ_X && y == SUEZ_Y);
    if (!through_suez || !sea_passage_allowed(x, y, ox, oy)) {
      show_error_line("You may not directly SR from one front to another");
      return;
    }
    if (!work.second_escort && !sr_double_charge && !note_double_charge(unit)) return;
  }
  // With landed set, the next click lands the unit through land_escorted_unit.
  work.landed = 1;
  work.leg_x = x, work.leg_y = y;
  show_mess_message(64);
}

void land_escorted_unit(redeploy_work_rec& work, int x, int y) {
  stack_rec& unit = *work.unit;
  if (!hex_friendly_to_nation(unit.controller, x, y)) {
    refuse(39);
    return;
  }
  // Adjacency is tested for the hex's controller.
  if (enemy_ground_adjacent(hex_controller(hex_at(x, y)), x, y, 0)) {
    refuse(49);
    return;
  }
  // Landing in the port itself needs no path; any other hex needs one from the port.
  if ((x != work.leg_x || y != work.leg_y) && !path_from_leg(work, x, y)) {
    refuse(42);
    return;
  }
  if (!minor_unit_allowed(unit, x, y)) return;
  if (unit.kind == KIND_AIR) {
    if (!air_landing_hex(x, y, unit.nationality)) {
      refuse(51);
      return;
    }
    if (air_capacity_left(x, y, unit.nationality) < unit_factors(&unit)) {
      refuse(37);
      return;
    }
    if (!cooperation_hex_allowed(x, y, unit.controller)) {
      refuse(35);
      return;
    }
    if (air_unit_flies_on(work, x, y, "Choose the next airbase to fly to")) return;
    complete_sr(work, x, y);
    return;
  }
  // An air base cannot land where its nationality already has one.
  if (unit.kind == KIND_AIR_BASE && hex_has_air_base_of(x, y, unit.nationality)) {
    refuse(43);
    return;
  }
  if (!land_destination_allowed(work, x, y)) return;
  // The landing port becomes the unit's recorded supply source.
  unit.supply_x = static_cast<std::uint8_t>(work.leg_x);
  unit.supply_y = static_cast<std::uint8_t>(work.leg_y);
  complete_sr(work, x, y);
}

void cancel_sr(redeploy_work_rec& work) {
  // The unit has not moved yet, so only its outline and mark are cleared.
  work.unit->outline = 0;
  work.unit->mission = MISSION_NONE;
  redraw_hex(work.unit_x, work.unit_y);
  // Each escort waits in the hex it began the step in: its port, or the
  // strait where it was taken on.
  for (stack_rec* fleet : {work.escort, work.second_escort}) {
    if (!fleet) continue;
    fleet->used = USE_NONE;
    fleet->mission = MISSION_NONE;
    redraw_hex(fleet->origin_x, fleet->origin_y);
  }
  show_mess_message(56);
  // No SR is charged for a cancelled selection.
  clear_sr_record(work);
}

}  // namespace

void sr_choose_destination(redeploy_work_rec& work, int x, int y) {
  // Clicking the unit's own hex while it is on top cancels the SR.
  if (x == work.unit_x && y == work.unit_y && hex_at(x, y).units == work.unit) {
    cancel_sr(work);
    return;
  }
  if (work.unit->kind == KIND_NAVAL) {
    move_fleet(work, x, y);
  } else if (work.escorted) {
    if (work.landed)
      land_escorted_unit(work, x, y);
    else
      choose_sea_leg(work, x, y);
  } else {
    const stack_rec* top = hex_at(x, y).units;
    // From the US Box, a hex topped by a fleet goes to the ordinary SR, which can offer a sea
    // escort. Any other hex is treated as an initial deployment.
    if (hex_in_us_box(work.leg_x, work.leg_y) && !(top && top->kind == KIND_NAVAL))
      deploy_from_us_box(work, x, y);
    else
      ordinary_sr(work, x, y);
  }
}

void release_sr_group(int group) {
  // Scans every hex, so every unit carrying the group mark is freed, whatever hex it stands in.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->mission == group) {
          u->used = USE_NONE;
          u->mission = MISSION_NONE;
          redraw_hex(x, y);
        }
}

void abort_sr(int x, int y) {
  stack_rec* unit = hex_in_grid(x, y) ? hex_at(x, y).units : nullptr;
  // Only the top unit is aborted, and only when its origin lies on the grid.
  if (!unit || !hex_in_grid(unit->origin_x, unit->origin_y)) return;
  int ox = unit->origin_x, oy = unit->origin_y;
  bool airborne = unit->type && unit->type->category == CATEGORY_AIRBORNE;
  // The unit cannot go back if its origin is full. For ground units other than airborne ones that
  // means the stacking limit; for air units, the air capacity.
  if ((unit->kind == KIND_GROUND && !airborne &&
       ground_unit_count(ox, oy) >= ground_stacking_limit(unit->nationality, ox, oy)) ||
      (unit->kind == KIND_AIR && air_capacity_left(ox, oy, unit->nationality) < unit_factors(unit))) {
    show_mess_message(12);
    return;
  }
  if (unit->kind == KIND_GROUND) unit->used = USE_NONE;
  // Releasing the unit's group also frees any escort fleets stamped with it.
  if (unit->mission != MISSION_NONE) release_sr_group(unit->mission);
  unit->mission = MISSION_NONE;
  move_unit_to_hex(unit, x, y, ox, oy);
  redraw_hex(x, y);
  redraw_hex(ox, oy);
  int payer = sr_paying_major(unit);
  // One SR goes back to the payer, capped at its allowance.
  refund_sr(payer);
  char text[80];
  std::snprintf(text, sizeof text, "%s has %d SRs left", nation_names[payer], sr_left_of(payer));
  set_message_line(text);
}
