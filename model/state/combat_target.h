// The target hex of the ground combat or mission in progress.
#pragma once

// True with the target hex while a combat is in progress.
bool current_combat_target(int& x, int& y);
