// The codes every part of the game shares: modes and sub-modes of the mode
// machine, sides, nations, unit kinds and categories, landforms, fronts,
// front options, alignments, statuses, relations and unit marks.
#pragma once

#include <cstdint>

// Modes (current_mode) and their sub-modes (current_sub_mode; 0 = none).
enum : std::int32_t {
  MODE_SETUP = 1,
  MODE_SW_LOSSES = 2,
  MODE_TURN_START = 3,
  MODE_DIPLOMACY = 4,
  MODE_ALLY_ORDER = 5,
  MODE_MOVEMENT = 6,
  MODE_COMBAT = 7,
  MODE_CONSTRUCTION = 8,
  MODE_SR = 9,
  MODE_YEAR_START = 10,
  MODE_SUPPLY = 11,
  MODE_UNIT_DIALOG = 12,
  MODE_GAME_OVER = 99,
  MODE_ELIMINATE = 101,
  MODE_URALS_HEX = 102,
  MODE_ITALIAN_FLEET_PORT = 103,
  MODE_PLACE_SEIZED_FLEET = 104,
  MODE_SUEZ_FLEET = 105,
  MODE_FORCED_REBASE = 199,
  MODE_PLACE_BOX_FLEETS = 246,
  MODE_PLACE_BOX_AIR = 247,
  MODE_SILENT = 12345,
};

enum : std::int32_t {
  SUB_NONE = 0,

  SUB_DIPLOMACY_DECLARE_WAR = 1,
  SUB_DIPLOMACY_ALLY_SETUP = 2,
  SUB_DIPLOMACY_FRONT_OPTIONS = 3,
  SUB_DIPLOMACY_UNIT_DESTRUCTION = 4,

  SUB_ALLY_ORDER = 1,

  SUB_MOVE_NAVAL = 1,
  SUB_MOVE_INTERCEPT = 2,
  SUB_MOVE_GROUND_AIR = 4,
  SUB_MOVE_FLEET_SUPPLY = 5,
  SUB_MOVE_AFRICA_SUPPLY_FIRST = 6,
  SUB_MOVE_AFRICA_SUPPLY_SECOND = 7,
  SUB_MOVE_MURMANSK = 8,

  SUB_COMBAT_MISSIONS = 1,
  SUB_COMBAT_FLEET_AIRDROP = 2,
  SUB_COMBAT_TRANSPORT_MOVE = 3,
  SUB_COMBAT_DEFENDER_DAS = 4,
  SUB_COMBAT_COUNTER_INTERCEPT = 5,
  SUB_COMBAT_RESOLVE_MISSIONS = 6,
  SUB_COMBAT_RESOLVE_INTERCEPTS = 7,
  SUB_COMBAT_TRANSPORT_LOAD = 8,
  SUB_COMBAT_AIRDROP = 9,
  SUB_COMBAT_ATTACK = 10,
  SUB_COMBAT_EXPLOIT_MOVE = 11,
  SUB_COMBAT_EXPLOIT_MISSIONS = 12,
  SUB_COMBAT_EXPLOIT_DAS = 13,
  SUB_COMBAT_EXPLOIT_COUNTER = 14,
  SUB_COMBAT_EXPLOIT_RESOLVE_MISSIONS = 15,
  SUB_COMBAT_EXPLOIT_RESOLVE_INTERCEPTS = 16,
  SUB_COMBAT_EXPLOIT_AIRDROP = 17,
  SUB_COMBAT_EXPLOIT_ATTACK = 18,
  SUB_COMBAT_ATTRITION = 19,
  SUB_COMBAT_ATTRITION_LATE = 20,
  SUB_COMBAT_INTERCEPT = 21,

  SUB_BUILD_UNITS = 1,
  SUB_BUILD_GRANTS = 2,

  SUB_SR_REDEPLOY = 1,
  SUB_SR_RESUMED = 2,

  SUB_YEAR_SW_ALLOCATION = 1,

  SUB_SUPPLY_FLEETS = 1,

  SUB_DIALOG_BREAK_UP_AIR = 1,
  SUB_DIALOG_COMBINE_AIR = 2,
  SUB_DIALOG_PLACE_AIRBASE = 3,
  SUB_DIALOG_COMBINE_NAVAL = 4,
  SUB_DIALOG_REMOVE_BRIDGEHEAD = 5,
};

// Sides.
enum : std::int32_t { SIDE_NONE = 0, SIDE_ALLIES = 1, SIDE_AXIS = 2 };

// Nations 0..42 (the names shown come from "names.txt"); 7..38 are minor
// countries whose numbering is data apart from those named here.
enum : std::int32_t {
  NATION_FRANCE = 1,
  NATION_BRITAIN = 2,
  NATION_USA = 3,
  NATION_USSR = 4,
  NATION_GERMANY = 5,
  NATION_ITALY = 6,
  NATION_POLAND = 15,
  NATION_EAST_EUROPE = 39,
  NATION_VICHY = 40,
  NATION_FREE_FRENCH = 41,
  NATION_NOBODY = 42,
};
constexpr int NATION_COUNT = 43;  // per-nation arrays, entry 0 empty
constexpr int MAJOR_COUNT = 7;    // per-major arrays, entries 0..6
constexpr int FIRST_MAJOR = 1;
constexpr int LAST_MAJOR = 6;

// Unit kinds (stack_rec::kind).
enum : std::uint8_t {
  KIND_GROUND = 1,
  KIND_NAVAL = 2,
  KIND_AIR = 3,
  KIND_AIR_BASE = 4,
  KIND_BRIDGEHEAD = 5,
  KIND_BUILDER = 6,
};

// Counter slots 0..16 index a nation's catalogue class; 17 is an air base.
constexpr int POOL_SLOT_COUNT = 17;
constexpr std::uint8_t SLOT_AIR_BASE = 17;

// Ground categories (counter_type_rec::category).
enum : std::int16_t {
  CATEGORY_INFANTRY = 1,
  CATEGORY_ARMOR = 2,
  CATEGORY_REPLACEMENT = 3,
  CATEGORY_AIRBORNE = 4,
};

// Landforms (terrain word bits 28-31).
enum : std::uint32_t {
  LAND_IMPASSABLE = 0,
  LAND_CLEAR = 1,
  LAND_MOUNTAIN = 2,
  LAND_ISLAND = 3,
  LAND_BEACH = 4,
  LAND_SWAMP = 5,
  LAND_FORTRESS = 6,
  LAND_ISLAND_FORT = 7,
  LAND_QUATTERA = 8,
  LAND_OCEAN = 9,
};

// Fronts: bit values of the land-front and water-front nibbles of a hex.
enum : std::uint32_t { FRONT_WEST = 1, FRONT_EAST = 2, FRONT_MED = 4 };
// With FRONT_EAST in the water-front nibble: the Black Sea (else the Baltic).
constexpr std::uint32_t WATER_BLACK_SEA_MARK = 8;

// Front options (nation_rec option bytes).
enum : std::uint8_t { OPTION_OFFENSIVE = 1, OPTION_PASS = 2, OPTION_ATTRITION = 3 };
// The BRPs an Offensive option costs.
constexpr int OFFENSIVE_COST = 15;

// Alignment (nation_rec::setup_order).
enum : std::uint8_t {
  ORDER_NEUTRAL = 0,
  ORDER_ALLIED_MAJOR = 1,
  ORDER_AXIS_MAJOR = 2,
  ORDER_CONQUERED_IN_AXIS_TURN = 3,
  ORDER_CONQUERED_IN_ALLIED_TURN = 4,
  ORDER_ALLIED_MINOR = 5,
  ORDER_ALLIED_MINOR_NEW = 6,
  ORDER_AXIS_MINOR = 7,
  ORDER_AXIS_MINOR_NEW = 8,
};

// Nation status (nation_rec::status).
enum : std::uint8_t {
  STATUS_NONE = 0,
  STATUS_CAPITAL_LOST = 1,
  STATUS_CONQUERED = 2,
  STATUS_INTERVENED = 3,
  STATUS_MINOR_ALLY = 4,
  STATUS_OCCUPIED = 5,
};

// Relation byte: low nibble a state, high bits flags.
enum : std::uint8_t {
  REL_AT_WAR = 1,
  REL_ALLIED = 2,
  REL_STATE_MASK = 0x0f,
  REL_DECLARED = 0x10,
  REL_BY_ALLIANCE = 0x20,
};

// Computer modes (allied_computer_mode, axis_computer_mode).
enum : std::int32_t { COMPUTER_MODE_HUMAN = 0, COMPUTER_MODE_LOW = 1, COMPUTER_MODE_HIGH = 3 };

// Vichy France (vichy_state).
enum : std::int32_t {
  VICHY_UNDECIDED = 0,
  VICHY_DEACTIVATED = 1,
  VICHY_ACTIVATED = 2,
  VICHY_BEING_CREATED = 77,
  VICHY_AT_WAR = 999,
};

// Mission word of a unit (stack_rec::mission); in combat an attack number.
enum : std::int16_t {
  MISSION_NONE = 0,
  MISSION_COUNTER_AIR = 1,
  MISSION_GROUND_SUPPORT = 2,
  MISSION_FLEET_IN_PORT = 3,
  MISSION_SEA_TRANSPORT = 4,
  MISSION_INVASION = 5,
  MISSION_AIRDROP = 243,
  MISSION_INVADER = 244,
  MISSION_TRANSPORTED = 245,
};

// Used byte of a unit besides 1 (used this turn). An air unit that flew in
// the offensive missions step carries 2 (in exploitation's 3): while that
// step lasts it can still be called back.
enum : std::uint8_t {
  USE_NONE = 0,
  USE_USED = 1,
  USE_OFFENSIVE_MISSION = 2,
  USE_EXPLOIT_MISSION = 3,
  USE_ESCORTING = 10,
  USE_BUILT_THIS_TURN = 111
};

// Marks kept in other unit fields.
constexpr std::uint8_t ORIGIN_NONE = 200;            // origin x/y: no origin
constexpr std::uint8_t ORIGIN_BUILT_THIS_STEP = 244;  // origin x
constexpr std::uint8_t ORIGIN_COMBINED = 200;         // origin y
constexpr std::uint8_t DISPLACED_FLEET_MARK = '<';    // origin y
constexpr std::uint8_t DISPLACED_AIR_MARK = '=';      // origin y
constexpr std::int16_t AIR_UNPAIRED = 63;             // movement-used word
constexpr std::uint8_t INTERCEPT_COMMITTED = 14;      // step state of fleets
constexpr std::uint8_t INTERCEPT_TRIED = 15;          // step state of fleets
constexpr std::uint8_t EXPLOIT_PINNED = 62;           // step state of armour

// Supply state of a unit.
enum : std::uint8_t {
  SUPPLY_IN = 0,
  SUPPLY_OUT = 1,
  SUPPLY_AFRICA = 2,
  SUPPLY_AFRICA_SECOND = 3,
  SUPPLY_BREAKTHROUGH = 8,  // armour that broke through; counts down to in supply
};

// Scenarios (scenario).
enum : std::int32_t { SCENARIO_1939 = 1, SCENARIO_1942 = 2, SCENARIO_1944 = 3, SCENARIO_CAMPAIGN = 4 };

// A hex field of a work record that names no hex.
constexpr std::int32_t NO_HEX = 255;
