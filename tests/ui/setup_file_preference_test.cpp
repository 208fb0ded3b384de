// The File set-up preference with no set-up files: the player is told once
// for each side that asked, and the set-up goes on by hand under its caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13, ALLIES_FILE = 17, AXIS_FILE = 19;
constexpr int TEST_STOP = 77;

// Pixels of the caption's text colour in the phase-name strip.
int caption_ink() {
  const window_rec* w = find_window(WIN_PHASE_NAME);
  if (!w) return -1;
  int ink = 0;
  for (int y = w->y0 + 2; y < w->y1 - 1; y++)
    for (int x = w->x0 + 2; x < w->x1 - 1; x++) ink += gfx_read_pixel(x, y) == 0;
  return ink;
}

}  // namespace

class setup_file_preference_test : public ui_test {};

TEST_F(setup_file_preference_test, NoSetUpFilesIsSaidOnceForEachSideAndTheCaptionStays) {
  struct row {
    std::vector<unsigned> file_boxes;
    int messages;
  } const rows[] = {{{ALLIES_FILE}, 1}, {{AXIS_FILE}, 1}, {{ALLIES_FILE, AXIS_FILE}, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.messages);
    int messages = 0, pumps_after = 0, ink = -1;
    bool answered = false;
    auto in_game = [&] {
      if (dialog_mode != DIALOG_MESSAGE) answered = false;
      if (input_pending()) return;
      if (dialog_mode == DIALOG_MESSAGE) {
        if (answered) return;  // the Ok is on its way
        answered = true;
        messages++;
        press_key('\r');
        return;
      }
      // The set-up of the first nation stands, waiting for the player.
      if (dialog_mode == 0 && current_mode == MODE_SETUP && messages > 0 && ++pumps_after > 20) {
        keep_screenshot("setup_after_no_files");
        ink = caption_ink();
        dos_exit(TEST_STOP);
      }
    };
    std::vector<screen_point> clicks;
    for (unsigned box : r.file_boxes) clicks.push_back(setup_button(box));
    clicks.push_back(setup_button(NEW_GAME));
    program_end end = run_whole_program({}, setup_then(clicks, in_game));
    ASSERT_EQ(end.status, TEST_STOP) << end.printed;
    EXPECT_EQ(messages, r.messages);
    EXPECT_GT(ink, 20) << "the SET-UP caption is shown";
  }
}
