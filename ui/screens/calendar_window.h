// Window 10, the calendar: the season's picture, the year, the side digit
// and the animated turn indicator of the nation or side whose turn it is.
#pragma once

#include <cstdint>

// Tick scratch of the indicator's animation.
extern std::int32_t banner_step;

void create_calendar_window();
void draw_calendar(int window_id, int x0, int y0);
// Reads the six frames of a ".tur" file into banner_frames.
void load_turn_indicator(const char* file_name);
// The indicator of nation n (above 5: a minor's "neut<n>.tur"), else the
// phasing side's.
void set_turn_indicator(int n);
