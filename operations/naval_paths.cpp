#include "operations/naval_paths.h"

// not built yet: the plotted routes come with naval movement.
int interception_of_path(int) { return 0; }
