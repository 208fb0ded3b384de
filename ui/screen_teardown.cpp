#include "ui/screen_teardown.h"

#include "model/blocks.h"
#include "ui/panel_picture.h"
#include "ui/phase_name_window.h"
#include "ui/small_map.h"

void free_phase_names() {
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
