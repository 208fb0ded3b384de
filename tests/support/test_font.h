// Font files made in a test, in the kit's ".fgf" format, with predictable
// glyphs: every printable character but the space is a solid block of ink.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Glyphs of `height` rows; each character c of 33..126 is `width(c)` pixels
// wide with ink in all but its last column and its bottom `descent` rows;
// the space is blank. Cells are as small as the widest glyph allows.
std::vector<std::uint8_t> make_block_font(int height, int descent,
                                          const std::function<int(int)>& width);
