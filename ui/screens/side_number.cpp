/*
 * Picks "one.img" or "two.img" by whether the phasing side is the turn's first side, reads 66
 * bytes (6 x 11) of it on every call and draws it packed at the panel point. A shorter file goes
 * to refuse_file.
 */
#include "ui/screens/side_number.h"

#include <cstdint>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/gfx.h"

namespace {
const int digit_width_bytes = 6;
const int digit_rows = 11;
}  // namespace

void draw_side_number() {
  const char* name = phasing_side == first_side ? "one.img" : "two.img";
  const std::vector<std::uint8_t> image = read_file_or_fail(name, digit_width_bytes * digit_rows);
  if (image.size() < static_cast<std::size_t>(digit_width_bytes * digit_rows)) refuse_file(name, "is too short");
  gfx_move_to(425, 379);
  gfx_put_packed_image(image.data(), digit_width_bytes, digit_rows);
}
