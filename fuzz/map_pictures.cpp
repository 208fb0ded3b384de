// Fuzzes the map pictures (.jsf): a first byte of 0 mod 4 makes the rest
// the detailed picture as it stands, 2 mod 4 the start of a detailed
// picture of full size (the inputs stay small); its blocks are read and
// drawn at places the next bytes choose. An odd first byte makes the rest
// the whole-map picture, drawn whole and cell by cell. The other picture is
// a blank one of its full size.
#include "fuzz/model_fuzz_files.h"
#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/toolkit/screen_buffers.h"

namespace {

const std::vector<std::uint8_t>& blank_detailed() {
  static const std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(MAX_VIEW_ROW + VIEW_BANDS) * MAP_PICTURE_BAND_BYTES, 0x5a);
  return bytes;
}

void draw_detailed_blocks(const std::uint8_t* data, std::size_t size) {
  std::uint8_t* buffer = get_work_buffer(2);
  for (std::size_t i = 1; i + 3 < size && i < 40; i += 4) {
    int column = data[i] % MAP_PICTURE_COLUMNS, band = data[i + 1] % (MAX_VIEW_ROW + VIEW_BANDS);
    int ncols = 1 + data[i + 2] % 20, nbands = 1 + data[i + 3] % 4;
    if (read_map_picture_block(buffer, column, band, ncols, nbands) == 0)
      put_planar_block(buffer, 0, BAND_ROWS * nbands - 1, data[i] % 600, ncols, BAND_ROWS * nbands, 1);
  }
  draw_map_view(data[0] % (MAX_VIEW_COLUMN + 1), data[size - 1] % (MAX_VIEW_ROW + 1));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  gfx_set_video_mode(GFX_MODE_GAME);
  alloc_work_buffers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  const bool detailed = data[0] % 2 == 0;
  if (data[0] % 4 == 2 && bytes.size() < blank_detailed().size())
    bytes.insert(bytes.end(), blank_detailed().begin() + static_cast<long>(bytes.size()), blank_detailed().end());
  map_style = 2;
  model_fuzz::write_file("relifmap.jsf", detailed ? bytes : blank_detailed());
  model_fuzz::write_file("strelif.jsf",
                         detailed ? std::vector<std::uint8_t>(WHOLE_MAP_PICTURE_BYTES, 0x3c) : bytes);
  model_fuzz::run([&] {
    model_fuzz::blank_map_and_catalogue();
    open_map_pictures();
    if (detailed) {
      draw_detailed_blocks(data, size);
    } else {
      whole_map_overlays_ready = 0;
      draw_whole_map();
      redraw_whole_map_hex(data[size - 1] % MAP_COLUMNS, data[size / 2] % MAP_ROWS);
    }
  });
  close_map_pictures();
  return 0;
}
