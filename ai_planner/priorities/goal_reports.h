// The computer player's reports for a developer following its play: its
// priorities top first, in boxes of ten (shown under debug_mode).
#pragma once

#include <cstddef>

void show_allied_long_term_goals();
void show_axis_long_term_goals();

// One line of a report for the priority at a position: the objective and
// its kind; writes at most `size` bytes.
using priority_report_line = void (*)(int objective, int kind, char* out, std::size_t size, const void* data);
// Boxes of ten positions (the fourth box twelve) under the four headings,
// each holding a %s for the side's name; a position past the count shows
// an empty line.
void show_priority_report(int side, const char* const headings[4], priority_report_line line, const void* data);

// One box per priority with a posture, top first, with the factors it was
// given; then the stray units.
void show_allied_immediate_goals();
void show_axis_immediate_goals();
