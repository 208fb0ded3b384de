/*
 * Fills the map view hooks with routines that draw nothing, report no hex in view and the whole
 * map as not shown, until the map window installs its own.
 */
#include "model/map/map_view_calls.h"

namespace {

void no_hex(int, int) {}
int nothing_in_view(int, int) { return 0; }
void no_window() {}
bool no_whole_map() { return false; }

}  // namespace

map_view_calls map_view = {no_hex, no_hex, nothing_in_view, no_window, no_whole_map};
