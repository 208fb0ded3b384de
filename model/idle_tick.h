// The step every wait loop takes to keep the screen alive.
#pragma once

void idle_tick();
