/*
 * Drives the real event loop headless for tests. start_headless_game resets the kit, fonts, play
 * state and test map, then loads the scenario's files or falls back to a clear test map.
 * run_game_until and replay_queued_input both go through run_loop. run_loop installs a host pump
 * hook that checks the condition and a virtual-clock deadline, and a DOS exit hook that turns the
 * game's exit into an exception, and it removes both before returning. end_headless_game undoes
 * the start, and the game_test fixture calls it after each test.
 */
#include "tests/support/game_harness.h"

#include <filesystem>
#include <utility>

#include "game/menus.h"
#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "tests/support/console_capture.h"
#include "tests/support/game_dir.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_map.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

// Thrown from the pump hook to unwind out of run_event_loop when the condition holds or the
// deadline passes; run_loop catches it and records nothing more.
struct loop_stop {};
// Carries the status the game gave its exit hook, so an exit unwinds to run_loop instead of ending
// the test program.
struct game_exit {
  int status;
};

void throw_exit(int status) { throw game_exit{status}; }

// Puts the dialog, mode, computer-control, view and debug globals back to zero so one game leaves
// nothing for the next; only the selected hex goes to 255 in both coordinates.
void reset_play_state() {
  free_all_windows();
  clear_input_queue();
  dialog_mode = 0;
  dialog_done = 0;
  replaying_input = 0;
  exit_question_up = 0;
  current_mode = current_sub_mode = 0;
  pushed_mode = pushed_sub_mode = 0;
  phase_caption_mode = phase_caption_sub_mode = 0;
  ai_dispatch_pending = 0;
  idle_count = 0;
  edge_scroll_count = 0;
  allied_computer_mode = axis_computer_mode = 0;
  computer_control = 0;
  die_roll_display = 0;
  manual_die_rolls = 0;
  view_column = view_row = 0;
  whole_map_view = 0;
  control_overlay = 0;
  debug_mode = 0;
  selected_hex_x = selected_hex_y = 255;
}

// Looks in the generated game directory, not the current one; true only when binmap.bin,
// counter.bin and the scenario's own file all exist there.
bool scenario_files_present(int scenario_number) {
  namespace fs = std::filesystem;
  for (const char* name : {"binmap.bin", "counter.bin", scenario_file_name(scenario_number)})
    if (!fs::exists(fs::path(generated_game_dir()) / name)) return false;
  return true;
}

// A condition already true returns at once, with no hooks installed and no loop run. On each pump
// the condition is checked before the deadline. With the clock at 0 and budget 600000, a pump at
// 600001 with the condition false stops with condition_met false.
loop_outcome run_loop(const std::function<bool()>& condition, std::uint64_t budget_ms) {
  loop_outcome outcome;
  if (condition()) {
    outcome.condition_met = true;
    return outcome;
  }
  std::uint64_t deadline = host_clock_ms() + budget_ms;
  host_set_pump_hook([&] {
    if (condition()) {
      outcome.condition_met = true;
      throw loop_stop{};
    }
    if (host_clock_ms() > deadline) throw loop_stop{};
  });
  // The earlier exit hook is kept and restored afterwards, so the one installed here lasts only
  // for this run.
  dos_exit_hook previous = dos_set_exit_hook(throw_exit);
  // Console output is captured for the whole run, so outcome.printed also holds what the game
  // printed on an exit.
  catch_console();
  try {
    run_event_loop();
    outcome.loop_returned = true;
  } catch (const loop_stop&) {
  } catch (const game_exit& e) {
    outcome.game_ended = true;
    outcome.exit_status = e.status;
  }
  outcome.printed = caught_console();
  dos_set_exit_hook(previous);
  host_set_pump_hook({});
  // When the loop returned by itself, the condition is checked once more, because the state that
  // ended the loop may have changed after the last pump.
  if (outcome.loop_returned && condition()) outcome.condition_met = true;
  return outcome;
}

}  // namespace

// The kit, fonts, play state and test map are reset before sound and fonts load. scenario is set
// before load_scenario reads it, and the setup mode and work buffer hold only while it loads. On
// the fallback path the catalogue is loaded only for a game screen, so it is never loaded twice.
bool start_headless_game(int scenario_number, bool game_screen) {
  reset_kit();
  forget_fonts();
  reset_play_state();
  free_test_map();
  init_sound();  // as the game starts: the 40 Hz tick runs even without sound
  load_button_font("small11.fgf");
  load_dialog_fonts("message.fgf");
  scenario = scenario_number;
  bool loaded = scenario_files_present(scenario_number);
  if (loaded) {
    load_hex_map();
    load_counter_catalogue();
    current_mode = MODE_SETUP;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    current_mode = 0;
  } else {
    make_test_map(LAND_CLEAR);
    create_nation_table();
  }
  if (game_screen) {
    alloc_work_buffers();
    if (!loaded) load_counter_catalogue();
    create_game_screen_windows();
  }
  return loaded;
}

// The hook throws a type local to this call, so only this deadline abandons the step. The deadline
// is checked before on_pump, so on_pump never runs after the budget is spent.
bool run_step_within(const std::function<void()>& step, std::uint64_t budget_ms,
                     const std::function<void()>& on_pump) {
  struct overran {};
  const std::uint64_t deadline = host_clock_ms() + budget_ms;
  host_set_pump_hook([deadline, &on_pump] {
    if (host_clock_ms() > deadline) throw overran{};
    if (on_pump) on_pump();
  });
  bool returned = true;
  try {
    step();
  } catch (const overran&) {
    returned = false;
  }
  host_set_pump_hook({});
  return returned;
}

// Clears the pump hook first, then the map pictures, work buffers, play state and test map, and
// puts scenario back to SCENARIO_1939.
void end_headless_game() {
  host_set_pump_hook({});
  close_map_pictures();
  free_work_buffers();
  reset_play_state();
  free_test_map();
  scenario = SCENARIO_1939;
}

// In both directions only the REL_STATE_MASK bits are replaced by REL_AT_WAR; the other marks in
// each relation byte are kept.
void put_at_war(int a, int b) {
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
    nation_table[from].relation[to] =
        static_cast<std::uint8_t>((nation_table[from].relation[to] & ~REL_STATE_MASK) | REL_AT_WAR);
}

// Indices start at 1, so row and column 0 of the table stay as they are; only the two marks are
// cleared.
void forget_declarations_of_the_turn() {
  for (int i = 1; i < NATION_COUNT; ++i)
    for (int j = 1; j < NATION_COUNT; ++j)
      nation_table[i].relation[j] &= static_cast<std::uint8_t>(~(REL_DECLARED | REL_BY_ALLIANCE));
}

// Both go through the host's queue, the path a real key or press takes; player_clicks passes its
// arguments in the host's order (button, x, y).
void player_types(unsigned char ascii, unsigned char extended) { host_queue_key(ascii, extended); }
void player_clicks(int x, int y, int mouse_button) { host_queue_mouse_press(mouse_button, x, y); }

// replaying_input 0 makes the loop read host input rather than replay the game's queue.
loop_outcome run_game_until(const std::function<bool()>& condition, std::uint64_t budget_ms) {
  replaying_input = 0;
  return run_loop(condition, budget_ms);
}

// The condition never holds, so the run ends only when the loop returns, the game exits or the
// budget passes; in every case replaying_input is 0 again afterwards.
loop_outcome replay_queued_input(std::uint64_t budget_ms) {
  replaying_input = 1;
  loop_outcome outcome = run_loop([] { return false; }, budget_ms);
  replaying_input = 0;
  return outcome;
}

// Runs once per suite, so every test of the suite shares one scratch directory and the files its
// tests write.
void game_test::SetUpTestSuite() { enter_scratch_game_dir(); }
void game_test::TearDown() { end_headless_game(); }
