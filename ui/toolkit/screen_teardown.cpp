/*
 * Releases the fonts, phase names, windows, map pictures and sound of a game in that order, then
 * the game data itself, nulling each pointer after its block is released.
 */
#include "ui/toolkit/screen_teardown.h"

#include "model/files/game_data.h"
#include "model/state/blocks.h"
#include "ui/map/small_map.h"
#include "ui/screens/panel_picture.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

void free_phase_names() {
  // Cleared first so that it never points at a released name.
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
