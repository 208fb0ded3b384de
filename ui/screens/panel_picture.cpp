/*
 * Allocates the picture's block on the first call and reuses it on later calls, then fills it from
 * "iw_buf.img" through a byte reader, stopping the game when the file holds fewer bytes than the
 * picture.
 */
#include "ui/screens/panel_picture.h"

#include "model/files/game_data.h"
#include "model/state/blocks.h"
#include "platform/byte_io.h"
#include "ui/toolkit/messages.h"

std::uint8_t* panel_picture = nullptr;

void load_panel_picture() {
  if (!panel_picture) {
    panel_picture = static_cast<std::uint8_t*>(alloc_block(PANEL_PICTURE_BYTES));
    if (!panel_picture) fatal_error(25);
  }
  std::vector<std::uint8_t> bytes = read_file_or_fail("iw_buf.img", PANEL_PICTURE_BYTES);
  byte_reader in(bytes);
  in.bytes(panel_picture, PANEL_PICTURE_BYTES);
  if (!in.ok()) abort_with_message("The file iw_buf.img is too short.");
}
