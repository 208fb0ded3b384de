// The set-up phase of a new game: the scenario is loaded and every nation
// it names places its forces in turn, from the set-up panel.
#pragma once

void start_new_game_setup();
