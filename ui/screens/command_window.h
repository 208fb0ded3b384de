// Window 6, the command buttons: Done, Tables, Status, Actions and Exit.
#pragma once

// The menus behind Tables, Status and Actions, which start the steps'
// actions. The flow of play puts them here as the program starts; without
// it the three buttons do nothing.
struct command_menu_calls {
  void (*tables)(unsigned button_id, int mouse_button);
  void (*status)(unsigned button_id, int mouse_button);
  void (*actions)(unsigned button_id, int mouse_button);
};
extern command_menu_calls command_menus;

void create_command_window();
// Done (also the key D): ends the current step.
void done_button_pressed(unsigned button_id, int mouse_button);
// Exit: asks, and on yes leaves the program without saving.
void exit_button_pressed(unsigned button_id, int mouse_button);
