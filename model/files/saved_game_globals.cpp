// The globals block of a saved game: 84 fields, 1124 bytes, in their fixed
// order, each with the range of values play gives it. Spare bytes that nothing else uses are carried from the file loaded
// into the next save; 35 of them hold this program's own record (the state
// the fixed fields leave out and a checksum of the whole file).
#include "model/files/saved_game_globals.h"

#include <cstring>

#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

enum field_type { FIELD_BYTE, FIELD_INT, FIELD_SPARE };

constexpr std::int32_t MOST_AMOUNT = SAVED_MOST_AMOUNT;
constexpr std::int32_t LAST_NATION_NUMBER = NATION_COUNT - 1;
static_assert(LAST_NATION_NUMBER < MAP_COLUMNS, "pick_x holds a nation in the air-base step");
// A step's mode and sub-mode: every number the steps use lies within
// these; which pairs name a step is checked with the steps themselves.
constexpr std::int32_t LAST_MODE_NUMBER = MODE_SILENT;
constexpr std::int32_t LAST_SUB_MODE_NUMBER = 999;
// The flag bar is centred on x 148 whatever the number of flags (70 pixels
// each, at most one a nation), or stands at x 10 beside a declarer.
constexpr std::int32_t LEFTMOST_FLAG_BAR = 148 - NATION_COUNT * 70 / 2;
// Africa supply allowances: 18 factors a turn, less what the Allies hold
// across the sea lanes, which may leave the second allowance below 0.
constexpr std::int32_t AFRICA_SUPPLY_MOST = 18;

const char* const SIDE_FAULT = "a side number is out of range";
const char* const NATION_FAULT = "a nation number is out of range";
const char* const SW_FAULT = "a strategic-warfare value is out of range";
const char* const SCREEN_FAULT = "the screen state is out of range";
const char* const FLAG_FAULT = "a flag of play is out of range";

struct global_field {
  field_type type;
  void* value;  // FIELD_SPARE: null, the bytes are carried
  int count;    // elements, or bytes of a spare field
  // Every element lies in lo..hi in a game that play reached; `fault`
  // says what a value outside them is.
  const char* name;
  std::int32_t lo, hi;
  const char* fault;
};

global_field spare(int bytes) { return {FIELD_SPARE, nullptr, bytes, nullptr, 0, 0, nullptr}; }

std::uint8_t carried[SAVED_GLOBALS_BYTES];

// The fields in file order; map_style is a byte followed by three spare
// bytes, and computer_control appears twice.
const global_field fields[] = {
    {FIELD_INT, &first_side, 1, "first_side", SIDE_NONE, SIDE_AXIS, SIDE_FAULT},
    {FIELD_INT, &phasing_side, 1, "phasing_side", SIDE_NONE, SIDE_AXIS, SIDE_FAULT},
    {FIELD_INT, &russian_winter, 1, "russian_winter", 0, 0x83, "the Russian Winter state is out of range"},
    {FIELD_INT, &scenario, 1, "scenario", SCENARIO_1939, SCENARIO_CAMPAIGN, "its scenario is unknown"},
    {FIELD_INT, &current_mode, 1, "current_mode", 0, LAST_MODE_NUMBER, "a mode of play is unknown"},
    {FIELD_INT, &current_sub_mode, 1, "current_sub_mode", 0, LAST_SUB_MODE_NUMBER, "a step of play is unknown"},
    {FIELD_INT, &turn_number, 1, "turn_number", 0, 32, "its turn lies outside the scenario's dates"},
    spare(2),
    // Turns since Vichy France was made: three at the start of 1942, one
    // more each turn after.
    {FIELD_BYTE, &vichy_age, 1, "vichy_age", 0, 3 + 32, "the age of Vichy France is out of range"},
    {FIELD_BYTE, &breakthrough_made, 1, "breakthrough_made", 0, 1, FLAG_FAULT},
    {FIELD_BYTE, &attack_across_water, 1, "attack_across_water", 0, 1, FLAG_FAULT},
    {FIELD_INT, &last_phasing_side, 1, "last_phasing_side", SIDE_NONE, SIDE_AXIS, SIDE_FAULT},
    {FIELD_INT, &computer_control, 1, "computer_control", 0, 3, "the computer-run sides are out of range"},
    {FIELD_INT, &sw_submarines, 1, "sw_submarines", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_asw, 1, "sw_asw", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_sac, 1, "sw_sac", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_interceptors, 1, "sw_interceptors", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, sw_brp_losses, 6, "sw_brp_losses", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &interceptor_air_due, 1, "interceptor_air_due", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &interceptor_air_held, 1, "interceptor_air_held", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_buy_limit, 1, "sw_buy_limit", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_BYTE, &sw_buy_nation, 1, "sw_buy_nation", 0, LAST_NATION_NUMBER, NATION_FAULT},
    {FIELD_INT, &sw_buy_subs, 1, "sw_buy_subs", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_buy_asw, 1, "sw_buy_asw", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_buy_sac, 1, "sw_buy_sac", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &sw_buy_interceptors, 1, "sw_buy_interceptors", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &vichy_state, 1, "vichy_state", VICHY_UNDECIDED, VICHY_AT_WAR, "the state of Vichy France is unknown"},
    {FIELD_INT, sr_left, MAJOR_COUNT, "sr_left", 0, MOST_AMOUNT, "a redeployment allowance is out of range"},
    {FIELD_INT, &persian_route_nation, 1, "persian_route_nation", 0, LAST_NATION_NUMBER, NATION_FAULT},
    {FIELD_INT, &ussr_lend_lease, 1, "ussr_lend_lease", 0, MOST_AMOUNT, "a Lend-Lease amount is out of range"},
    {FIELD_INT, &frozen_lend_lease, 1, "frozen_lend_lease", 0, MOST_AMOUNT, "a Lend-Lease amount is out of range"},
    {FIELD_INT, &murmansk_asw, 1, "murmansk_asw", 0, MOST_AMOUNT, SW_FAULT},
    {FIELD_INT, &murmansk_subs, 1, "murmansk_subs", 0, MOST_AMOUNT, SW_FAULT},
    spare(4),
    {FIELD_INT, &axis_objective_mark, 1, "axis_objective_mark", 0, 1, FLAG_FAULT},
    {FIELD_INT, &last_turn, 1, "last_turn", 1, 32, "its last turn is out of range"},
    // A hex of the grid, the US Box (254) or none (255); which pairs are
    // a hex is checked with the pair.
    {FIELD_INT, &selected_hex_x, 1, "selected_hex_x", 0, 255, "the selected hex lies off the map"},
    {FIELD_INT, &selected_hex_y, 1, "selected_hex_y", 0, 255, "the selected hex lies off the map"},
    {FIELD_INT, &panel_buttons_made, 1, "panel_buttons_made", 0, 1, SCREEN_FAULT},
    spare(35),
    {FIELD_INT, &phase_caption_mode, 1, "phase_caption_mode", 0, LAST_MODE_NUMBER, "a mode of play is unknown"},
    {FIELD_INT, &phase_caption_sub_mode, 1, "phase_caption_sub_mode", 0, LAST_SUB_MODE_NUMBER,
     "a step of play is unknown"},
    {FIELD_BYTE, &banner_nation, 1, "banner_nation", 0, LAST_NATION_NUMBER, NATION_FAULT},
    // A frame of the turning flag, or 7 while it stands still.
    {FIELD_BYTE, &banner_frame, 1, "banner_frame", 0, 7, SCREEN_FAULT},
    // The turn the calendar shows, or 999 for none yet.
    {FIELD_INT, &calendar_turn, 1, "calendar_turn", 0, 999, SCREEN_FAULT},
    // Nationality, counter slot and count of each kind of unit the hex
    // panel lists: none beyond a byte.
    {FIELD_INT, hex_panel_types, 35 * 3, "hex_panel_types", 0, 255, SCREEN_FAULT},
    {FIELD_INT, &unit_list_rows, 1, "unit_list_rows", 0, 255, SCREEN_FAULT},
    {FIELD_INT, fleet_builds_free, MAJOR_COUNT, "fleet_builds_free", 0, MOST_FREE_FLEET_BUILDS,
     "a count of fleet builds is out of range"},
    {FIELD_INT, &flag_bar_x, 1, "flag_bar_x", LEFTMOST_FLAG_BAR, 148, SCREEN_FAULT},
    {FIELD_INT, &view_column, 1, "view_column", 0, MAX_VIEW_COLUMN, "the map view lies off the map"},
    {FIELD_INT, &view_row, 1, "view_row", 0, MAX_VIEW_ROW, "the map view lies off the map"},
    {FIELD_BYTE, &map_style, 1, "map_style", 0, 2, SCREEN_FAULT},
    spare(3),
    {FIELD_BYTE, &ussr_surrender_offered, 1, "ussr_surrender_offered", 0, 4, FLAG_FAULT},
    {FIELD_INT, &pushed_mode, 1, "pushed_mode", 0, LAST_MODE_NUMBER, "a mode of play is unknown"},
    {FIELD_INT, &pushed_sub_mode, 1, "pushed_sub_mode", 0, LAST_SUB_MODE_NUMBER, "a step of play is unknown"},
    // A picking step keeps the first hex picked; the air-base step keeps the
    // nation placing in pick_x instead, a number within the map's columns.
    {FIELD_INT, &pick_x, 1, "pick_x", 0, MAP_COLUMNS - 1, "a picked hex lies off the map"},
    {FIELD_INT, &pick_y, 1, "pick_y", 0, MAP_ROWS - 1, "a picked hex lies off the map"},
    spare(1),
    {FIELD_BYTE, &single_supply_search, 1, "single_supply_search", 0, 1, FLAG_FAULT},
    {FIELD_BYTE, &supply_route_limited, 1, "supply_route_limited", 0, 1, FLAG_FAULT},
    spare(4),
    {FIELD_INT, &africa_supply_left, 1, "africa_supply_left", -MOST_AMOUNT, AFRICA_SUPPLY_MOST,
     "an Africa supply allowance is out of range"},
    {FIELD_INT, &africa_supply_left_second, 1, "africa_supply_left_second", -MOST_AMOUNT, AFRICA_SUPPLY_MOST,
     "an Africa supply allowance is out of range"},
    spare(2),
    {FIELD_BYTE, &supply_source_flags, 1, "supply_source_flags", 0, 255, FLAG_FAULT},
    {FIELD_BYTE, &supply_source_checked, 1, "supply_source_checked", 0, 255, FLAG_FAULT},
    spare(1),
    {FIELD_INT, &ussr_may_dow_germany, 1, "ussr_may_dow_germany", 0, 1, FLAG_FAULT},
    // Damaged 0, repairing -1 and -2 or 4 and 3, usable 1 (both sides) or 2
    // (the Axis), blockaded 5.
    {FIELD_INT, &suez_state, 1, "suez_state", -2, 5, "the state of the Suez Canal is unknown"},
    {FIELD_INT, &britain_loss_flags, 1, "britain_loss_flags", 0, 3, FLAG_FAULT},
    {FIELD_INT, &computer_control, 1, "computer_control (second copy)", 0, 3,
     "the computer-run sides differ in their two copies"},
    {FIELD_INT, &allied_computer_mode, 1, "allied_computer_mode", 0, 3, "the computer-run sides are out of range"},
    {FIELD_INT, &axis_computer_mode, 1, "axis_computer_mode", 0, 3, "the computer-run sides are out of range"},
    {FIELD_INT, &allied_plan, 1, "allied_plan", 0, 4, "a plan of the computer is unknown"},
    {FIELD_INT, &axis_plan, 1, "axis_plan", 0, 6, "a plan of the computer is unknown"},
    {FIELD_INT, minor_recapture_state, NATION_COUNT, "minor_recapture_state", 0, 3, FLAG_FAULT},
    {FIELD_INT, minor_conqueror, NATION_COUNT, "minor_conqueror", 0, LAST_NATION_NUMBER, NATION_FAULT},
    // Leningrad's and Moscow's BRPs: 15 each until they pass once.
    {FIELD_INT, &ussr_city_brps_1, 1, "ussr_city_brps_1", 0, 15, "the BRPs of a Soviet city are out of range"},
    {FIELD_INT, &ussr_city_brps_2, 1, "ussr_city_brps_2", 0, 15, "the BRPs of a Soviet city are out of range"},
};

}  // namespace

void write_saved_globals(byte_writer& out) {
  std::size_t offset = 0;
  for (const global_field& f : fields) {
    if (f.type == FIELD_SPARE) {
      out.bytes(carried + offset, static_cast<std::size_t>(f.count));
      offset += static_cast<std::size_t>(f.count);
      continue;
    }
    for (int i = 0; i < f.count; ++i) {
      if (f.type == FIELD_BYTE) {
        out.u8(static_cast<std::uint8_t*>(f.value)[i]);
        offset += 1;
      } else {
        out.s32(static_cast<std::int32_t*>(f.value)[i]);
        offset += 4;
      }
    }
  }
}

void read_saved_globals(byte_reader& in) {
  std::size_t offset = 0;
  for (const global_field& f : fields) {
    if (f.type == FIELD_SPARE) {
      in.bytes(carried + offset, static_cast<std::size_t>(f.count));
      offset += static_cast<std::size_t>(f.count);
      continue;
    }
    for (int i = 0; i < f.count; ++i) {
      if (f.type == FIELD_BYTE) {
        static_cast<std::uint8_t*>(f.value)[i] = in.u8();
        offset += 1;
      } else {
        static_cast<std::int32_t*>(f.value)[i] = in.s32();
        offset += 4;
      }
    }
  }
}

std::size_t saved_global_offset(const void* value, int index, int copy) {
  std::size_t offset = SAVED_GLOBALS_OFFSET;
  for (const global_field& f : fields) {
    std::size_t width = f.type == FIELD_INT ? 4 : 1;
    if (f.value == value && index >= 0 && index < f.count && copy-- == 0)
      return offset + width * static_cast<std::size_t>(index);
    offset += width * static_cast<std::size_t>(f.count);
  }
  return 0;
}

std::vector<saved_global_range> saved_global_ranges() {
  std::vector<saved_global_range> ranges;
  std::size_t offset = SAVED_GLOBALS_OFFSET;
  for (const global_field& f : fields) {
    std::size_t width = f.type == FIELD_INT ? 4 : 1;
    for (int i = 0; f.type != FIELD_SPARE && i < f.count; ++i)
      ranges.push_back({f.name, f.count > 1 ? i : -1, offset + width * static_cast<std::size_t>(i),
                        f.type == FIELD_BYTE, f.lo, f.hi, f.fault});
    offset += width * static_cast<std::size_t>(f.count);
  }
  return ranges;
}

std::uint8_t* carried_global_bytes() { return carried; }

void forget_carried_globals() { std::memset(carried, 0, sizeof carried); }
