#include "model/nation_banner.h"

// not built yet: the turn indicator's banner.
void show_nation_banner(int) {}
