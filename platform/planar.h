// Writing planar picture rows into a page.
//
// A planar row is a series of 4-byte groups, each group 8 pixels: byte k is
// bit plane k of the 8 pixels, the most significant bit the leftmost pixel,
// and a pixel's colour is the sum of its plane bits shifted left by k.
#pragma once

#include <cstdint>

// Writes `rows` rows of `ncols` groups to `page`. Source row 0 (at `source`)
// goes to screen row `bottom_y`, source row r to bottom_y - r (upwards);
// source rows are `source_stride` bytes apart. The first pixel of each row
// lands at screen x `x`. Pixels outside the page are not written.
void planar_put_rows(const std::uint8_t* source, int source_stride, int x, int bottom_y,
                     int ncols, int rows, int page);
