/*
 * Gives the grants record only while the shared work buffer holds that type.
 */
#include "model/state/grants_work.h"

#include "model/state/work_buffer.h"

grants_work_rec* grants_work() {
  return work_buffer_type == WORKBUF_GRANTS ? static_cast<grants_work_rec*>(work_buffer) : nullptr;
}
