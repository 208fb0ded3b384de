#include "ai_operations/scripted_setup.h"

// not built yet: the scripted deployments set it while they place units.
std::int32_t scripted_setup_active = 0;
