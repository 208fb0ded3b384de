#include "ai_operations/objective_names.h"

// not built yet: the objectives stay unnamed.
void load_ai_names() {}
