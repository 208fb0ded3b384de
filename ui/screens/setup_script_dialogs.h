// The dialogs of saved set-ups: saving one side's deployment under a name,
// and choosing a saved set-up to place.
#pragma once

// The keyboard command of the set-up: saves one side's deployment.
void save_setup_script();
// Lets the player pick a setup of that scenario and side; writes the chosen
// file name into `name` (SETUP_FILE_NAME_BYTES at least; "" when cancelled,
// unchanged when there is none).
void choose_setup_script(char* name, int scenario_number, int side);
