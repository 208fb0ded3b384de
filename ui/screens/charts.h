// The rules charts of the Tables menu: PCX pictures shown over the whole
// screen until the player clicks or presses a key.
#pragma once

constexpr int CHART_COUNT = 10;

// The chart file of Tables-menu entry 1..10 for the map style in use
// (the Map Legend has its own picture for the relief map).
const char* chart_file_name(int entry, int style);
// Shows the chart of the entry centred on the screen; a chart file that
// cannot be read is fatal error 10.
void show_chart(int entry);
