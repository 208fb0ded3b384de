/*
 * Handles airborne drops in combat. The first click picks an eligible airborne unit and the second
 * picks its drop hex within six hexes. The unit then lands there: it is marked to attack enemy
 * ground units, or it takes an empty enemy hex. Between the clicks, the combat record's
 * mission_unit holds the pick and target_x/target_y its start hex. In the fleet airdrop step the
 * drop happens on the first click, onto fleet_airdrop_x/y, and the step then returns to offensive
 * missions by replaying a naval mission click on that hex.
 */
#include "operations/air/airdrops.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/displacement.h"
#include "operations/ground/hex_capture.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_paths.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/refusal_line.h"

// This is the fleet hex that units drop onto in SUB_COMBAT_FLEET_AIRDROP. Both coordinates start
// as NO_HEX.
std::int32_t fleet_airdrop_x = NO_HEX;
std::int32_t fleet_airdrop_y = NO_HEX;

namespace {

// A drop ends the unit's movement for the turn.
constexpr int DROPPED_MOVEMENT = 4;
// A unit dropped on a fleet's hex has come by air, out of the supply net.
constexpr std::uint8_t SUPPLY_DROPPED_ON_FLEET = 8;
// Airborne units may drop from hexes with any of these terrain flags, as well as from any hex with
// an air base.
constexpr std::uint32_t BASE_FLAGS = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;

bool is_airborne(const stack_rec* u) {
  return u && u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_AIRBORNE;
}

// A controller code outside the nation table counts as not of the phasing side.
bool of_phasing_side(const stack_rec* u) {
  return u->controller < NATION_COUNT && nation_table[u->controller].setup_order == phasing_side;
}

const char* wrong_side_text() {
  return phasing_side == SIDE_ALLIES ? "You may Select only an Allied unit" : "You may Select only an Axis unit";
}

// The side moving (the minor ally in its sub-turn) may pick the unit.
bool side_refused(const stack_rec* u) {
  if (int minor = combat_subturn_minor()) {
    if (u->nationality == minor) return false;
    char text[MESSAGE_LINE_BYTES];
    std::snprintf(text, sizeof text, "You can only move %s units!", nation_names[minor]);
    show_refusal_line(text);
    return true;
  }
  if (of_phasing_side(u)) return false;
  show_refusal_line(wrong_side_text());
  return true;
}

// The first reason the unit at (x, y) may not be picked to drop, or null.
const char* pick_refusal(const stack_rec* u, int x, int y) {
  // The checks run in a fixed order, and only the first reason that applies is shown.
  if (u->airborne_mark == 1) return "Airborne unit did not start this turn in a city/airbase, it is ineligible to drop";
  if (!airborne_base_hex(x, y)) return "This airborne unit is not in a city/airbase, so is ineligible to Airdrop";
  if (u->movement_used != 0) return "Airborne unit cannot drop after it has moved.";
  if (u->used) return "This unit has already performed a mission.";
  if (u->supply == SUPPLY_OUT) return "This airborne unit is out of supply, so is ineligdable to airdrop.";
  if (enemy_armor_zoc(x, y)) return "This airborne unit is in an enemy ZOC, so is ineligible to Airdrop";
  return nullptr;
}

// The first reason the hex cannot take a drop, or null.
const char* drop_hex_refusal(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if (hex_landform(h) == LAND_OCEAN) return "Choose a land hex to drop airborne in";
  if (h.owner_word & HEX_ATTACKED) return "This hex has already been attacked";
  return nullptr;
}

// The unit lands: on enemy troops it must attack them; an empty enemy hex is
// cleared of what cannot stay and taken.
void drop_unit(stack_rec* u, int from_x, int from_y, int x, int y, bool may_displace) {
  const int ctrl = u->controller;
  u->movement_used = DROPPED_MOVEMENT;
  u->outline = 0;
  // When enemy ground units stand there, the unit is marked MISSION_AIRDROP and stays to attack
  // them. Otherwise, in a hex that is not friendly, units of a controller at war both ways are
  // displaced when this is allowed, and control passes to the unit's side.
  if (hex_has_enemy_ground(ctrl, x, y)) {
    u->mission = MISSION_AIRDROP;
  } else if (!hex_friendly_to_nation(ctrl, x, y)) {
    if (may_displace && hex_at(x, y).units && at_war_both_ways(hex_controller(hex_at(x, y)), ctrl))
      displace_units_from_hex(x, y);
    take_hex_control(ctrl, x, y, movement_work());
  }
  move_unit_to_hex(u, from_x, from_y, x, y);
  redraw_hex(from_x, from_y);
  redraw_hex(x, y);
  // Clearing mission_unit makes the next click pick a new unit.
  if (combat_rec* c = combat_record()) c->mission_unit = nullptr;
}

void let_go(combat_rec& c) {
  if (c.mission_unit) {
    c.mission_unit->outline = 0;
    if (hex_in_grid(c.target_x, c.target_y)) redraw_hex(c.target_x, c.target_y);
  }
  c.mission_unit = nullptr;
  c.target_x = c.target_y = NO_HEX;
}

void drop_on_fleet(stack_rec* u, int x, int y) {
  // Displacement is allowed only when no friendly unit of the dropping nation already stands on
  // the fleet hex. The step finishes after this one drop.
  u->supply = SUPPLY_DROPPED_ON_FLEET;
  drop_unit(u, x, y, fleet_airdrop_x, fleet_airdrop_y, !hex_has_friendly_unit(u->nationality, fleet_airdrop_x, fleet_airdrop_y));
  finish_airdrop_step();
}

void pick_airborne_unit(combat_rec& c, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!is_airborne(top)) {
    show_error_line("Choose an airborne unit to drop");
    return;
  }
  if (side_refused(top)) return;
  // In the fleet step, the full check against the fleet hex runs first, and that check shows its
  // own refusal.
  if (current_sub_mode == SUB_COMBAT_FLEET_AIRDROP && !airdrop_eligible(x, y, fleet_airdrop_x, fleet_airdrop_y)) {
    set_message_line("This unit cannot drop on 9-factor's hex.");
    return;
  }
  if (const char* refusal = pick_refusal(top, x, y)) {
    show_error_line(refusal);
    return;
  }
  c.mission_unit = top;
  top->outline = 1;
  c.target_x = x;
  c.target_y = y;
  redraw_hex(x, y);
  if (current_sub_mode == SUB_COMBAT_FLEET_AIRDROP) drop_on_fleet(top, x, y);
}

void choose_drop_hex(combat_rec& c, int x, int y) {
  stack_rec* u = c.mission_unit;
  // A click on the picked unit, while it is still on top of its hex, lets it go.
  if (hex_at(x, y).units == u) {
    let_go(c);
    return;
  }
  const char* refusal = drop_hex_refusal(x, y);
  // Distance is checked between the drop hex and the hex the unit was picked from.
  if (!refusal && !path_within_six(u->controller, u->nationality, x, y, c.target_x, c.target_y))
    refusal = "Choose a hex within 6 hexes of the unit eligible!!";
  if (!refusal && !nation_offensive_on_front(u->controller, static_cast<int>(hex_land_fronts(hex_at(x, y)))))
    refusal = "Front must be set to offensive";
  if (refusal) {
    show_error_line(refusal);
    return;
  }
  drop_unit(u, c.target_x, c.target_y, x, y, true);
  // mission_unit is already cleared by drop_unit, so the step goes on to the next drop.
  c.target_x = c.target_y = NO_HEX;
}

void start_drop_step(const char* prompt) {
  set_message_line(prompt);
  // The combat record is created if missing, before any old pick is let go.
  if (!combat_record()) alloc_combat_record();
  let_go(*combat_record());
  reset_combat_target();
}

}  // namespace

void airdrop_click(int x, int y) {
  combat_rec* c = combat_record();
  if (!c || !hex_in_grid(x, y)) return;
  if (c->mission_unit)
    choose_drop_hex(*c, x, y);
  else
    pick_airborne_unit(*c, x, y);
}

void start_normal_airdrop() {
  set_mode(MODE_COMBAT, SUB_COMBAT_AIRDROP);
  redraw_sea_transported_units();
  // In a minor's combat sub-turn the normal drop is skipped, and finishing the step starts combat
  // resolution at once.
  if (combat_subturn_minor()) {
    finish_airdrop_step();
    return;
  }
  start_drop_step("Select an airborne unit to use for normal Airdrop, then Select its drop hex");
}

void start_exploitation_airdrop() {
  set_mode(MODE_COMBAT, SUB_COMBAT_EXPLOIT_AIRDROP);
  start_drop_step("Select airborne unit to use for Exploitation Airdrop, then Select its drop hex");
}

void finish_airdrop_step() {
  if (combat_rec* c = combat_record()) let_go(*c);
  // Each drop step leads to the next phase: the fleet step goes back to offensive missions with
  // the naval click replayed, the normal drop goes to combat resolution, and the exploitation drop
  // goes to exploitation combat.
  switch (current_sub_mode) {
    case SUB_COMBAT_FLEET_AIRDROP:
      set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
      naval_mission_click(fleet_airdrop_x, fleet_airdrop_y);
      break;
    case SUB_COMBAT_AIRDROP: start_combat_resolution(); break;
    case SUB_COMBAT_EXPLOIT_AIRDROP: start_exploitation_combat(); break;
    default: break;
  }
}

bool airdrop_eligible(int x, int y, int tx, int ty) {
  if (!hex_in_grid(x, y) || !hex_in_grid(tx, ty)) return false;
  const stack_rec* u = hex_at(x, y).units;
  const char* refusal = nullptr;
  if (!is_airborne(u)) {
    show_error_line("Choose an airborne unit to drop");
    return false;
  }
  // These are the same unit checks as pick_refusal plus the side and the target hex, in a slightly
  // different order and wording.
  if (u->used)
    refusal = "This unit has already performed a mission.";
  else if (!of_phasing_side(u))
    refusal = wrong_side_text();
  else if (u->airborne_mark == 1)
    refusal = "Airborne unit did not start this turn in a city/airbase, it is ineligible to drop";
  else if (!airborne_base_hex(x, y))
    refusal = "This airborne unit is not in a city/airbase, so is ineligible to Airdrop";
  else if (u->movement_used != 0)
    refusal = "This airborne unit has moved, so is ineligible to Airdrop";
  else if (u->supply == SUPPLY_OUT)
    refusal = "This airborne unit is out of supply, so is ineligdable to airdrop.";
  else if (enemy_armor_zoc(x, y))
    refusal = "You may not choose an airborne unit in an Enemy ZOC.";
  else
    refusal = drop_hex_refusal(tx, ty);
  if (refusal) {
    show_error_line(refusal);
    return false;
  }
  // A target beyond six hexes fails here without any message.
  return path_within_six(u->controller, u->nationality, tx, ty, x, y);
}

void land_transports_and_invaders() {
  land_sea_transports(MISSION_SEA_TRANSPORT);
  const movement_work_rec* work = movement_work();
  if (!work) return;
  for (const naval_path_rec* p = work->path_list; p; p = p->next) {
    // Only invasion paths whose point count lies within the path array are read, and their last
    // point is the landing hex.
    if (p->mission != MISSION_INVASION || p->point_count < 1 || p->point_count > NAVAL_PATH_POINTS) continue;
    const naval_point& end = p->points[p->point_count - 1];
    land_invaders(end.x, end.y);
  }
}

void invaders_take_control(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  hex_rec& h = hex_at(x, y);
  const int holder = hex_controller(h);
  // The first invader or dropped unit at war both ways with the holder takes the hex. There is
  // only one taker per call.
  for (const stack_rec* u = h.units; u; u = u->next) {
    if (u->mission != MISSION_INVADER && u->mission != MISSION_AIRDROP) continue;
    if (!at_war_both_ways(u->controller, holder)) continue;
    const int taker = u->controller;
    take_hex_control(taker, x, y, movement_work());
    set_hex_controller(h, taker);
    return;
  }
}

bool airborne_base_hex(int x, int y) {
  return (hex_at(x, y).terrain_word & BASE_FLAGS) || hex_has_air_base(x, y, 0);
}

// Scans every unit on every hex of the map, and stops at the first airborne unit of the side.
bool side_has_airborne_on_map(int side) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (is_airborne(u) && nation_side(u->controller) == side) return true;
  return false;
}
