// Reading a text off the screen: whether the shown page has the text where
// the game draws it, pixel for pixel, in the font and colours given.
#pragma once

#include <string>

struct text_place {
  int font;                   // a handle of ui/toolkit/fonts.h
  int h_justify, v_justify;   // as font_justify
  int x, y;                   // the drawing position
  int paper, ink = 0;         // the colour behind the text and of its ink
};

// The text's rectangle of page 0 equals that rectangle with the text drawn
// afresh over the paper colour. Page 0 and page 1 are left as they were.
bool text_shown(const char* text, const text_place& at);
// Line i (0 the first) of the message box that is up, read off the screen.
bool box_line_shows(int i, const std::string& text);
