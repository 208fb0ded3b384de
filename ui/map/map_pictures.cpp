#include "ui/map/map_pictures.h"

#include <string>
#include <vector>

#include "model/files/fatal_errors.h"
#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_view.h"
#include "ui/map/small_map.h"
#include "ui/toolkit/windows.h"

std::span<const std::uint8_t> map_picture;
std::span<const std::uint8_t> whole_map_picture;

namespace {
// The detailed pictures of the plain and the relief style: a game reads
// each at its first showing and keeps it, so that F2 reads no file again.
std::vector<std::uint8_t> detailed_pictures[2];
std::vector<std::uint8_t> whole_picture;

void close_whole_map_picture() {
  whole_map_picture = {};
  std::vector<std::uint8_t>().swap(whole_picture);
}

// The pictures of map_style, the detailed one from memory once read.
void show_style_pictures() {
  close_whole_map_picture();
  const char* detailed = map_style == 1 ? "fullmap.jsf" : "relifmap.jsf";
  std::vector<std::uint8_t>& picture = detailed_pictures[map_style == 1 ? 0 : 1];
  // The view reaches the bottom band of the picture: a shorter file would
  // leave whatever was drawn before in the pieces it lacks.
  const std::size_t bands_bytes = static_cast<std::size_t>(MAX_VIEW_ROW + VIEW_BANDS) * MAP_PICTURE_BAND_BYTES;
  if (picture.empty()) picture = read_file_or_fail(detailed, bands_bytes);
  map_picture = picture;
  if (map_picture.size() < bands_bytes)
    abort_with_message((std::string("The file ") + detailed + " is damaged or too short.").c_str());
  const char* whole = map_style == 1 ? "storig.jsf" : "strelif.jsf";
  whole_picture = read_file_or_fail(whole, WHOLE_MAP_PICTURE_BYTES);
  if (whole_picture.size() < WHOLE_MAP_PICTURE_BYTES)
    abort_with_message((std::string("The file ") + whole + " is damaged or too short.").c_str());
  whole_map_picture = whole_picture;
}
}  // namespace

void open_map_pictures() {
  close_map_pictures();
  show_style_pictures();
}

void close_map_pictures() {
  map_picture = {};
  for (auto& picture : detailed_pictures) std::vector<std::uint8_t>().swap(picture);
  close_whole_map_picture();
}

void toggle_map_style() {
  map_style = map_style == 1 ? 2 : 1;
  show_style_pictures();
  load_small_map_picture();
  redraw_window(WIN_MAP);
  redraw_window(WIN_SMALL_MAP);
  redraw_window(WIN_HEX_INFO);
}
