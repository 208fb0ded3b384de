// Window 4, the hex information panel: the selected hex's text and the list
// of its counter types with a slider, or the panel of the current step.
#pragma once

#include <cstdint>

constexpr std::int32_t NO_HEX_SELECTED = 255;
constexpr std::int32_t US_BOX_SELECTED = 254;
constexpr int HEX_PANEL_ENTRIES = 35;
constexpr int HEX_PANEL_MAX_COUNT = 34;

// Each entry of hex_panel_types (model/state/game_state.h) is (nationality,
// counter slot, count); its picture is kept beside it.
extern std::uint8_t* hex_panel_pictures[HEX_PANEL_ENTRIES];
extern std::int32_t hex_panel_count;
// First visible column (from 1) of the counter list, bound to the slider.
extern std::int32_t unit_list_scroll;
// Set when the current step uses window 4 for its own panel.
extern std::uint8_t unit_panel_shown;
// "morvan.fgf", loaded when window 4 is made.
extern int main_font;

void create_hex_info_window();
void hex_info_window_click(int window_id, int x, int y, int mouse_button);
void draw_hex_info_window(int window_id, int x0, int y0);
// The separator, the zoom and odds panels and the hex text.
void redraw_hex_panels();
// The same and, when a hex is selected, its counter list.
void redraw_hex_panels_with_counters();
// The distinct counter types of a hex, or of the US Box for x 254.
void collect_counter_types(int x, int y);
void draw_counter_types();
// 1 when the current step draws its own panel in window 4.
int phase_uses_info_window();
// The number of like counters, when more than one, centred under the counter
// picture whose lower left corner is (x, y): the hex's list and the
// interception panels count their counter types so.
void draw_counter_count(int x, int y, int count);
// What a change of step does to the panel: no hex stays selected, and the
// step's own panel closes when the new step has none.
void let_go_of_the_hex();
void close_unused_unit_panel();

// The panels the steps draw in window 4 and the clicks they take there: the
// build panel (set-up and construction), the declaration and grant flag
// bars, the interception panels and the strategic-warfare purchase. The
// flow of play puts them here as the program starts; without it the window
// shows no step's panel and takes no click for one.
struct step_panel_calls {
  void (*draw_build_panel)();
  void (*build_panel_click)(int window_id, int x, int y, int mouse_button);
  void (*draw_dow_flag_bar)();
  void (*dow_flag_bar_click)(int window_id, int x, int y, int mouse_button);
  void (*draw_grant_flag_bar)();
  void (*grant_map_click)(int x, int y);
  void (*draw_interception_panel)();
  void (*draw_sw_purchase)();
};
extern step_panel_calls step_panels;

// The hex's text (window 4's left part).
void draw_hex_info_text();
// Appends "West", "East", "Med" for bits 0, 1, 2 of the mask.
void append_front_names(unsigned mask, char* text, int size);
