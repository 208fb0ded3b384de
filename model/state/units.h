// Unit counters and the counter catalogue.
//
// Every stack_rec is in exactly one singly linked list at any time: a hex's
// unit list (top unit first), one of a nation's force-pool lists or its
// air-base list, a build-set list of a major, a bridgehead pool, the builder
// free list, or held by a fleet_build_rec. The catalogue owns the counter
// types and pictures; a unit owns its control log and its order chain.
#pragma once

#include <cstdint>

#include "platform/byte_io.h"

struct ai_order_rec;

constexpr int PICTURE_BYTES = 450;  // a 30 x 30 counter picture, two pixels a byte
constexpr int CATALOGUE_CLASSES = 8;
constexpr int UNIT_FILE_SIZE = 42;
constexpr int CONTROL_LOG_ENTRIES = 6;

// One counter type: ground and air types carry factors, movement allowance
// and category; naval types a byte of naval factors; air-base and
// bridgehead types only their picture.
struct counter_type_rec {
  std::uint8_t* picture = nullptr;
  std::int16_t factors = 0;      // ground and air
  std::int16_t movement = 0;     // ground and air: movement allowance
  std::int16_t category = 0;     // ground: CATEGORY_*
  std::uint8_t naval_factors = 0;  // naval
  std::uint8_t naval_spare = 0;    // naval: the type block's last byte
  std::uint8_t stage = 0;          // builder stage types: stage 0..3
};

// The hexes whose control a moving ground unit took, so that an aborted
// move can give control back; an entry whose previous controller is 0 is free.
struct control_log_entry {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t previous_controller = 0;
};
struct control_log_rec {
  control_log_entry entries[CONTROL_LOG_ENTRIES];
};

// One counter in play, in a pool or in a schedule.
struct stack_rec {
  std::uint8_t kind = 0;         // KIND_*
  std::uint8_t slot = 0;         // counter slot 0..16, 17 for air bases
  std::uint8_t nationality = 0;  // nation 1..42; a bridgehead: side - 1
  std::uint8_t controller = 0;   // controlling nation
  counter_type_rec* type = nullptr;
  stack_rec* next = nullptr;
  std::int32_t turn_flags = 0;     // per-turn flag word ("busy word")
  std::uint8_t supply_capacity = 0;  // fleets: naval factors left for supply runs
  std::uint8_t origin_x = 0;       // ORIGIN_NONE = none
  std::uint8_t origin_y = 0;       // ORIGIN_NONE = none; DISPLACED_* marks
  std::uint8_t used = 0;           // USE_*
  std::int16_t allied_goal = 0;    // computer player's objective numbers
  std::int16_t axis_goal = 0;
  std::int16_t movement_used = 0;  // fleets on a plotted path: task-force id
  std::int16_t mission = 0;        // MISSION_*, or an attack number in combat
  std::uint8_t outline = 0;        // 1 = drawn outlined, selected or committed
  std::uint8_t step_state = 0;     // INTERCEPT_*, EXPLOIT_PINNED, ...
  std::uint8_t airborne_mark = 0;
  std::uint8_t supply = 0;         // SUPPLY_*, or 8 and 9 as a countdown
  std::uint8_t supply_x = 0;
  std::uint8_t supply_y = 0;
  control_log_rec* control_log = nullptr;
  ai_order_rec* orders = nullptr;
};

// One catalogue entry (kind 0 = an empty entry without a type).
struct counter_template_rec {
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;         // index of the entry within its class
  std::uint8_t class_index = 0;  // class number - 1
  counter_type_rec* type = nullptr;
};

// counter_templates[c] is the array of class c + 1 (classes 1..8),
// counter_type_counts[c] its number of entries.
extern counter_template_rec* counter_templates[CATALOGUE_CLASSES];
extern int counter_type_counts[CATALOGUE_CLASSES];

// A fleet under construction (20 bytes in saved games).
struct fleet_build_rec {
  std::int32_t x = 0;
  std::int32_t y = 0;
  stack_rec* fleet = nullptr;
  std::int32_t completion_turn = 0;
  fleet_build_rec* next = nullptr;
};

constexpr int BUILDER_COUNTERS = 23;
constexpr int BUILDER_STAGES = 4;
constexpr int BRIDGEHEADS_PER_SIDE = 5;
constexpr int AIR_BASES_PER_MAJOR = 3;
constexpr int SMALL_BRIDGEHEAD_BYTES = 28;

extern counter_type_rec* builder_stage_types[BUILDER_STAGES];
extern stack_rec* builder_free_list;
extern fleet_build_rec* fleet_build_free_list;
extern fleet_build_rec* fleet_build_list;  // active records, newest first
extern stack_rec* bridgehead_pool[2];      // 0 Allied, 1 Axis
extern counter_type_rec* bridgehead_types[2];
extern std::uint8_t* bridgehead_images[2];  // the small 28-byte pictures
extern counter_type_rec* air_base_types[7];  // majors 1..6

// A new zeroed unit; fatal 12 when memory is exhausted.
stack_rec* alloc_stack();
// Gives the unit a zeroed control log; fatal 24 when memory is exhausted.
void attach_control_log(stack_rec* unit);
// A list of `count` units of entry `slot` of catalogue class `class_number`
// (1..8) for the nation, in creation order; null for a count of 0.
stack_rec* make_stack(int nation, int class_number, int slot, int count);
// Frees a unit with its control log and order chain.
void free_unit(stack_rec* unit);
// Frees every unit of a list.
void free_unit_list(stack_rec* head);
// The category of the unit's counter type (CATEGORY_* for ground units); 0
// for a unit without a type.
int unit_category(const stack_rec* unit);
// Puts the unit at the head of the list.
void push_unit(stack_rec*& list, stack_rec* unit);
// Takes the head of the list off it (null for an empty list).
stack_rec* pop_unit(stack_rec*& list);

// The pooled counters made once at start.
void create_bridgehead_counters();
void create_builder_counters();
// After the scenario is loaded and after a saved game's nations are read.
void create_air_base_counters();

// The file image of one unit (42 bytes); pointer fields are written 0 and
// come back null; the caller re-links the counter type.
void read_stack_rec(byte_reader& in, stack_rec& unit);
void write_stack_rec(byte_writer& out, const stack_rec& unit);

// List helpers: the number of units of a list, and the last unit.
int unit_list_length(const stack_rec* head);

// Whether the nation has a unit other than a bridgehead on the map.
bool has_units_on_map(int nation);

// Goals the computer player gives the units it places while it deploys;
// every unit placed at set-up takes their low 16 bits.
extern std::int32_t ai_placement_goal_allied;
extern std::int32_t ai_placement_goal_axis;
