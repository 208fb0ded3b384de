/*
 * Creates the game screen's panels in a fixed order: the die-roll prompts first, and the panel
 * picture loaded between the small map and the hex information window. The header lists the order
 * of the windows.
 */
#include "ui/screens/game_screen.h"

#include "ui/map/scroll_rosette.h"
#include "ui/map/small_map.h"
#include "ui/map/zoom_window.h"
#include "ui/screens/command_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/screens/odds_panel.h"
#include "ui/screens/panel_picture.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/die_roll.h"
#include "ui/toolkit/message_line_window.h"

void create_game_panels() {
  install_die_roll_prompts();
  create_scroll_window();
  create_small_map_window();
  load_panel_picture();
  create_hex_info_window();
  create_zoom_window();
  create_odds_window();
  create_message_line_window();
  create_command_window();
  create_phase_name_window();
}
