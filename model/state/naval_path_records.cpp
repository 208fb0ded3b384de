/*
 * Looks up paths in the movement record's path list and frees paths one at a time or as a whole
 * list.
 */
#include "model/state/naval_path_records.h"

#include "model/state/blocks.h"
#include "model/state/movement_work.h"

int interception_of_path(int id) {
  movement_work_rec* work = movement_work();
  // Without a movement record there is no list and the answer is 0; otherwise the first path with
  // that id decides.
  for (const naval_path_rec* p = work ? work->path_list : nullptr; p; p = p->next)
    if (p->id == id) return p->interception_number;
  return 0;
}

void delete_naval_path(naval_path_rec* path) { delete_record(path); }

void free_naval_path_list(naval_path_rec* list) {
  while (list) {
    // The next link is read before the record is deleted.
    naval_path_rec* next = list->next;
    delete_naval_path(list);
    list = next;
  }
}
