/*
 * Looks at the list chooser through the dialog state and window 1's buttons, whose picture field
 * holds each label's text.
 */
#include "tests/support/list_chooser_view.h"

#include <gtest/gtest.h>

#include "model/state/game_state.h"
#include "platform/host.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

// Up only while the dialog mode is the list and the first window in window_list has id 1.
bool list_up() { return dialog_mode == DIALOG_LIST && window_list && window_list->id == 1; }

std::vector<std::string> list_entries() {
  std::vector<std::string> labels;
  if (!list_up()) return labels;
  for (const button_rec* b = window_list->buttons; b; b = b->next)
    if (static_cast<int>(b->id) != list_done_id) labels.push_back(reinterpret_cast<const char*>(b->picture));
  return labels;
}

void click_entry(const std::string& label) {
  if (list_up())
    for (const button_rec* b = window_list->buttons; b; b = b->next)
      if (label == reinterpret_cast<const char*>(b->picture)) {
        // Queues a press 4 pixels in from the button's top-left corner, in screen coordinates; it
        // takes effect only when the event loop runs.
        host_queue_mouse_press(1, window_list->x0 + b->x0 + 4, window_list->y0 + b->y0 + 4);
        return;
      }
  // Also reached when no list is up at all.
  ADD_FAILURE() << "no entry " << label;
}

bool list_title_shows(const char* title) {
  return list_up() && text_shown(title, {message_font, 0, 1, 320, window_list->y0 + 2, 7});
}
