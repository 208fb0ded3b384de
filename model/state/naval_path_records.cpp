#include "model/state/naval_path_records.h"

#include "model/state/movement_work.h"

int interception_of_path(int id) {
  movement_work_rec* work = movement_work();
  for (const naval_path_rec* p = work ? work->path_list : nullptr; p; p = p->next)
    if (p->id == id) return p->interception_number;
  return 0;
}
