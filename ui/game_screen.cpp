/*
 * Installs the die-roll prompts and then creates each panel window of the game screen in turn, in
 * the order the header lists them.
 */
#include "ui/game_screen.h"

#include "ui/command_window.h"
#include "ui/die_roll.h"
#include "ui/hex_info_window.h"
#include "ui/message_line_window.h"
#include "ui/odds_panel.h"
#include "ui/panel_picture.h"
#include "ui/phase_name_window.h"
#include "ui/scroll_rosette.h"
#include "ui/small_map.h"
#include "ui/zoom_window.h"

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
