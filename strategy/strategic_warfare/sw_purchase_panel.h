// The strategic warfare purchase panel in the hex information window.
#pragma once

void draw_sw_purchase();
