#include "model/setup_script_saving.h"

// not built yet: nothing is saved.
void save_setup_script() {}
