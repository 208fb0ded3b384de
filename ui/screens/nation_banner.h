// The banner of the nation (or, for 199, the side) whose turn it is.
#pragma once

constexpr int SIDE_BANNER = 199;

void show_nation_banner(int nation);
