// The two map pictures of the current map style, kept open for the game:
// the detailed picture the view scrolls over and the whole-map picture.
#pragma once

#include <cstdio>

extern std::FILE* map_picture_file;
extern std::FILE* whole_map_picture_file;

// Opens the pictures of map_style (1 plain, 2 relief); a missing file is fatal 10.
void open_map_pictures();
void close_map_pictures();
// Key F2: the other map style, with its small map; redraws the map, the
// small map and the hex information.
void toggle_map_style();
