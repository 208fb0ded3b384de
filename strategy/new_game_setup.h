// The set-up phase of a new game: the scenario is loaded and every nation
// places its forces.
#pragma once

void start_new_game_setup();
