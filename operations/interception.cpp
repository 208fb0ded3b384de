#include "operations/interception.h"

#include "model/codes.h"
#include "model/game_state.h"
#include "operations/ground_movement.h"
#include "operations/movement_work.h"
#include "operations/naval_movement.h"
#include "operations/naval_paths.h"
#include "ui/map_window.h"

// not built yet: the step waits for the player; a right click shows the hex.
void interception_click(int x, int y, int mouse_button) {
  if (mouse_button != 1) select_hex(x, y);
}
// not built yet: nobody intercepts, so the step's Done leaves every task
// force where its path ended and ground movement begins.
void resolve_interceptions() {
  no_fleet_to_move = 0;
  movement_work_rec* work = movement_work();
  if (current_mode != MODE_MOVEMENT || !work) return;
  while (work->path_list) free_naval_path(work->path_list->id);
  start_ground_movement();
}
void prompt_counter_interception() {}
void prompt_interception_step(int) {}
