#include "operations/air_missions.h"

// not built yet: the step waits for the player and does nothing.
void air_mission_click(int, int) {}
void finish_offensive_missions() {}
void finish_das_step() {}
void finish_das_interception() {}
