/*
 * Sets the phase name and redraws the window that shows it.
 */
#include "strategy/phase_caption.h"

#include "ui/phase_name_window.h"
#include "ui/windows.h"

void show_phase_name(const char* name) {
  current_phase_name = name;
  redraw_window(WIN_PHASE_NAME);
}
