/*
 * Runs the set-up screen before a game: window 1 holds check boxes for the scenario, each side's
 * opponent and set-up preference, arrows for the computer levels, and the New, Load and Exit
 * buttons. Each press updates the globals of the chosen options and redraws its part of the
 * window. New Game writes info.bin and starts the chosen scenario; Load Game lists saved games by
 * labels built from the first bytes of each file, refuses any the game would not load, then starts
 * the chosen one. run_front_end_loop polls the mouse and keys until dialog_done is set.
 */
#include "game/front_end.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "game/save_dialog.h"
#include "model/files/game_data.h"
#include "model/files/saved_game_heading.h"
#include "model/files/saved_games.h"
#include "model/state/game_state.h"
#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

// 0 for a human side, 1 for a computer-run one.
int axis_opponent = 0;
int allied_opponent = 0;
// Levels run 1 to 8 and index level_names; start_game gets 0 for a human side.
int axis_level = 3;
int allied_level = 3;
int allied_setup_preference = 0;
int axis_setup_preference = 0;
int front_end_font = 0;
// Index 0, "None", is shown in place of a level for a human side.
const char* const level_names[9] = {"None", "Novice", "Easy", "Normal", "Challenging", "Difficult", "Expert", "Hard", "Master"};

namespace {

constexpr int SETUP_X0 = 81, SETUP_Y0 = 128;
// Pictures are stored one after another in scenario order, this many bytes each.
constexpr int SCENARIO_PICTURE_BYTES = 13560;  // 113 bytes x 120 rows

// Scenario boxes 1 to 4 equal the scenario numbers, so the pressed id is stored as the scenario.
// Each Human/Computer and Manual/File pair is consecutive, so the id less the row's first box is
// the option's value, 0 or 1.
enum : unsigned {
  BOX_1939 = 1, BOX_CAMPAIGN = 4,
  BOX_AXIS_HUMAN = 5, BOX_AXIS_COMPUTER = 6, BOX_ALLIES_HUMAN = 7, BOX_ALLIES_COMPUTER = 8,
  AXIS_DOWN = 9, AXIS_UP = 10, ALLIES_DOWN = 11, ALLIES_UP = 12,
  NEW_GAME = 13, LOAD_GAME = 14, EXIT_GAME = 15,
  ALLIES_MANUAL = 16, ALLIES_FILE = 17, AXIS_MANUAL = 18, AXIS_FILE = 19,
};

// Set once the mouse is initialised, so later runs of the loop skip that step.
int have_mouse = 0;
std::vector<std::uint8_t> scenario_picture;

void text_at(int x, int y, const char* text) {
  gfx_move_to(x, y);
  font_draw_text(text, static_cast<int>(std::strlen(text)));
}

// The set-up screen cannot be shown without the scenarios' pictures: the
// game stops naming their file.
void draw_scenario_picture() {
  const std::vector<std::uint8_t> file = read_file_or_fail("scenpic.img", SCENARIO_CAMPAIGN * SCENARIO_PICTURE_BYTES);
  // Example: scenario 3 starts at 2 x 13560 = 27120.
  std::size_t offset = static_cast<std::size_t>(scenario - 1) * SCENARIO_PICTURE_BYTES;
  // A scenario below 1, or a file too short for the chosen picture, stops the game.
  if (scenario < 1 || file.size() < offset + SCENARIO_PICTURE_BYTES) refuse_file("scenpic.img", "is too short");
  scenario_picture.assign(file.begin() + static_cast<long>(offset),
                          file.begin() + static_cast<long>(offset + SCENARIO_PICTURE_BYTES));
  gfx_move_to(201, 253);
  gfx_put_block(scenario_picture.data(), 226, 120);
}

// A computer-run side always sets up by hand.
void apply_preference_rule() {
  if (axis_opponent) {
    axis_setup_preference = 0;
    draw_button_down(1, AXIS_MANUAL);
    draw_button_up(1, AXIS_FILE);
  }
  if (allied_opponent) {
    allied_setup_preference = 0;
    draw_button_down(1, ALLIES_MANUAL);
    draw_button_up(1, ALLIES_FILE);
  }
}

// Clears both level fields and writes each side's level, or "None" for a human side.
void draw_computer_levels() {
  apply_preference_rule();
  gfx_set_colour(13);
  gfx_fill_rect(329, 424, 297, 315);
  gfx_fill_rect(329, 424, 327, 345);
  gfx_set_colour(0);
  font_select(front_end_font);
  font_justify(-1, 0);
  text_at(331, 306, level_names[axis_opponent ? axis_level : 0]);
  text_at(331, 336, level_names[allied_opponent ? allied_level : 0]);
}

// Most labels sit at offsets from the window's origin; the second "Axis" and "Allies" are at fixed
// screen rows.
void draw_setup_window(int, int x0, int y0) {
  gfx_move_to(x0, y0);
  show_pcx_or_fail("intro.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  font_select(front_end_font);
  font_justify(-1, -1);
  gfx_set_colour(0);
  text_at(x0 + 6, y0 + 16, "Choose Scenario");
  text_at(x0 + 49, y0 + 39, "1939");
  text_at(x0 + 49, y0 + 64, "1942");
  text_at(x0 + 49, y0 + 89, "1944");
  text_at(x0 + 48, y0 + 114, "Campaign");
  text_at(x0 + 6, y0 + 144, "Choose Opponents");
  text_at(x0 + 6, y0 + 249, "Choose Setup Preference");
  text_at(x0 + 19, y0 + 181, "Axis");
  text_at(x0 + 19, 408, "Axis");
  text_at(x0 + 15, y0 + 211, "Allies");
  text_at(x0 + 19, 448, "Allies");
  text_at(x0 + 58, y0 + 162, "Human");
  text_at(x0 + 124, y0 + 162, "Computer");
  text_at(x0 + 224, y0 + 144, "Computer Level");
  text_at(x0 + 154, y0 + 262, "Manual");
  text_at(x0 + 204, y0 + 262, "File");
  draw_computer_levels();
  draw_scenario_picture();
}

// Radio rows: pressing the chosen box keeps it; another box takes over.
// Returns true when the choice changed.
bool choose_in_row(unsigned pressed, unsigned current) {
  // `current` is the id of the box now checked. Example: scenario 2 with box 4 pressed unchecks
  // box 2, checks box 4 and returns true.
  button_rec* b = find_button(1, pressed);
  if (pressed == current) {
    if (b) b->checked = 1;
    draw_button_down(1, pressed);
    return false;
  }
  if (button_rec* old = find_button(1, current)) old->checked = 0;
  draw_button_up(1, current);
  if (b) b->checked = 1;
  draw_button_down(1, pressed);
  return true;
}

void scenario_pressed(unsigned id, int) {
  if (choose_in_row(id, static_cast<unsigned>(scenario))) {
    scenario = static_cast<int>(id);
    draw_scenario_picture();
  }
}

void opponent_pressed(unsigned id, int) {
  bool axis = id == BOX_AXIS_HUMAN || id == BOX_AXIS_COMPUTER;
  int& opponent = axis ? axis_opponent : allied_opponent;
  unsigned human = axis ? BOX_AXIS_HUMAN : BOX_ALLIES_HUMAN;
  // The checked box is the row's Human box plus the opponent value, e.g. Allies run by the
  // computer is 7 + 1 = 8.
  if (choose_in_row(id, human + static_cast<unsigned>(opponent))) {
    opponent = static_cast<int>(id - human);
    draw_computer_levels();
  }
}

void preference_pressed(unsigned id, int) {
  bool allies = id == ALLIES_MANUAL || id == ALLIES_FILE;
  int& preference = allies ? allied_setup_preference : axis_setup_preference;
  unsigned manual = allies ? ALLIES_MANUAL : AXIS_MANUAL;
  // For a computer-run side the pressed box's checked flag is set back to whether it is Manual,
  // and both boxes are redrawn as Manual.
  if ((allies ? allied_opponent : axis_opponent) != 0) {
    // A computer-run side keeps Manual.
    if (button_rec* b = find_button(1, id)) b->checked = id == manual;
    apply_preference_rule();
    return;
  }
  if (choose_in_row(id, manual + static_cast<unsigned>(preference))) preference = static_cast<int>(id - manual);
}

void level_pressed(unsigned id, int) {
  bool axis = id == AXIS_DOWN || id == AXIS_UP;
  // Arrows act only for a computer-run side, and a step below 1 or above 8 is ignored.
  if ((axis ? axis_opponent : allied_opponent) == 0) return;
  int& level = axis ? axis_level : allied_level;
  int next = level + ((id == AXIS_UP || id == ALLIES_UP) ? 1 : -1);
  if (next < 1 || next > 8) return;
  level = next;
  draw_computer_levels();
}

void close_setup_screen() {
  destroy_window(1);
  free_front_end_check_image();
  gfx_set_video_mode(start_video_mode);
}

// info.bin holds the scenario, then a mask with bit 0 for computer-run Allies and bit 1 for
// computer-run Axis; the game exits if it cannot be written.
void new_game() {
  close_setup_screen();
  byte_writer info;
  info.s32(scenario);
  info.s32((allied_opponent ? 1 : 0) | (axis_opponent ? 2 : 0));
  if (!write_file_atomically("info.bin", info.out.data(), info.out.size())) dos_exit(0);
  if (!axis_opponent) axis_level = 0;
  if (!allied_opponent) allied_level = 0;
  int control = (allied_opponent ? 1 : 0) + (axis_opponent ? 2 : 0);
  dialog_done = 0;
  font_unload(-1);
  forget_fonts();
  // Reset so that a later run_front_end does not unload a font already unloaded here.
  front_end_font = 0;
  start_game(START_NEW, "", scenario, control, axis_level, allied_level, allied_setup_preference,
             axis_setup_preference);
}

void load_game_pressed() {
  // With no saved games the button does nothing; an empty name means none was chosen.
  if (saved_game_files().empty()) return;
  char name[SAVE_FILE_NAME_BYTES];
  choose_saved_game(name, sizeof name);
  if (!name[0]) return;
  // A file the game would refuse is refused here, so that the player stays
  // on this screen and may choose another.
  std::string error;
  if (!saved_game_file_acceptable(name, error)) {
    // The reason on a line of its own: it names the field, which may be long.
    std::string first = std::string("Cannot load the saved game '") + name + "':";
    std::string reason = error + ".";
    const char* lines[] = {first.c_str(), reason.c_str()};
    show_message_box_lines(lines, 2, 7, 0);
    return;
  }
  close_setup_screen();
  font_unload(-1);
  forget_fonts();
  front_end_font = 0;
  start_game(START_LOAD, name, 0, 0, 0, 0, 0, 0);
}

void action_pressed(unsigned id, int) {
  if (id == NEW_GAME) new_game();
  if (id == LOAD_GAME) load_game_pressed();
  if (id == EXIT_GAME) {
    close_setup_screen();
    shutdown_sound();
    dos_exit(0);
  }
}

}  // namespace

// Builds e.g. "Sc1942: <season of the turn> - <title>"; a scenario outside 1 to 4 gets no prefix.
// snprintf cuts the text to `size` bytes, ending it with a terminator.
void saved_game_label(int scenario_number, int turn, const char* title, char* out, int size) {
  static const char* const prefixes[] = {"Sc1939: ", "Sc1942: ", "Sc1944: ", "Camp: "};
  const char* prefix = scenario_number >= 1 && scenario_number <= 4 ? prefixes[scenario_number - 1] : "";
  std::snprintf(out, static_cast<std::size_t>(size), "%s%s - %s", prefix, turn_season_text(turn).c_str(), title);
}

// `bytes` may hold only the start of the file, as choose_saved_game reads just
// SAVED_GAME_LABEL_BYTES of it.
void saved_game_file_label(const std::vector<std::uint8_t>& bytes, char* out, int size) {
  saved_game_heading heading;
  read_saved_game_heading(bytes, heading);
  saved_game_label(heading.scenario, heading.turn, heading.description, out, size);
}

// Labels are kept in the order of `files`, and the list's 1-based choice picks the file; the name
// stays empty when nothing valid is chosen.
void choose_saved_game(char* out_name, int size) {
  out_name[0] = '\0';
  std::vector<std::string> files = saved_game_files();
  std::vector<std::string> labels;
  for (const std::string& file : files) {
    std::vector<std::uint8_t> bytes;
    dos_read_file_start(file.c_str(), &bytes, SAVED_GAME_LABEL_BYTES);
    char label[100];
    saved_game_file_label(bytes, label, sizeof label);
    labels.push_back(label);
  }
  std::vector<const char*> entries;
  for (const std::string& l : labels) entries.push_back(l.c_str());
  std::int16_t first = 0, last = 0;
  int chosen = front_end_choose_from_list("Choose a game to load", entries.data(), static_cast<int>(entries.size()), &first, &last);
  if (chosen >= 1 && chosen <= static_cast<int>(files.size()))
    std::snprintf(out_name, static_cast<std::size_t>(size), "%s", files[static_cast<std::size_t>(chosen - 1)].c_str());
}

void run_front_end() {
  if (front_end_font) font_unload(front_end_font);
  front_end_font = load_font_or_fail("message.fgf");
  clear_screen(0);
  // Check boxes take their starting state from the globals, so coming back to the screen shows the
  // last choices.
  create_front_end_window(1, SETUP_X0, SETUP_Y0, 525, 465, 7, dialog_window_click, draw_setup_window);
  load_front_end_check_image();
  for (unsigned id = BOX_1939; id <= BOX_CAMPAIGN; id++)
    add_check_button(1, id, 12, 27 + 25 * static_cast<int>(id - 1), 31, 46 + 25 * static_cast<int>(id - 1), 13,
                     static_cast<int>(id) == scenario, scenario_pressed);
  add_check_button(1, BOX_AXIS_HUMAN, 65, 168, 84, 187, 13, axis_opponent == 0, opponent_pressed);
  add_check_button(1, BOX_AXIS_COMPUTER, 142, 168, 161, 187, 13, axis_opponent == 1, opponent_pressed);
  add_check_button(1, BOX_ALLIES_HUMAN, 65, 198, 84, 217, 13, allied_opponent == 0, opponent_pressed);
  add_check_button(1, BOX_ALLIES_COMPUTER, 142, 198, 161, 217, 13, allied_opponent == 1, opponent_pressed);
  add_check_button(1, ALLIES_MANUAL, 155, 308, 175, 329, 13, allied_setup_preference == 0, preference_pressed);
  add_check_button(1, ALLIES_FILE, 210, 308, 231, 329, 13, allied_setup_preference == 1, preference_pressed);
  add_check_button(1, AXIS_MANUAL, 155, 268, 175, 289, 13, axis_setup_preference == 0, preference_pressed);
  add_check_button(1, AXIS_FILE, 210, 268, 231, 289, 13, axis_setup_preference == 1, preference_pressed);
  add_image_button(1, AXIS_DOWN, 371, 168, 392, 188, 0, "leftar.img", 10, 19, 0, level_pressed);
  add_image_button(1, AXIS_UP, 400, 168, 421, 188, 0, "rightar.img", 10, 19, 0, level_pressed);
  add_image_button(1, ALLIES_DOWN, 371, 198, 392, 218, 0, "leftar.img", 10, 19, 0, level_pressed);
  add_image_button(1, ALLIES_UP, 400, 198, 421, 218, 0, "rightar.img", 10, 19, 0, level_pressed);
  add_text_button(1, NEW_GAME, 358, 12, 429, 41, 13, "New Game", 0, 0, action_pressed);
  add_text_button(1, LOAD_GAME, 358, 52, 429, 81, 13, "Load Game", 0, 0, action_pressed);
  add_text_button(1, EXIT_GAME, 358, 91, 429, 120, 13, "Exit Game", 0, 0, action_pressed);
  redraw_window(1);
  run_front_end_loop();
}

void run_front_end_loop() {
  // The screen needs a mouse: without a driver the video mode is restored and the game exits with
  // -1.
  if (!have_mouse) {
    if (gfx_init_mouse() < 0) {
      gfx_set_video_mode(start_video_mode);
      free_work_buffers();
      std::printf("ERROR:  No mouse driver loaded.\n");
      std::fflush(stdout);
      dos_exit(-1);
    }
    have_mouse = 1;
  }
  gfx_show_mouse(1);
  while (!dialog_done) {
    // Both mouse buttons are polled on each pass and any click goes to the window's buttons.
    for (int b = 1; b <= 2; b++) {
      int count = 0, x = 0, y = 0;
      gfx_mouse_buttons(b, &count, &x, &y);
      if (count > 0) dispatch_click(b, x, y);
    }
    unsigned char ascii = 0, extended = 0;
    gfx_poll_key(&ascii, &extended);
    // M shows the pointer again.
    if (ascii == 'M' || ascii == 'm') gfx_show_mouse(1);
    // Nothing on the set-up screen moves with the clock: it sleeps until an
    // input (a move of the mouse too), a few times a second at most.
    rest_for_input(25, 250);
    host_rest_when_unfed(25);
  }
}
