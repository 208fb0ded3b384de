// Minor countries joining a major power.
#pragma once

// The minor joins the major: as its minor ally (nations 8, 10, 12, 16, 17,
// 19, 40, 41) or as a country it intervened in.
void activate_minor_ally(int minor, int major);
