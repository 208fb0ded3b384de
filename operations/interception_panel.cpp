#include "operations/interception_panel.h"

// not built yet: the interception panel.
void draw_interception_panel() {}
bool interception_being_designed() { return false; }
