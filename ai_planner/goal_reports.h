// The computer player's long-term goals, its priorities top first, in boxes
// of ten for a developer following its play (shown under debug_mode).
#pragma once

void show_allied_long_term_goals();
void show_axis_long_term_goals();
