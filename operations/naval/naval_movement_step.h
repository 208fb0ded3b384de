// The start of naval movement in a player turn or a minor ally's sub-turn.
#pragma once

void start_naval_movement();
