/*
 * Defines the game's shared globals with their starting values, and two helpers that read the side
 * globals: side_is_computer tests a side's bit of computer_control, and non_phasing_side flips
 * phasing_side.
 */
#include "model/state/game_state.h"

std::int32_t current_mode = 0;
std::int32_t current_sub_mode = 0;
std::int32_t pushed_mode = 0;
std::int32_t pushed_sub_mode = 0;

std::int32_t turn_number = 0;
std::int32_t last_turn = 0;
// Starts at 1939, so grading done before a scenario is chosen uses the 1939 thresholds.
std::int32_t scenario = SCENARIO_1939;
std::int32_t phasing_side = 0;
// A player turn whose phasing_side differs from first_side is the second of its turn, the one in
// which game_end_reached ends the game.
std::int32_t first_side = 0;
std::int32_t last_phasing_side = 0;
std::int32_t computer_control = 0;
std::int32_t allied_computer_mode = 0;
std::int32_t axis_computer_mode = 0;
std::int32_t preset_setup_sides = 0;
std::int32_t allied_plan = 0;
std::int32_t axis_plan = 0;

std::int32_t russian_winter = 0;
std::int32_t vichy_state = VICHY_UNDECIDED;
std::uint8_t vichy_age = 0;
std::int32_t ussr_may_dow_germany = 0;
std::int32_t suez_state = 1;
std::int32_t britain_loss_flags = 0;
std::int32_t minor_conqueror[NATION_COUNT] = {};
std::int32_t minor_recapture_state[NATION_COUNT] = {};
std::int32_t ussr_city_brps_1 = 15;
std::int32_t ussr_city_brps_2 = 15;
std::int32_t persian_route_nation = 0;
std::int32_t ussr_lend_lease = 0;
std::int32_t frozen_lend_lease = 0;
std::int32_t murmansk_asw = 0;
std::int32_t murmansk_subs = 0;
std::int32_t sw_submarines = 0;
std::int32_t sw_asw = 0;
std::int32_t sw_sac = 0;
std::int32_t sw_interceptors = 0;
std::int32_t sw_brp_losses[6] = {};
std::int32_t sw_buy_subs = 0;
std::int32_t sw_buy_asw = 0;
std::int32_t sw_buy_sac = 0;
std::int32_t sw_buy_interceptors = 0;
std::int32_t sw_buy_limit = 0;
std::uint8_t sw_buy_nation = 0;
std::int32_t interceptor_air_due = 0;
std::int32_t interceptor_air_held = 0;
std::uint8_t ussr_surrender_offered = 0;
std::int32_t sr_left[MAJOR_COUNT] = {};
std::int32_t fleet_builds_free[MAJOR_COUNT] = {};
// Victory grading reads this two ways: exactly 1 lowers the Allied objective count for 1939
// grading, and any nonzero value adds a turn in the campaign.
std::int32_t free_siberian_transfer = 0;
// Set to 1 by note_axis_objectives and never cleared there; campaign grading gives the Axis 1 for
// it when fewer than two Allied majors are conquered.
std::int32_t axis_objective_mark = 0;
std::uint8_t breakthrough_made = 0;
std::uint8_t attrition_fronts_chosen = 0;
std::uint8_t attrition_all_chosen = 0;
std::uint8_t attack_across_water = 0;
std::uint8_t attack_hex_occupied = 0;
std::uint8_t single_supply_search = 0;
std::uint8_t supply_route_limited = 0;
std::uint8_t supply_source_flags = 0xff;
std::uint8_t supply_source_checked = 0;
std::int32_t africa_supply_left = 0;
std::int32_t africa_supply_left_second = 0;
std::int32_t pick_x = 0;
std::int32_t pick_y = 0;

std::int32_t flag_bar_x = 0;
std::int32_t unit_list_rows = 0;
std::int32_t selected_hex_x = 0;
std::int32_t selected_hex_y = 0;
std::int32_t view_column = 0;
std::int32_t view_row = 0;
std::uint8_t map_style = 0;
std::int32_t calendar_turn = 0;
std::int32_t phase_caption_mode = 0;
std::int32_t phase_caption_sub_mode = 0;
std::uint8_t banner_nation = 0;
std::uint8_t banner_frame = 0;
std::int32_t panel_buttons_made = 1;
std::int32_t hex_panel_types[35][3] = {};

std::uint8_t ai_dispatch_pending = 0;
std::int32_t replaying_input = 0;
std::int32_t tick_count = 0;
std::int32_t last_idle_tick = 0;
std::int32_t game_just_loaded = 0;
std::int32_t sevastopol_fortress = 1;
std::int32_t debug_mode = 0;
std::int32_t start_video_mode = 0;

char nation_names[NATION_COUNT][NATION_NAME_BYTES] = {};
char nation_adjectives[NATION_COUNT][NATION_ADJECTIVE_BYTES] = {};

bool side_is_computer(int side) {
  // Example: computer_control 2 gives true for side 2, since (2 >> 1) & 1 is 1, and false for side
  // 1; side 0 fails the range check instead of shifting by -1.
  return side >= SIDE_ALLIES && side <= SIDE_AXIS && ((computer_control >> (side - 1)) & 1);
}

// Any phasing_side other than the Allies, 0 included, yields the Allies.
int non_phasing_side() { return phasing_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES; }
