#include "ai_operations/minor_deployments.h"

#include "ai_operations/answer_keys.h"
#include "ai_operations/default_placement.h"

// not built yet: the per-country deployments; every minor is placed by the
// first-fit fallback and closed with its Done.
void ai_deploy_minor(int, int) {
  ai_place_remaining_forces();
  queue_ai_done();
}
