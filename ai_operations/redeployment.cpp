#include "ai_operations/redeployment.h"

// not built yet: the computer redeploys nothing.
void ai_redeploy_by_priority() {}
