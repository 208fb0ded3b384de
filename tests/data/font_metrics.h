// Text widths in the generated fonts, measured by the game's own font code.
#pragma once

#include <string>

// Width in pixels of `text` in the generated font file `font_file`, as the
// game measures it (the font is loaded once and kept).
int generated_text_width(const std::string& font_file, const std::string& text);
