#include "strategy/sw_purchase_panel.h"

// not built yet: the strategic warfare purchase.
void draw_sw_purchase() {}
