/*
 * Stores the caption, then redraws the window so that it shows.
 */
#include "strategy/turn/phase_caption.h"

#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/windows.h"

void show_phase_name(const char* name) {
  current_phase_name = name;
  redraw_window(WIN_PHASE_NAME);
}
