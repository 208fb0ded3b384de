// The panels of an interception being designated, drawn over the hex
// information window: the task force under attack and the intercepting
// force by point.
#pragma once

struct interception_rec;
struct naval_path_rec;

void draw_interception_panel();
void draw_defending_force(const naval_path_rec* route, int x, int y);
void draw_intercepting_force(const interception_rec* record);
// One counter type of a panel with its count: column c, row r of the left
// (flag 0) or right (flag 1) panel.
void draw_force_counter(int column, int row, const unsigned char* picture, int count, int flag);
