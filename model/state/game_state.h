// The state of a game: plain globals shared by every part of the game.
// All are zero at program start unless their definition gives a value.
#pragma once

#include <cstdint>

#include "model/state/codes.h"

// Mode machine.
extern std::int32_t current_mode;
extern std::int32_t current_sub_mode;
extern std::int32_t pushed_mode;
extern std::int32_t pushed_sub_mode;

// Turn and sides.
extern std::int32_t turn_number;  // season = turn mod 4, year = 1939 + turn / 4
extern std::int32_t last_turn;
extern std::int32_t scenario;      // SCENARIO_*, initially 1
extern std::int32_t phasing_side;
extern std::int32_t first_side;
extern std::int32_t last_phasing_side;
extern std::int32_t computer_control;  // bit 0 Allies, bit 1 Axis
// The computer plays the side (1 Allies, 2 Axis; false for any other value).
bool side_is_computer(int side);
// The side that is not moving.
int non_phasing_side();
extern std::int32_t allied_computer_mode;
extern std::int32_t axis_computer_mode;
extern std::int32_t preset_setup_sides;  // bit 0 Allies, bit 1 Axis set up from a preset script
extern std::int32_t allied_plan;
extern std::int32_t axis_plan;

// War state.
extern std::int32_t russian_winter;  // 0 none, 1 this turn, 2 postponed, 3 used; 0x80 severe
extern std::int32_t vichy_state;     // VICHY_*
extern std::uint8_t vichy_age;
extern std::int32_t ussr_may_dow_germany;
extern std::int32_t suez_state;  // initially 1 (usable)
extern std::int32_t britain_loss_flags;
extern std::int32_t minor_conqueror[NATION_COUNT];
extern std::int32_t minor_recapture_state[NATION_COUNT];
extern std::int32_t ussr_city_brps_1;  // initially 15
extern std::int32_t ussr_city_brps_2;  // initially 15
extern std::int32_t persian_route_nation;
extern std::int32_t ussr_lend_lease;
extern std::int32_t frozen_lend_lease;
extern std::int32_t murmansk_asw;
extern std::int32_t murmansk_subs;
extern std::int32_t sw_submarines;
extern std::int32_t sw_asw;
extern std::int32_t sw_sac;
extern std::int32_t sw_interceptors;
extern std::int32_t sw_brp_losses[6];  // majors 1..6 at index nation - 1
extern std::int32_t sw_buy_subs;
extern std::int32_t sw_buy_asw;
extern std::int32_t sw_buy_sac;
extern std::int32_t sw_buy_interceptors;
extern std::int32_t sw_buy_limit;
extern std::uint8_t sw_buy_nation;
extern std::int32_t interceptor_air_due;
extern std::int32_t interceptor_air_held;
extern std::uint8_t ussr_surrender_offered;
extern std::int32_t sr_left[MAJOR_COUNT];
extern std::int32_t fleet_builds_free[MAJOR_COUNT];
extern std::int32_t free_siberian_transfer;
extern std::int32_t axis_objective_mark;
extern std::uint8_t breakthrough_made;
// Attrition: the fronts resolved before the attacks (bit i = option i), and
// 1 when that was every front, so none is left for after them.
extern std::uint8_t attrition_fronts_chosen;
extern std::uint8_t attrition_all_chosen;
extern std::uint8_t attack_across_water;
extern std::uint8_t attack_hex_occupied;  // the attacked hex held an enemy ground unit
extern std::uint8_t single_supply_search;
extern std::uint8_t supply_route_limited;
extern std::uint8_t supply_source_flags;  // initially 0xff
extern std::uint8_t supply_source_checked;
extern std::int32_t africa_supply_left;
extern std::int32_t africa_supply_left_second;
extern std::int32_t pick_x;
extern std::int32_t pick_y;

// Screen state kept with the game.
extern std::int32_t flag_bar_x;
extern std::int32_t unit_list_rows;
extern std::int32_t selected_hex_x;  // 255 none, 254 the US Box
extern std::int32_t selected_hex_y;
extern std::int32_t view_column;  // 0..MAX_VIEW_COLUMN
extern std::int32_t view_row;     // 0..MAX_VIEW_ROW
constexpr int MAX_VIEW_COLUMN = 267;
constexpr int MAX_VIEW_ROW = 33;
extern std::uint8_t map_style;
extern std::int32_t calendar_turn;
extern std::int32_t phase_caption_mode;
extern std::int32_t phase_caption_sub_mode;
extern std::uint8_t banner_nation;
extern std::uint8_t banner_frame;
extern std::int32_t panel_buttons_made;  // initially 1
extern std::int32_t hex_panel_types[35][3];

// Running the game.
extern std::uint8_t ai_dispatch_pending;
extern std::int32_t replaying_input;
extern std::int32_t tick_count;  // 40 Hz
extern std::int32_t last_idle_tick;
extern std::int32_t game_just_loaded;
extern std::int32_t sevastopol_fortress;  // initially 1
extern std::int32_t debug_mode;           // developer switch, never set in play
extern std::int32_t start_video_mode;     // the video mode found at start-up

// Nation names from "names.txt" and adjectives from "names2.txt"; entry 0 empty.
constexpr int NATION_NAME_BYTES = 15;
constexpr int NATION_ADJECTIVE_BYTES = 17;
extern char nation_names[NATION_COUNT][NATION_NAME_BYTES];
extern char nation_adjectives[NATION_COUNT][NATION_ADJECTIVE_BYTES];

