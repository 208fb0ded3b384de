/*
 * Opens the game screen and starts a game in one of three ways: from a saved game, from the set-up
 * screen's choices, or from "info.bin". open_game_screen has to run first. It makes the work
 * buffers if needed, seeds the dice from the clock, sets the video mode and builds the map window.
 * start_game_on_open_screen then loads the map and game data and draws the panels. It either
 * resumes a loaded game by ending the player turn or runs new-game set-up, and finally enters the
 * event loop for good.
 */
#include "game/game_start.h"

#include <cstdio>

#include "game/save_dialog.h"
#include "game/turn_flow.h"
#include "model/files/fatal_errors.h"
#include "model/files/game_data.h"
#include "model/files/saved_games.h"
#include "model/rules/hex_lists.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "strategy/setup/new_game_setup.h"
#include "ui/map/map_window.h"
#include "ui/map/whole_map.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/game_screen.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

int allied_computer_level = 0;
int axis_computer_level = 0;

// The scenario and the computer-run sides, 32 bits each.
constexpr std::size_t INFO_FILE_BYTES = 8;

// A failed read, a short file or an out-of-range value is fatal 48. The file is deleted only after
// a good read.
void read_info_file() {
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file("info.bin", &bytes, INFO_FILE_BYTES)) fatal_error(48);
  byte_reader in(bytes);
  std::int32_t scenario_read = in.s32();
  std::int32_t mask_read = in.s32();
  // The scenario picks the scenario file and the mask the computer-run
  // sides: values outside them are no choice the set-up screen makes.
  if (!in.ok() || scenario_read < SCENARIO_1939 || scenario_read > SCENARIO_CAMPAIGN || mask_read < 0 || mask_read > 3)
    fatal_error(48);
  scenario = scenario_read;
  computer_control = mask_read;
  std::remove(dos_resolve_name("info.bin").c_str());
}

// For example, level 5 gives high. A level of 9 or below 0 gives -1, which new_game_choices_valid
// rejects.
int computer_mode_of_level(int level) {
  if (level == 0) return COMPUTER_MODE_HUMAN;
  if (level >= 1 && level <= 3) return COMPUTER_MODE_LOW;
  if (level >= 4 && level <= 8) return COMPUTER_MODE_HIGH;
  return -1;
}

// For masks 1 to 3, a side's mode must be non-zero exactly when its bit is set (1 for the Allies,
// 2 for the Axis). For example, mask 2 needs allied_mode 0 and axis_mode non-zero. Mask 0 checks
// only the modes' range.
int new_game_choices_valid(int scenario_choice, int control_mask, int allied_mode, int axis_mode) {
  if (scenario_choice < SCENARIO_1939 || scenario_choice > SCENARIO_CAMPAIGN) return 0;
  if (control_mask < 0 || control_mask > 3) return 0;
  if (allied_mode < 0 || allied_mode > 3 || axis_mode < 0 || axis_mode > 3) return 0;
  if (control_mask == 1 && (allied_mode == 0 || axis_mode != 0)) return 0;
  if (control_mask == 2 && (allied_mode != 0 || axis_mode == 0)) return 0;
  if (control_mask == 3 && (allied_mode == 0 || axis_mode == 0)) return 0;
  return 1;
}

void open_game_screen() {
  // main has made the work buffers already; they are made only once.
  if (!get_work_buffer(0)) alloc_work_buffers();
  seed_random(dos_bios_ticks());
  // From here closing the window asks before a game is lost.
  host_hold_close_requests(true);
  gfx_set_video_mode(GFX_MODE_GAME);
  gfx_init_mouse();
  clear_screen(7);
  alloc_screen_copy();
  create_map_window();
}

void start_game(int mode, const char* saved_game, int scenario_choice, int control_mask, int axis_level,
                int allied_level, int allied_preset, int axis_preset) {
  open_game_screen();
  start_game_on_open_screen(mode, saved_game, scenario_choice, control_mask, axis_level, allied_level, allied_preset,
                            axis_preset);
}

void start_game_on_open_screen(int mode, const char* saved_game, int scenario_choice, int control_mask,
                               int axis_level, int allied_level, int allied_preset, int axis_preset) {
  load_hex_map();
  // Bit 1 marks the Allies preset and bit 2 the Axis.
  preset_setup_sides = (allied_preset ? 1 : 0) | (axis_preset ? 2 : 0);
  const bool game_was_loaded = mode == START_LOAD;
  if (game_was_loaded) {
    load_game(saved_game);
  } else if (mode == 7 || mode == START_NEW) {
    scenario = scenario_choice;
    computer_control = control_mask;
    allied_computer_level = allied_level;
    axis_computer_level = axis_level;
    allied_computer_mode = computer_mode_of_level(allied_level);
    axis_computer_mode = computer_mode_of_level(axis_level);
    if (!new_game_choices_valid(scenario, computer_control, allied_computer_mode, axis_computer_mode))
      fatal_error(47);
    load_counter_catalogue();
  } else {
    read_info_file();
    load_counter_catalogue();
  }
  draw_whole_map();
  load_button_font("small11.fgf");
  load_dialog_fonts("message.fgf");
  gfx_move_to(0, 364);
  show_pcx_or_fail("inter3.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  create_game_panels();
  // A loaded game resumes by ending the player turn with no work buffer selected. A new game runs
  // its set-up before the calendar window is made.
  if (game_was_loaded) {
    create_calendar_window();
    set_work_buffer(WORKBUF_NONE);
    end_player_turn();
  } else {
    start_new_game_setup();
    create_calendar_window();
    redraw_window(WIN_HEX_INFO);
  }
  idle_tick();
  gfx_set_colour(15);
  play_sound("assembly.raw");
  load_ops_hex_lists();
  // Hex (0,2) borders the western waters alone.
  hex_rec& h = hex_at(0, 2);
  set_hex_water_fronts(h, FRONT_WEST);
  // The event loop is repeated forever, so this function never returns.
  for (;;) run_event_loop();
}
