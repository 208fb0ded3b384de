/*
 * Turns one typed or queued key into a game command. run_key_command catches the exit key first,
 * then sends ASCII keys to run_ascii_key and extended keys to run_extended_command, hiding the
 * mouse pointer around extended commands. Q, W, U, X and Z are tested before the open-dialog
 * check, so they act even with a dialog up. Other letters go to the dialog's own keys while one is
 * open, and extended keys are ignored then. The Q and W toggles keep the two-bit computer_control
 * mask in step with each side's computer mode.
 */
#include "game/game_keys.h"

#include <cctype>
#include <cstdio>

#include "game/menus.h"
#include "model/rules/computer_player_calls.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/random.h"
#include "operations/ground/unit_reorganisation.h"
#include "platform/gfx.h"
#include "platform/keys.h"
#include "strategy/diplomacy/front_option_costs.h"
#include "ui/map/edge_scrolling.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_window.h"
#include "ui/map/whole_map.h"
#include "ui/screens/command_window.h"
#include "ui/screens/setup_script_dialogs.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

// Shown as "Version 1.31".
constexpr int VERSION_NUMBER = 31;

void show_one_line(const char* text) {
  const char* lines[] = {text};
  show_short_message_box(lines, 1);
}

void show_version() {
  char text[32];
  std::snprintf(text, sizeof text, "Version 1.%d", VERSION_NUMBER);
  show_one_line(text);
}

void flip_die_roll_display() {
  die_roll_display = die_roll_display ? 0 : 1;
  show_one_line(die_roll_display ? "Die Roll Display On" : "Die Roll Display Off");
}

void flip_manual_die_rolls() {
  manual_die_rolls = manual_die_rolls ? 0 : 1;
  show_one_line(manual_die_rolls ? "Manual Die Rolls On" : "Manual Die Rolls Off");
}

// One side to the computer or back to a person: `own` is its bit of
// computer_control (1 the Allies, 2 the Axis), `other` the other side's.
void toggle_side_computer(std::int32_t& side_mode, int own, int other, void (*choose_plan)(),
                          void (*rank_priorities)()) {
  // Handing a side back to a person keeps only the other side's bit when both sides were
  // computer-run (mask 3). Otherwise the mask drops to 0.
  if (side_mode != COMPUTER_MODE_HUMAN) {
    side_mode = COMPUTER_MODE_HUMAN;
    computer_control = computer_control == 3 ? other : 0;
    return;
  }
  // The mask becomes 3 if the other side alone was computer-run, or this side's bit alone
  // otherwise. For example, W with mask 1 gives 3.
  computer_control = computer_control == other ? 3 : own;
  side_mode = COMPUTER_MODE_HIGH;
  choose_plan();
  rank_priorities();
  // The computer takes over the step in hand, not only the next one.
  ai_dispatch_pending = 1;
}

// Q: the Allies to the computer or back to a person.
void toggle_allied_computer() {
  toggle_side_computer(allied_computer_mode, 1, 2, computer_player.choose_allied_plan,
                       computer_player.allied_rank_priorities);
}

// W: the Axis twin of Q.
void toggle_axis_computer() {
  toggle_side_computer(axis_computer_mode, 2, 1, computer_player.choose_axis_plan,
                       computer_player.axis_rank_priorities);
}

// X and Z work only while either side's computer mode is 3 or 6.
bool growth_editing_allowed() {
  for (int mode : {allied_computer_mode, axis_computer_mode})
    if (mode == 3 || mode == 6) return true;
  return false;
}

// The mouse pointer is hidden while the Done button's callback runs.
void press_done() {
  gfx_show_mouse(0);
  done_button_pressed(0, 1);
  gfx_show_mouse(1);
}

// Letters and Enter. With a dialog up, the dialog's own keys answer it.
void run_ascii_key(int ascii) {
  // Q and W match only in upper case, before toupper. The other letters take either case.
  switch (ascii) {
    case 'Q': toggle_allied_computer(); return;
    case 'W': toggle_axis_computer(); return;
    default: break;
  }
  int letter = std::toupper(ascii);
  if (letter == 'U' && current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_FRONT_OPTIONS) {
    undo_front_options();
    return;
  }
  if ((letter == 'X' || letter == 'Z') && growth_editing_allowed()) {
    if (letter == 'X')
      modify_growth_percentages();
    else
      modify_brp_base();
    return;
  }
  if (dialog_mode != DIALOG_NONE) {
    dialog_key_command(ascii);
    return;
  }
  switch (letter) {
    case 'B': begin_remove_bridgehead(); break;
    case 'D': press_done(); break;
    // H flips the control overlay only outside debug mode.
    case 'H':
      if (!debug_mode) toggle_control_overlay();
      break;
    case 'S': toggle_sound(); break;
    case 'V': show_version(); break;
    default: break;
  }
}

// The cursor keys Home, Up, PgUp, -, Left, -, Right, -, End, Down, PgDn
// press these buttons of the scroll rosette.
int rosette_button_of(int extended) {
  switch (extended) {
    case EXT_HOME: return 5;
    case EXT_UP: return 1;
    case EXT_PAGE_UP: return 6;
    case EXT_LEFT: return 3;
    case EXT_RIGHT: return 4;
    case EXT_END: return 8;
    case EXT_DOWN: return 2;
    case EXT_PAGE_DOWN: return 9;
    default: return 0;
  }
}

void run_extended_command(int extended) {
  switch (extended) {
    case EXT_F2: toggle_map_style(); return;
    case EXT_F3: toggle_whole_map_view(); return;
    case EXT_F4: begin_break_up_air(); return;
    case EXT_F5: begin_combine_air(); return;
    case EXT_F6: begin_place_airbase(); return;
    case EXT_F7: show_tables_menu(0, 1); return;
    case EXT_F8: show_actions_menu(0, 1); return;
    case EXT_F9: show_status_menu(0, 1); return;
    case EXT_F10: flip_die_roll_display(); return;
    case EXT_SHIFT_F10: flip_manual_die_rolls(); return;
    // Shift-F7 saves the set-up script only in set-up mode; at other times it is swallowed.
    case EXT_SHIFT_F7:
      if (current_mode == MODE_SETUP) save_setup_script();
      return;
    default: break;
  }
  if (int n = rosette_button_of(extended)) press_scroll_button(n);
}

}  // namespace

void run_key_command(int ascii, int extended) {
  // The exit key asks its question only with no dialog up; inside a dialog it is dropped.
  if (is_exit_key(ascii, extended)) {
    if (dialog_mode == DIALOG_NONE) ask_exit_question();
    return;
  }
  if (ascii != 0) {
    run_ascii_key(ascii);
    return;
  }
  // With a dialog up an extended key does nothing, since dialogs take only ASCII keys here.
  if (extended == 0 || dialog_mode != DIALOG_NONE) return;
  gfx_show_mouse(0);
  run_extended_command(extended);
  gfx_show_mouse(1);
}
