// Air missions: counter-air, ground support and defensive air.
#pragma once

// A click in an air mission step.
void air_mission_click(int x, int y);
// Done of the offensive air missions.
void finish_offensive_missions();
// Done of the defensive air support step.
void finish_das_step();
// Done of the interception of defensive air support.
void finish_das_interception();
