/*
 * Builds the command window's five text buttons from a table and routes their presses. Tables,
 * Status and Actions go through command_menus, whose pointers stay no_menu until they are
 * replaced. Done ends the current step through step_dispatch with the current mode and sub-mode.
 * Exit asks for confirmation before leaving.
 */
#include "ui/screens/command_window.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/rules/mode_machine.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/windows.h"

namespace {

void commands_nothing_clicked(int, int, int, int) {}
void commands_nothing_drawn(int, int, int) {}
void no_menu(unsigned, int) {}

void tables_pressed(unsigned button_id, int mouse_button) { command_menus.tables(button_id, mouse_button); }
void status_pressed(unsigned button_id, int mouse_button) { command_menus.status(button_id, mouse_button); }
void actions_pressed(unsigned button_id, int mouse_button) { command_menus.actions(button_id, mouse_button); }

struct command_button {
  unsigned id;
  const char* label;
  int x0, y0, x1, y1;
  button_fn action;
};

// Done takes the whole top row, and the other four share a two-by-two grid below it. Status has id
// 666, and the other buttons have ids 1..4.
constexpr command_button command_buttons[] = {
    {2, "Done", 0, 0, 63, 21, done_button_pressed},   {1, "Tables", 0, 21, 34, 34, tables_pressed},
    {666, "Status", 34, 21, 63, 34, status_pressed},  {4, "Actions", 0, 34, 34, 46, actions_pressed},
    {3, "Exit", 34, 34, 63, 46, exit_button_pressed},
};

}  // namespace

command_menu_calls command_menus = {no_menu, no_menu, no_menu};

void create_command_window() {
  create_window(WIN_COMMANDS, 2, 432, 68, 478, 7, commands_nothing_clicked, commands_nothing_drawn);
  for (const command_button& b : command_buttons)
    add_text_button(WIN_COMMANDS, b.id, b.x0, b.y0, b.x1, b.y1, 11, b.label, 0, 0, b.action);
  // This is set once all five buttons exist, before the first redraw.
  panel_buttons_made = 1;
  redraw_window(WIN_COMMANDS);
}

void done_button_pressed(unsigned, int) { step_dispatch.finish_step(current_mode, current_sub_mode); }

void exit_button_pressed(unsigned, int) { confirm_exit_unsaved(); }
