// Pictures the screens cannot do without.
#pragma once

// Shows the PCX file as gfx_show_pcx does; a missing file is fatal 10 with
// its name, a damaged one stops the game saying so.
void show_pcx_or_fail(const char* file_name, int flags);
