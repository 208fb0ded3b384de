// The fonts the toolkit and the dialogs draw with. A handle of 0 means not loaded.
#pragma once

extern int small_font;          // "small11.fgf": button labels, small panel texts
extern int message_font;        // "message.fgf": dialogs
extern int fixed_message_font;  // "fixmess.fgx", or message_font when that cannot be loaded
extern int large_font;          // "regal18.fgf": the nation-falls notice, status titles
extern int simple_font;         // "simple09.fgf": the status screens' body text
extern int block_font;          // "block05.fgf": the victory conditions

// Loads small_font from the file unless it is loaded already.
void load_button_font(const char* file_name);
// Unless message_font is loaded: loads it from the file, and
// fixed_message_font from "fixmess.fgx" (falling back to message_font).
void load_dialog_fonts(const char* file_name);
// Loads a font the screens cannot do without: fatal 10 when the file is
// missing; a damaged or short file stops the game saying so.
int load_font_or_fail(const char* file_name);
// Loads large_font from "regal18.fgf" unless it is loaded already.
void load_large_font();
// Loads large_font, simple_font and block_font unless they are loaded.
void load_status_fonts();
// Forgets the handles after the kit's fonts were all unloaded.
void forget_fonts();
// Unloads every font and forgets the handles.
void unload_game_fonts();
// Draws the whole text at the graphics position in the current font,
// colour and justification.
void draw_text(const char* text);
// Width in pixels of the text in the given font (the current font stays).
int text_width_in(int font, const char* text);
