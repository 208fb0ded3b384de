// Window 3, the small overview map: the whole map in miniature with the
// view's place outlined; a click there moves the view.
#pragma once

#include <cstdint>

constexpr int SMALL_MAP_BYTES = 6555;  // 69 bytes (138 pixels) by 95 rows
extern std::uint8_t* small_map_image;

void create_small_map_window();
// "smallmap.img" for the plain map style, "relief.img" for relief.
void load_small_map_picture();
void draw_small_map(int window_id, int x0, int y0);
void small_map_click(int window_id, int sx, int sy, int mouse_button);
