#include "ui/screen_teardown.h"

// not built yet: the panels release their own data.
void free_phase_names() {}
void free_map_panel_pictures() {}
