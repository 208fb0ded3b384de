// The movement work record: the state of a player turn's movement and
// combat steps (work buffer type WORKBUF_MOVEMENT), from the start of naval
// movement to the end of combat and the fleet supply runs. A new record is
// all zero; hex fields hold NO_HEX (255) once a selection is reset.
#pragma once

#include <cstdint>

#include "model/state/attrition_option.h"
#include "model/state/codes.h"

struct naval_path_rec;
struct interception_rec;
struct combat_rec;
struct stack_rec;

constexpr int MAX_ATTRITION_OPTIONS = 7;

struct movement_work_rec {
  naval_path_rec* path_list = nullptr;      // the player turn's plotted sea moves
  naval_path_rec* current_path = nullptr;   // the path being plotted
  interception_rec* interception_list = nullptr;   // implemented interceptions
  interception_rec* design_interception = nullptr; // the one being designated
  std::int32_t minor_subturns = 0;  // 1 while the phasing side's minor allies move
  std::int32_t subturn_index = 0;   // the minor ally now moving
  std::int32_t subturn_nations[NATION_COUNT] = {};
  std::int32_t fleet_fronts_pass = 0;  // the fleet's nation passes on every sea front of its hex
  std::uint8_t fleet_sea_bits = 0;     // water fronts of the moving fleet's start hex
  std::int32_t subturn_count = 0;
  std::int32_t selected_x = 0, selected_y = 0;  // naval steps: the fleet or force picked
  // Ground and air moves: where the selected unit now stands; naval steps:
  // the destination chosen.
  std::int32_t current_x = 0, current_y = 0;
  std::int32_t fleet_mission = 0;  // naval missions; fleet supply: the fleet's capacity
  std::int32_t supply_left = 0;    // capacity left on the current fleet supply run
  std::int32_t intercept_side = 0;
  std::int32_t design_stage = 0;
  std::int32_t start_x = 0, start_y = 0;  // where the selected unit began this move
  std::int32_t intercept_x = 0, intercept_y = 0;
  std::int32_t attack_number = 0;  // breakthrough attacks, from 1 in each combat phase
  std::int32_t attrition_option_count = 0;
  attrition_option_rec attrition_options[MAX_ATTRITION_OPTIONS] = {};
  std::int32_t option_index = 0;
  std::int32_t attrition_stage = 0;
  std::int32_t attack_factors = 0;
  std::int32_t units_to_lose = 0;
  std::int32_t hexes_lost = 0;
  stack_rec* selected_unit = nullptr;      // the unit being moved
  stack_rec* intercepting_unit = nullptr;
  combat_rec* combat = nullptr;            // the attack or mission in progress
  // Naval missions: 4 sea transport, 5 invasion; combat: 1 once armour has
  // moved into a breakthrough hex under the current attack number.
  std::uint8_t mission_flags = 0;
  // Attrition: fronts chosen; naval missions: 1 once no fleet is left in the
  // embarkation port.
  std::uint8_t chosen_fronts = 0;
  // Entry n: the nation that took nation n's capital during this movement.
  std::uint8_t capital_captured_by[NATION_COUNT] = {};
};

// The record in the work buffer, or null when the buffer holds another type.
movement_work_rec* movement_work();
// True while a naval interception is being designated (the panels are up).
bool interception_being_designed();
// The record: the one in the work buffer when it is already of this type
// (kept as it stands), else a new one; fatal 39 when memory is exhausted.
movement_work_rec* alloc_movement_work();
// No unit, path or hex selected; a path still being plotted (not yet on
// the path list) is freed.
void reset_movement_selection();
// The sea paths and the combat record hung on the record are freed; the
// work buffer does it before it releases or replaces the record.
void release_movement_records(movement_work_rec& work);
