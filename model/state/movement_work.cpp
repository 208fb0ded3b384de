/*
 * Reaches the movement record in the shared work buffer, creates it on demand and frees what hangs
 * on it. The path being plotted belongs to the record until it is put on the path list. Every drop
 * of it therefore checks the list first, so a listed path is never freed twice.
 */
#include "model/state/movement_work.h"

#include "model/files/fatal_errors.h"
#include "model/state/combat_record.h"
#include "model/state/naval_path_records.h"
#include "model/state/work_buffer.h"

movement_work_rec* movement_work() {
  // Any other buffer type gives null, so callers must test the result.
  if (work_buffer_type != WORKBUF_MOVEMENT) return nullptr;
  return static_cast<movement_work_rec*>(work_buffer);
}

bool interception_being_designed() {
  const movement_work_rec* work = movement_work();
  return work && work->design_interception;
}

movement_work_rec* alloc_movement_work() {
  // Fatal error 39 is raised when the buffer cannot be set to this type.
  if (!set_work_buffer(WORKBUF_MOVEMENT)) fatal_error(39);
  return movement_work();
}

namespace {

// The path being plotted belongs to the record until the fleet's arrival
// puts it on the path list; one dropped before that is freed here.
void drop_current_path(movement_work_rec& work) {
  naval_path_rec* path = work.current_path;
  // The field is cleared before any return, so the record never keeps a pointer to a freed path.
  work.current_path = nullptr;
  if (!path) return;
  // A path already on the list is owned by the list and freed with it.
  for (const naval_path_rec* listed = work.path_list; listed; listed = listed->next)
    if (listed == path) return;
  delete_naval_path(path);
}

}  // namespace

void reset_movement_selection() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  work->selected_unit = nullptr;
  drop_current_path(*work);
  // NO_HEX marks the selected and current hexes as unset.
  work->selected_x = work->selected_y = NO_HEX;
  work->current_x = work->current_y = NO_HEX;
}

void release_movement_records(movement_work_rec& work) {
  // The current path must be dropped before the list is freed, because dropping it walks the list.
  drop_current_path(work);
  free_naval_path_list(work.path_list);
  work.path_list = nullptr;
  // Deleting a null combat record does nothing, so this is fine when no attack is in progress.
  delete work.combat;
  work.combat = nullptr;
}
