// Direct access to the kit's pages and palette, for showing, screenshots and
// tests. Game code draws through gfx.h.
#pragma once

#include <cstdint>

// The 640x480 bytes of a page (0 or 1), row by row from the top. Only the
// current mode's width x height at the top-left is used; a row is always
// GFX_PAGE_WIDTH bytes.
std::uint8_t* page_pixels(int page);
// The 256 DAC entries, 3 bytes each, values 0..63.
const std::uint8_t* dac_entries();
