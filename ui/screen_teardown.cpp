/*
 * Releases what the game screen holds, in this order: fonts, phase names, windows, the small map
 * and panel pictures, sound, and last the game data. Each block freed in this file has its pointer
 * set to null.
 */
#include "ui/screen_teardown.h"

#include "model/blocks.h"
#include "model/game_data.h"
#include "ui/fonts.h"
#include "ui/panel_picture.h"
#include "ui/phase_name_window.h"
#include "ui/small_map.h"
#include "ui/sound.h"
#include "ui/windows.h"

namespace {

void free_phase_names() {
  // It is cleared first because it points into a block that is released below and must not be left
  // dangling.
  current_phase_name = nullptr;  // it points at one of the names
  for (char*& name : phase_names) {
    release_block(name, PHASE_NAME_BYTES);
    name = nullptr;
  }
}

void free_map_panel_pictures() {
  release_block(small_map_image, SMALL_MAP_BYTES);
  small_map_image = nullptr;
  release_block(panel_picture, PANEL_PICTURE_BYTES);
  panel_picture = nullptr;
}

}  // namespace

void free_game_and_screen_data() {
  unload_game_fonts();
  free_phase_names();
  free_all_windows();
  free_map_panel_pictures();
  shutdown_sound();
  free_game_data();
}
