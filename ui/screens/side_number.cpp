#include "ui/screens/side_number.h"

#include <cstdint>
#include <vector>

#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"

namespace {
const int digit_width_bytes = 6;
const int digit_rows = 11;
}  // namespace

void draw_side_number() {
  std::vector<std::uint8_t> image;
  if (!dos_read_file(phasing_side == first_side ? "one.img" : "two.img", &image, digit_width_bytes * digit_rows)) return;
  if (image.size() < static_cast<std::size_t>(digit_width_bytes * digit_rows)) return;
  gfx_move_to(425, 379);
  gfx_put_packed_image(image.data(), digit_width_bytes, digit_rows);
}
