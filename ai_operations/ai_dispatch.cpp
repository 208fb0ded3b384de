#include "ai_operations/ai_dispatch.h"

#include "model/game_state.h"

// not built yet: the computer player never acts; the human plays on.
void ai_dispatch() { ai_dispatch_pending = 0; }
