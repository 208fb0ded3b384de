/*
 * Keeps each hex's pre-move controller in the masked bits of its snapshot byte; the other bits are
 * capture flags, cleared separately without touching the controller.
 */
#include "operations/ground/control_snapshot.h"

#include "model/state/hex_map.h"

void snapshot_hex_control() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      h.snapshot = static_cast<std::uint8_t>((h.snapshot & ~HEX_SNAPSHOT_MASK) | (hex_controller(h) & HEX_SNAPSHOT_MASK));
    }
}

void clear_hex_capture_flags() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) hex_at(x, y).snapshot &= HEX_SNAPSHOT_MASK;
}
