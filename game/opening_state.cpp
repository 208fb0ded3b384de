// The opening state every scenario applies in code after its file is read.
#include "game/opening_state.h"

#include "model/files/scenario.h"
#include "model/map/map_view_calls.h"
#include "model/rules/mode_machine.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/unit_control.h"
#include "operations/ground/fortress_groups.h"
#include "strategy/diplomacy/minor_allies.h"
#include "strategy/grants/grant_records.h"

namespace {

// Marks a nation conquered and held by its occupier; order 0 keeps its
// alignment.
void conquered(int nation, int occupier, int order) {
  // The occupier is stored in 8 bits.
  nation_rec& n = nation_table[nation];
  n.status = STATUS_CONQUERED;
  n.occupier = static_cast<std::uint8_t>(occupier);
  if (order) n.setup_order = static_cast<std::uint8_t>(order);
}

// The braced list binds to an array reference, so N is deduced; for example, {35, 29} gives N = 2.
template <std::size_t N>
void conquered_all(const int (&nations)[N], int occupier, int order) {
  for (int nation : nations) conquered(nation, occupier, order);
}

// Each pair goes to make_allies in the order written.
void allies(std::initializer_list<std::pair<int, int>> pairs) {
  for (auto [a, b] : pairs) make_allies(a, b);
}

// toggle_flag flips the bit, while set_flag only sets it. common_opening toggles the capital bit
// at (12,17) and opening_1942 then sets it, so 1942 always ends with the bit set. The 1939 and
// 1944 openings keep the toggled value.
void toggle_flag(int x, int y, std::uint32_t flag) { hex_at(x, y).terrain_word ^= flag; }
void set_flag(int x, int y, std::uint32_t flag) { hex_at(x, y).terrain_word |= flag; }

// The minor allies of the later scenarios and their majors.
constexpr std::pair<int, int> later_minor_allies[] = {{16, 5}, {10, 5}, {8, 5}, {12, 5}, {NATION_FREE_FRENCH, 2}};

void common_opening() {
  // Both hexside lines are emptied before a scenario loads its own from file.
  for (hexside_line_entry& entry : front_line) entry = {};
  for (hexside_line_entry& entry : pact_line) entry = {};
  reset_grant_records(1);
  nation_table[NATION_EAST_EUROPE].occupied = 1;
  nation_table[26].occupied = 1;
  // Nations 1 through NATION_FREE_FRENCH are set at war with NATION_NOBODY in both nations'
  // relation tables.
  for (int nation = 1; nation <= NATION_FREE_FRENCH; ++nation) {
    nation_table[nation].relation[NATION_NOBODY] |= REL_AT_WAR;
    nation_table[NATION_NOBODY].relation[nation] |= REL_AT_WAR;
  }
  toggle_flag(12, 17, HEX_CAPITAL);
  set_flag(19, 24, HEX_CITY);
  set_flag(0, 2, HEX_PORT);
}

void opening_1939() {
  conquered_all({33, 38, 37, 28}, NATION_FRANCE, ORDER_CONQUERED_IN_AXIS_TURN);
  conquered_all({35, 29}, NATION_ITALY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered_all({30, 31, 32, 34}, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  nation_table[29].occupied = 1;
  load_hexside_lines("nsppline.bin");
  allies({{2, 1}, {2, 15}});
  // Germany has declared war on Poland. Poland is intervened, held by Britain, with the Allied
  // major's set-up order.
  nation_table[NATION_GERMANY].relation[NATION_POLAND] |= REL_DECLARED;
  nation_rec& poland = nation_table[NATION_POLAND];
  poland.setup_order = ORDER_ALLIED_MAJOR;
  poland.status = STATUS_INTERVENED;
  poland.occupier = NATION_BRITAIN;
  clear_fortress_group_b();
}

void opening_1942() {
  ussr_may_dow_germany = 1;
  load_hexside_lines("1942line.bin");
  load_hexside_lines("nsppline.bin");
  special_area_to_east_europe();
  map_view.redraw_map_window();
  set_flag(12, 17, HEX_CAPITAL);
  allies({{5, 16}, {2, 3}, {2, 4}});
  conquered_all({29, 35}, NATION_ITALY, ORDER_CONQUERED_IN_ALLIED_TURN);
  allies({{5, 6}});
  conquered_all({30, 31, 32, 34}, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  conquered_all({28, 38, 37}, NATION_VICHY, 0);
  conquered(NATION_EAST_EUROPE, NATION_GERMANY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered_all({15, 13, 14, 7, 21, 20, 9, 11, 1}, NATION_GERMANY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered(33, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  allies({{5, 16}, {5, 10}, {5, 8}, {5, 12}, {2, 41}});
  load_control_bitmap(NATION_GERMANY, "germ42.con");
  load_control_bitmap(NATION_BRITAIN, "brit42.con");
  load_control_bitmap(NATION_ITALY, "italy42.con");
  load_control_bitmap(NATION_USSR, "ussr42.con");
  load_control_bitmap(NATION_VICHY, "vichy42.con");
  vichy_territory_to_vichy();
  nation_table[NATION_VICHY].setup_order = ORDER_NEUTRAL;
  // The minor allies are activated and Germany's limit set in silent mode, and the caller's mode
  // is restored afterwards.
  int saved_mode = current_mode;
  set_mode(MODE_SILENT, 0);
  for (auto [minor, major] : later_minor_allies) activate_minor_ally(minor, major);
  // Germany's spending limit is half its BRPs in integer division, so 151 gives 75.
  nation_table[NATION_GERMANY].spending_limit = static_cast<std::int16_t>(nation_table[NATION_GERMANY].brps / 2);
  set_mode(saved_mode, 0);
  vichy_age = 3;
  sw_submarines = 6;
  clear_fortress_group_a();
  clear_fortress_group_b();
}

void opening_1944() {
  ussr_may_dow_germany = 1;
  special_area_to_east_europe();
  vichy_state = VICHY_DEACTIVATED;
  load_hexside_lines("1944line.bin");
  load_hexside_lines("nsppline.bin");
  map_view.redraw_map_window();
  allies({{2, 3}, {2, 4}});
  conquered(NATION_FRANCE, NATION_GERMANY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered_all({30, 31, 32, 34}, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  conquered(NATION_VICHY, 0, 0);
  conquered(NATION_ITALY, NATION_GERMANY, ORDER_CONQUERED_IN_AXIS_TURN);
  conquered_all({15, 13, 14, 7, 39, 21, 20, 9, 11}, NATION_GERMANY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered_all({33, 29, 38, 37}, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  conquered(35, NATION_GERMANY, ORDER_CONQUERED_IN_ALLIED_TURN);
  conquered(28, NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  allies({{5, 16}, {5, 10}, {5, 8}, {5, 12}, {2, 41}});
  load_control_bitmap(NATION_GERMANY, "germ44.con");
  load_control_bitmap(NATION_BRITAIN, "brit44.con");
  load_control_bitmap(NATION_USSR, "ussr44.con");
  // Here each minor's status, occupier and activating major are written directly and its units
  // handed to the major, without calling activate_minor_ally.
  for (auto [minor, major] : later_minor_allies) {
    nation_rec& m = nation_table[minor];
    m.status = STATUS_MINOR_ALLY;
    m.occupier = m.activating_major = static_cast<std::uint8_t>(major);
    set_units_controller(minor, major);
  }
  // Germany gains 45 BRPs on top of the scenario file's figure.
  nation_table[NATION_GERMANY].brps = static_cast<std::int16_t>(nation_table[NATION_GERMANY].brps + 45);
  sw_asw = 4;
  sw_sac = 5;
  clear_fortress_group_a();
  fortify_group_b();
}

}  // namespace

// common_opening always runs first. Any scenario other than 1942 and 1944, the campaign included,
// gets the 1939 opening.
void apply_opening_state() {
  common_opening();
  switch (scenario) {
    case SCENARIO_1942: opening_1942(); break;
    case SCENARIO_1944: opening_1944(); break;
    default: opening_1939(); break;
  }
}
