// The game's clock: the 40 Hz timer tick and the idle work that every wait
// loop does.
#pragma once

// The banner frame number that keeps the side banner still.
constexpr int BANNER_STOPPED = 7;

// Advances tick_count; the sound layer registers it to run 40 times a second.
void timer_tick();
// Called from every wait loop: animates the side banner and keeps tick_count
// below 1800.
void idle_tick();
// Milliseconds until the tick on which idle_tick next moves the banner (-1
// while it stands still or no clock runs): how long a waiting game may sleep.
int ms_until_banner_moves();
