#include "tests/support/program_run.h"

#include <cstring>
#include <memory>

#include "game/front_end.h"
#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/combat/attrition_fronts.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/mouse_keys.h"
#include "program/program.h"
#include "tests/support/console_capture.h"
#include "tests/support/setup_player.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/screen_teardown.h"
#include "ui/toolkit/windows.h"

namespace {

struct program_exit {
  int status;
};
[[noreturn]] void throw_exit(int status) { throw program_exit{status}; }

// What a fresh program starts with.
void clear_turn_state() {
  current_mode = current_sub_mode = pushed_mode = pushed_sub_mode = 0;
  turn_number = last_turn = 0;
  phasing_side = first_side = last_phasing_side = 0;
  computer_control = 0;
  russian_winter = 0;
  ussr_may_dow_germany = 0;
  game_just_loaded = 0;
  free_siberian_transfer = 0;
  sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
  sw_buy_subs = sw_buy_asw = sw_buy_sac = sw_buy_interceptors = 0;
  murmansk_subs = murmansk_asw = 0;
  interceptor_air_due = interceptor_air_held = 0;
  for (std::int32_t& loss : sw_brp_losses) loss = 0;
  ussr_surrender_offered = 0;
  axis_objective_mark = 0;
  replaying_input = 0;
  scenario = 1;
  axis_opponent = allied_opponent = 0;
  axis_level = allied_level = 3;
  allied_setup_preference = axis_setup_preference = 0;
  for (hexside_line_entry& e : pact_line) e = {};
  for (hexside_line_entry& e : front_line) e = {};
}

}  // namespace

program_end run_game_part(const std::function<void()>& body, std::function<void()> on_pump) {
  clear_turn_state();
  host_set_pump_hook(std::move(on_pump));
  dos_exit_hook previous = dos_set_exit_hook(throw_exit);
  program_end end;
  catch_console();
  try {
    body();
  } catch (const program_exit& e) {
    end.ended = true;
    end.status = e.status;
  }
  end.printed = caught_console();
  dos_set_exit_hook(previous);
  host_set_pump_hook({});
  free_game_and_screen_data();
  free_all_windows();
  clear_input_queue();
  dialog_mode = 0;
  dialog_done = 0;
  clear_turn_state();
  return end;
}

void run_program_with(const std::vector<std::string>& args) {
  std::vector<std::string> storage = {"morvane"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  run_program(static_cast<int>(storage.size()), argv.data());
}

program_end run_whole_program(const std::vector<std::string>& args, std::function<void()> on_pump) {
  return run_game_part([&] { run_program_with(args); }, std::move(on_pump));
}

bool input_pending() { return key_waiting() || mouse.presses[1] > 0 || mouse.presses[2] > 0; }

void click_at(int x, int y) { host_queue_mouse_press(1, x, y); }

void press_key(unsigned char ascii) { host_queue_key(ascii, 0); }

// The save question is asked as the turn ends.
bool turn_ending() { return current_phase_name && std::strcmp(current_phase_name, "END PLAYER-TURN") == 0; }

void hand_both_sides_to_computer() {
  press_key('Q');
  host_queue_key('W', 0);
}

bool save_question_up() { return dialog_mode == DIALOG_YES_NO && turn_ending(); }

// The Eastern option Germany must take before Done is accepted: the
// Offensive in its opening turn, else Attrition (free) while it would pass
// with Poland standing; 0 when its choice stands.
int germany_eastern_option_due() {
  if (current_mode != MODE_DIPLOMACY || current_sub_mode != SUB_DIPLOMACY_FRONT_OPTIONS) return 0;
  const fronts_work_rec* work = fronts_work();
  if (!work || work->nations[work->nation_index] != NATION_GERMANY) return 0;
  const int east = nation_table[NATION_GERMANY].option_east;
  if (turn_number == 2) return east == OPTION_OFFENSIVE ? 0 : OPTION_OFFENSIVE;
  return east == OPTION_PASS ? OPTION_ATTRITION : 0;
}

// After an answer or a Done the game may pump while it still serves it (the
// pressed button shows for a while): nothing more is given until then, or
// until a few pumps have passed where the clock stands still.
bool still_serving_last_input() {
  constexpr std::uint64_t serving_ms = 400;
  constexpr int serving_pumps = 50;
  static std::uint64_t given_at = 0;
  static int pumps = 0;
  std::uint64_t now = host_clock_ms();
  if (now >= given_at && now < given_at + serving_ms && ++pumps < serving_pumps) return true;
  given_at = now;
  pumps = 0;
  return false;
}

// The defender of an attrition front gives up the first ground unit along
// it, as many times as the roll asks: the click takes the top unit, so the
// stack is turned with the right button until a ground unit is on top.
bool give_up_attrition_losses_when_due() {
  if (dialog_mode != 0 || current_mode != MODE_COMBAT ||
      (current_sub_mode != SUB_COMBAT_ATTRITION && current_sub_mode != SUB_COMBAT_ATTRITION_LATE))
    return false;
  const movement_work_rec* work = movement_work();
  int x = 0, y = 0;
  if (!work || work->attrition_stage != 2 || work->units_to_lose <= 0 || !find_attrition_target(x, y)) return false;
  while (hex_at(x, y).units->kind != KIND_GROUND) step_dispatch.hex_click(1, x, y, 2);
  queue_hex_click(x, y);
  return true;
}

// Germany gives its air to the interceptors from the first hex where a
// German air unit is on top.
bool give_up_german_air_when_due() {
  if (dialog_mode != 0 || current_mode != MODE_SW_LOSSES) return false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const stack_rec* top = hex_at(x, y).units;
      if (top && top->kind == KIND_AIR && top->nationality == NATION_GERMANY) {
        queue_hex_click(x, y);
        return true;
      }
    }
  return false;
}

// A number chosen where factors are owed (losses, the seized Italian fleet)
// is taken whole; any other (purchases, grants) is left at none.
bool number_owed() {
  return current_mode == MODE_COMBAT || current_mode == MODE_SW_LOSSES || current_mode == MODE_ITALIAN_FLEET_PORT;
}

void answer_or_press_done() {
  if (setup_player_busy() || (current_mode != MODE_SETUP && still_serving_last_input()) || attack_poland_when_due() ||
      give_up_attrition_losses_when_due() || give_up_german_air_when_due())
    return;
  // The Done of naval and of ground movement asks whether the moves are
  // finished.
  bool done_question = (current_mode == MODE_MOVEMENT &&
                        (current_sub_mode == SUB_MOVE_NAVAL || current_sub_mode == SUB_MOVE_GROUND_AIR)) ||
                       current_mode == MODE_COMBAT || (current_mode == MODE_SR && !turn_ending()) ||
                       (current_mode == MODE_SUPPLY && work_buffer_type != WORKBUF_NONE);
  if (dialog_mode == 0 && germany_eastern_option_due()) {
    press_button(WIN_HEX_INFO, static_cast<unsigned>(germany_eastern_option_due()), 1);
  } else if (dialog_mode == DIALOG_YES_NO) {
    press_key(done_question ? 'y' : 'n');
  } else if (dialog_mode == DIALOG_NUMBER) {
    if (chooser_value < chooser_max && number_owed())
      press_button(1, 1, 2);
    else
      press_key('d');
  } else if (dialog_mode != 0) {
    press_key('\r');
  } else if (current_mode == MODE_ITALIAN_FLEET_PORT) {
    place_italian_fleet_in_a_port();
  } else if (current_mode == MODE_PLACE_BOX_FLEETS || current_mode == MODE_PLACE_BOX_AIR) {
    send_murmansk_box_unit_home();
  } else {
    if (current_mode == MODE_SETUP || (current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP))
      place_current_nation_forces();
    press_key('d');
  }
}

void answer_in_computer_turn() {
  if (still_serving_last_input() || give_up_attrition_losses_when_due()) return;
  const movement_work_rec* work = movement_work();
  const bool in_attrition = current_mode == MODE_COMBAT && (current_sub_mode == SUB_COMBAT_ATTRITION ||
                                                            current_sub_mode == SUB_COMBAT_ATTRITION_LATE);
  // Its units that must retreat are given up rather than moved.
  const bool retreat_due = in_attrition && work && work->attrition_stage == 4;
  const bool persons_step = retreat_due || (current_mode == MODE_COMBAT && (current_sub_mode == SUB_COMBAT_DEFENDER_DAS ||
                                                                            current_sub_mode == SUB_COMBAT_EXPLOIT_DAS));
  if (dialog_mode == DIALOG_MESSAGE || notice_waiting())
    press_key('\r');
  else if (dialog_mode == DIALOG_YES_NO)
    press_key(persons_step ? 'y' : 'n');
  else if (dialog_mode == 0 && persons_step)
    press_key('d');
}

screen_point setup_scenario_box(int scenario_number) { return {81 + 21, 128 + 36 + 25 * (scenario_number - 1)}; }

screen_point setup_button(unsigned id) {
  struct rect {
    int x0, y0, x1, y1;
  };
  static const rect rects[20] = {
      {}, {}, {}, {}, {},
      {65, 168, 84, 187},    {142, 168, 161, 187}, {65, 198, 84, 217},   {142, 198, 161, 217},
      {371, 168, 392, 188},  {400, 168, 421, 188}, {371, 198, 392, 218}, {400, 198, 421, 218},
      {358, 12, 429, 41},    {358, 52, 429, 81},   {358, 91, 429, 120},  {155, 308, 175, 329},
      {210, 308, 231, 329},  {155, 268, 175, 289}, {210, 268, 231, 289},
  };
  const rect& r = rects[id < 20 ? id : 0];
  return {81 + (r.x0 + r.x1) / 2, 128 + (r.y0 + r.y1) / 2};
}

bool setup_screen_up() {
  constexpr unsigned exit_game = 15;
  return gfx_get_video_mode() == GFX_MODE_GAME && find_window(1) && find_button(1, exit_game);
}

bool press_setup_button_when_up(unsigned id) {
  if (dialog_mode != 0 || !setup_screen_up()) return false;
  click_at(setup_button(id).x, setup_button(id).y);
  return true;
}

std::function<void()> setup_then(std::vector<screen_point> clicks, std::function<void()> in_game) {
  auto next = std::make_shared<std::size_t>(0);
  return [clicks, in_game, next] {
    if (input_pending()) return;
    if (*next < clicks.size()) {
      if (!setup_screen_up()) return;
      click_at(clicks[*next].x, clicks[*next].y);
      ++*next;
      return;
    }
    if (in_game) in_game();
  };
}
