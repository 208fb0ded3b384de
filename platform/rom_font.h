// The BIOS font's glyph patterns: 7 rows of 5 bits (bit 4 the left pixel),
// top row first. Characters outside 32..126 give a blank.
#pragma once

#include <cstdint>

const std::uint8_t* rom_glyph(unsigned char c);
