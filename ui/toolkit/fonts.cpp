/*
 * Holds the handles of the game's fonts, where 0 means not loaded. Each font is loaded on its
 * first request and reused after that. When a load fails, the program aborts with the cause.
 * forget_fonts only clears the handles, which is why unload_game_fonts calls font_unload(-1)
 * before forgetting them.
 */
#include "ui/toolkit/fonts.h"

#include <cstring>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/font.h"
#include "ui/toolkit/messages.h"

int small_font = 0;
int message_font = 0;
int fixed_message_font = 0;
int large_font = 0;
int simple_font = 0;
int block_font = 0;

int load_font_or_fail(const char* file_name) {
  if (int handle = font_load(file_name)) return handle;
  std::vector<std::uint8_t> bytes;
  // The failed file is read again to find the cause. If it reads in full, it is damaged or short.
  // If it is longer than FONT_FILE_MOST_BYTES, it is too long. Any other outcome goes to
  // fatal_error3 with code 10.
  switch (dos_read_whole_file(file_name, &bytes, FONT_FILE_MOST_BYTES)) {
    case file_read::read:
      abort_with_message((std::string("The font file ") + file_name + " is damaged or too short.").c_str());
    case file_read::too_long: abort_with_message((std::string("The font file ") + file_name + " is too long.").c_str());
    default: fatal_error3(10, file_name, "", "");
  }
}

void load_button_font(const char* file_name) {
  if (!small_font) small_font = load_font_or_fail(file_name);
}

void load_dialog_fonts(const char* file_name) {
  // Once loaded, a later call with another file name keeps the first font.
  if (message_font) return;
  message_font = load_font_or_fail(file_name);
  fixed_message_font = font_load("fixmess.fgx");
  if (!fixed_message_font) fixed_message_font = message_font;
}

void load_large_font() {
  if (!large_font) large_font = load_font_or_fail("regal18.fgf");
}

void load_status_fonts() {
  load_large_font();
  if (!simple_font) simple_font = load_font_or_fail("simple09.fgf");
  if (!block_font) block_font = load_font_or_fail("block05.fgf");
}

void forget_fonts() {
  small_font = 0;
  message_font = 0;
  fixed_message_font = 0;
  large_font = 0;
  simple_font = 0;
  block_font = 0;
}

void unload_game_fonts() {
  font_unload(-1);
  forget_fonts();
}

void draw_text(const char* text) { font_draw_text(text, static_cast<int>(std::strlen(text))); }

int text_width_in(int font, const char* text) {
  int current = font_current();
  font_select(font);
  int width = font_text_width(text, static_cast<int>(std::strlen(text)));
  // When no font was selected before (0), the measured font stays selected.
  if (current) font_select(current);
  return width;
}
