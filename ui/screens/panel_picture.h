// The spare panel picture "iw_buf.img", loaded with the game screen and held
// until the game data is released.
#pragma once

#include <cstdint>

constexpr int PANEL_PICTURE_BYTES = 23968;
extern std::uint8_t* panel_picture;

// Loads the picture; fatal 25 without memory for it, fatal 10 when the file
// is missing; a file shorter than the picture stops the game saying so.
void load_panel_picture();
