// The modal dialogs through which every part of the game talks to the
// player: message boxes, yes/no questions, grids of check boxes and of radio
// buttons, the paged list chooser, the number chooser, the one-line text
// entry and the notice of a nation's fall.
//
// Each dialog is window 1, built while the game's windows are parked, and
// runs the event loop until one of its buttons sets dialog_done. The keys
// 'o' (Enter), 'y', 'n' and 'd' answer a dialog as a click on its button
// would (ui/toolkit/dialog_keys.h). While the computer opponent replays its input and
// the queue runs empty, a dialog closes at once: a question answers No, a
// list Done, the number chooser 0.
#pragma once

#include <cstdint>

// dialog_mode codes (ui/toolkit/windows.h holds dialog_mode itself).
constexpr int DIALOG_NONE = 0;
constexpr int DIALOG_MESSAGE = 1;
constexpr int DIALOG_LIST = 2;
constexpr int DIALOG_YES_NO = 55;
constexpr int DIALOG_NUMBER = 58;
constexpr int DIALOG_RADIO_GRID = 69;
constexpr int DIALOG_NUMBER_SETUP = 77;
constexpr int DIALOG_CHECK_GRID = 105;

// Ids of the number chooser's plus, minus and Done buttons.
constexpr unsigned NUMBER_PLUS_ID = 1;
constexpr unsigned NUMBER_MINUS_ID = 2;
constexpr unsigned NUMBER_DONE_ID = 99;

// Result of a question (1 Yes, 0 No) or of the list chooser (entry, 0 Done).
extern int dialog_choice;
// Parameters of the grid dialogs, read by their callbacks. The front-options
// grid shares the radio grid's callback: it sets grid_kind to its window id
// (4) and points these at its own rows before it builds its boxes.
extern int grid_kind;
extern int grid_columns;
extern int grid_column_width;
extern std::uint8_t* grid_row_bytes;
extern int grid_okay_id;
// Id of the list chooser's Done button on the page shown.
extern int list_done_id;
// The number chooser's current value, maximum and the x of its value text.
extern int chooser_value;
extern int chooser_max;
extern int chooser_value_x;

void show_message_box(const char* text);
// Shows the lines with an Ok button, in the window colour, in the fixed font
// when fixed_font is 1.
void show_message_box_lines(const char* const* lines, int count, int window_colour, int fixed_font);
// Shows them only when debug_mode is set or there are at most two lines.
void show_short_message_box(const char* const* lines, int count);
void show_fixed_message_box(const char* const* lines, int count);

// 1 for Yes, 0 for No.
int ask_yes_no(const char* const* lines, int count);
int ask_yes_no_lines(const char* const* lines, int count, int fixed_font);
// A one-line question: true for Yes.
bool ask_yes_no_line(const char* question);

// Grids of `rows` rows and `columns` columns of boxes; row_bytes holds one
// byte a row. row_labels[0] heads the row-label column, row_labels[1..rows]
// name the rows. The check grid edits bit c of a row's byte for column c;
// the radio grid sets a row's byte to the chosen column + 1.
void check_grid_dialog(int columns, int rows, std::uint8_t* row_bytes, const char* const* column_labels,
                       const char* const* row_labels, const char* title);
void radio_grid_dialog(int columns, int rows, std::uint8_t* row_bytes, const char* const* column_labels,
                       const char* const* row_labels, const char* title);
// The radio grid's box callback (also the front-options grid's).
void radio_grid_click(unsigned button_id, int mouse_button);

// Pages through the entries; the 1-based number of the chosen entry, or 0
// for Done. first and last give the page to show first and hold the page
// shown last.
int choose_from_list(const char* title, const char* const* entries, int count, std::int16_t* first,
                     std::int16_t* last);

// A value from 0 to max, set with plus and minus buttons (1 a left click,
// 10 any other).
int choose_number(const char* title, const char* text, int max);

// Edits the text in the buffer (of buffer_size bytes, terminator included)
// from the keyboard until Enter; Esc empties it, Backspace removes the last
// character. Returns 1.
int enter_text(const char* prompt, char* buffer, int buffer_size);

// The full-screen notice of a nation's fall: kind 0 "Falls", 1 "Captured",
// other kinds no second line. Waits for a left click or a key.
void show_nation_falls_screen(const char* name, int side, int nation, int kind);
// The calendar's year picture for the current turn.
void draw_year_picture();
