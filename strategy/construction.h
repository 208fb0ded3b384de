// Construction: placing units from the force pool.
#pragma once

// A click placing the selected unit (set-up and construction).
void build_hex_click(int selection, int x, int y, int mouse_button);
