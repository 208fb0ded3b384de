/*
 * Records the program's starting state once and puts it back between tests. remember_fresh_state
 * copies the raw bytes of a fixed list of globals, the serialized saved-game globals, the random
 * state, the exit hook and the working directory. restore_fresh_state first clears the hooks and
 * frees what the game allocated, then reseeds, reloads the saved globals and copies the kept bytes
 * back. remember_fresh_state must run before any restore, because until then the kept copies are
 * empty.
 */
#include "tests/support/fresh_state.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/economy/build_placement.h"
#include "ai_operations/movement/ai_routes.h"
#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/movement_steps.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_operations/redeployment/sr_search.h"
#include "ai_operations/turn/ai_dispatch.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/priorities.h"
#include "game/developer_menu.h"
#include "game/front_end.h"
#include "game/game_start.h"
#include "model/files/saved_game_globals.h"
#include "model/files/saved_games.h"
#include "model/files/scenario.h"
#include "model/files/setup_scripts.h"
#include "model/map/map_view_calls.h"
#include "model/map/path_search.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/elimination.h"
#include "model/rules/map_tallies.h"
#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/rules/victory.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/air/air_missions.h"
#include "operations/air/airdrops.h"
#include "operations/ground/displacement.h"
#include "operations/naval/naval_movement.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/production/build_panel.h"
#include "strategy/conquest/siberian_transfer.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "strategy/turn/urals_hex_pick.h"
#include "tests/support/test_map.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/command_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/message_line_window.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"

namespace {

// A global kept as the bytes it starts with. Only values live here: what
// points at memory the game allocates is let go by freeing the game's data.
struct kept_value {
  // This is the address of the global; the entry never owns it.
  void* at;
  std::size_t size;
  std::vector<unsigned char> start;
};

template <typename T>
kept_value value_of(T& global) {
  // The starting bytes stay empty until remember_fresh_state fills them.
  return {&global, sizeof global, {}};
}

// These are the globals that the saved-game state does not cover, grouped by where in the game
// they belong.
std::vector<kept_value> kept_values() {
  return {
      // The game state that saves leave out.
      value_of(preset_setup_sides), value_of(free_siberian_transfer), value_of(attrition_fronts_chosen),
      value_of(attrition_all_chosen), value_of(attack_hex_occupied), value_of(ai_dispatch_pending),
      value_of(replaying_input), value_of(tick_count), value_of(last_idle_tick), value_of(game_just_loaded),
      value_of(sevastopol_fortress), value_of(debug_mode), value_of(start_video_mode), value_of(nation_names),
      value_of(nation_adjectives), value_of(pact_line), value_of(front_line), value_of(save_file_name),
      value_of(save_file_known), value_of(save_description), value_of(eliminating_listed_units),
      value_of(fleet_factors_by_sea), value_of(scripted_setup_active), value_of(manual_die_rolls),
      value_of(die_roll_display), value_of(ai_placement_goal_allied), value_of(ai_placement_goal_axis),
      value_of(grant_amount), value_of(lend_lease_amount), value_of(first_escort_checked),
      value_of(murmansk_convoy_pending), value_of(game_over_level),
      // The routines the program installs as it starts.
      value_of(hand_on), value_of(mode_screen), value_of(map_view), value_of(loop_calls),
      value_of(developer_reports), value_of(step_dispatch), value_of(step_panels), value_of(command_menus),
      value_of(setup_screen), value_of(init_scenario_state), value_of(computer_player),
      // The interface.
      value_of(idle_count), value_of(edge_scroll_count), value_of(control_overlay), value_of(whole_map_view),
      value_of(previous_view_x), value_of(previous_view_y), value_of(banner_step), value_of(unit_list_scroll),
      value_of(unit_panel_shown), value_of(dialog_choice), value_of(chooser_value), value_of(chooser_max),
      value_of(sound_on),
      // Font handles, which the kit forgets with its fonts.
      value_of(small_font), value_of(message_font), value_of(fixed_message_font), value_of(large_font),
      value_of(simple_font), value_of(block_font), value_of(main_font), value_of(message_line_font),
      value_of(build_panel_font), value_of(front_end_font),
      // The steps of play.
      value_of(units_displaced), value_of(no_fleet_to_move), value_of(ai_air_mission), value_of(fleet_airdrop_x),
      value_of(fleet_airdrop_y), value_of(seized_factors_left), value_of(siberian_free_builds), value_of(urals_hex_x),
      value_of(urals_hex_y), value_of(us_sr_left), value_of(ai_sr_mode), value_of(sr_count),
      value_of(sr_escort_group), value_of(sr_double_charge), value_of(sr_lend_charge), value_of(sr_from_us_box),
      value_of(sw_buy_start_brps), value_of(sw_air_loss_due),
      // The computer player.
      value_of(ai_spending_limit), value_of(front_option_plan), value_of(allied_war_plan),
      value_of(axis_war_plan), value_of(allied_priorities), value_of(axis_priorities),
      value_of(allied_priority_count), value_of(axis_priority_count), value_of(ai_key_hex_pass),
      value_of(ai_planning_landings), value_of(ai_attack_resume_position), value_of(ai_moved_units_wanted),
      value_of(objective_30_first_hex_units), value_of(objective_30_second_hex_units), value_of(ai_exploit_routes),
      value_of(line_test_any_enemy), value_of(fill_armor_hexes), value_of(ai_dispatch_passes),
      value_of(build_plan_done), value_of(build_hex_from_home), value_of(sr_pick_column), value_of(sr_list_cursor),
      value_of(sr_second_line_cursor), value_of(sr_exposed_cursor), value_of(sr_any_cursor),
      value_of(sr_port_column), value_of(sr_first_pass),
      // The set-up screen's choices.
      value_of(axis_opponent), value_of(allied_opponent), value_of(axis_level), value_of(allied_level),
      value_of(allied_setup_preference), value_of(axis_setup_preference), value_of(allied_computer_level),
      value_of(axis_computer_level),
  };
}

std::vector<kept_value>& fresh_values() {
  // The list is built once, and its entries keep their addresses and byte copies from one test to
  // the next.
  static std::vector<kept_value> values = kept_values();
  return values;
}

std::vector<std::uint8_t> fresh_saved_globals;
std::uint32_t fresh_random_state = 0;
dos_exit_hook fresh_exit_hook = nullptr;
std::filesystem::path start_directory;

}  // namespace

void remember_fresh_state() {
  for (kept_value& v : fresh_values()) {
    const auto* bytes = static_cast<const unsigned char*>(v.at);
    v.start.assign(bytes, bytes + v.size);
  }
  byte_writer out;
  write_saved_globals(out);
  fresh_saved_globals = out.out;
  fresh_random_state = random_state();
  // The exit hook can only be read by swapping it out, so it is read by installing null and then
  // immediately putting the old hook back.
  fresh_exit_hook = dos_set_exit_hook(nullptr);
  dos_set_exit_hook(fresh_exit_hook);
  start_directory = std::filesystem::current_path();
}

void restore_fresh_state() {
  // The pump hook is cleared first, so no answerer left by a test runs during the teardown that
  // follows.
  host_set_pump_hook({});
  dos_set_exit_hook(fresh_exit_hook);
  close_map_pictures();
  free_work_buffers();
  free_combat_record();
  free_test_map();
  reset_toolkit();
  clear_scripted_rolls();
  seed_random(fresh_random_state);
  host_reset_for_test();
  // The saved globals are read back from the bytes written when the fresh state was remembered.
  byte_reader in(fresh_saved_globals);
  read_saved_globals(in);
  forget_carried_globals();
  // The kept bytes are copied back last, so they override whatever the earlier resets changed in
  // these globals.
  for (const kept_value& v : fresh_values()) std::memcpy(v.at, v.start.data(), v.size);
}

// Returns to the directory that was current when the fresh state was remembered.
void restore_start_directory() { std::filesystem::current_path(start_directory); }
