#include "model/setup_scripts.h"

// not built yet: the setup scripts; no script is chosen and none is run.
void choose_setup_script(char* name, int, int) { name[0] = '\0'; }
void run_setup_script(const char*) {}
