/*
 * Owns the single combat record: allocating replaces any previous one, freeing nulls it, and a
 * failed allocation is fatal.
 */
#include "operations/combat_record.h"

#include <new>

#include "ui/messages.h"

namespace {
combat_rec* record = nullptr;
}

combat_rec* combat_record() { return record; }

combat_rec* alloc_combat_record() {
  free_combat_record();
  record = new (std::nothrow) combat_rec();
  if (!record) fatal_error(38);
  return record;
}

void free_combat_record() {
  delete record;
  record = nullptr;
}
