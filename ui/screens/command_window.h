// Window 6, the command buttons: Done, Tables, Status, Actions and Exit.
#pragma once

void create_command_window();
// Done (also the key D): ends the current step.
void done_button_pressed(unsigned button_id, int mouse_button);
// Exit: asks, and on yes leaves the program without saving.
void exit_button_pressed(unsigned button_id, int mouse_button);
