// Blocks of the detailed map picture: reading them from the open picture
// file, writing planar rows into a page, and showing them in the view with
// each hex's contents drawn over the terrain on the hidden page.
//
// A block in memory holds ncols groups of 8 pixels by 47 rows a band, each
// row ncols * 4 bytes as in the file (four plane bytes a group), the bottom
// row first.
#pragma once

#include <cstdint>

constexpr int MAP_PICTURE_COLUMNS = 345;
constexpr int MAP_PICTURE_ROW_BYTES = 1380;
constexpr int MAP_PICTURE_BAND_BYTES = 64860;

// Reads ncols columns from `column` and nbands bands from `band`; 0 read,
// 1 failed (seek, short read, or no file open).
int read_map_picture_block(std::uint8_t* buffer, int column, int band, int ncols, int nbands);
// Writes `rows` rows of a block into the page from the bottom up: the lowest
// row written goes to screen row first_y; last_y is the screen row the
// block's lowest row would have, so the block rows below first_y are skipped.
void put_planar_block(const std::uint8_t* buffer, int first_y, int last_y, int x, int ncols, int rows, int page);
// Reads a block that lies wholly inside the view into the work buffer; null
// when it does not or when the read fails.
std::uint8_t* load_view_block(int first_column, int last_column, int first_band, int last_band, int work_buffer);
// Shows a block read by load_view_block, in pieces of at most 6 bands.
void show_view_block(const std::uint8_t* block, int first_column, int last_column, int first_band, int last_band);
// Reads and shows one block of the view (the redraw of a hex). While the
// screen is seen the redraw waits for the next frame, or for anything that
// draws on or reads a page before it, and is made then with the other
// redraws waiting, each part of the view once.
void redraw_map_area(int first_column, int last_column, int first_band, int last_band);
// Whether redraws wait so (on at the start); off makes each at once. The
// frames shown are the same either way.
void put_off_map_redraws(bool on);
// Whether redraws wait to be made.
bool map_redraws_waiting();
// How many pieces of the view were drawn and copied to the screen so far.
std::uint64_t map_blocks_shown();
// How many times a part of the view (a column of a band) was drawn again
// before the window showed a frame with its first drawing.
std::uint64_t map_parts_drawn_unseen();
// Shows the whole view at (column, row), which become the view's place.
void draw_map_view(int column, int row);
