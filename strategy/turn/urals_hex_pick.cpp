/*
 * Accepts a click only inside the grid, on one of the two easternmost hexes of its row, and on a
 * Soviet-controlled hex. It then stores the hex and ends the dialog. Any other click posts the
 * message and the pick waits.
 */
#include "strategy/turn/urals_hex_pick.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

std::int32_t urals_hex_x = 0;
std::int32_t urals_hex_y = 0;

namespace {

// x 49 or 50 on an even row, 48 or 49 on an odd row.
bool among_two_easternmost(int x, int y) {
  int last = y % 2 == 0 ? 50 : 49;
  return x == last || x == last - 1;
}

}  // namespace

void pick_urals_hex_click(int x, int y) {
  if (hex_in_grid(x, y) && among_two_easternmost(x, y) && hex_controller(hex_at(x, y)) == NATION_USSR) {
    urals_hex_x = x;
    urals_hex_y = y;
    dialog_done = 1;
    return;
  }
  set_message_line("Hex choosen must be a Russian hex East of the Urals");
}
