// What the model asks of the map window when it changes the map, in the
// order the player must see it. The map window puts its own routines here
// when the program starts; where there is no map window (the tools, tests
// of the rules alone) the calls do nothing. A test may put recorders in
// their place.
#pragma once

struct map_view_calls {
  // Brings a hex into view and redraws it.
  void (*show_hex)(int x, int y);
  // Redraws one hex.
  void (*redraw_hex)(int x, int y);
  // 1 when the hex lies wholly inside the detailed view.
  int (*hex_fully_in_view)(int x, int y);
  // Redraws the whole map window.
  void (*redraw_map_window)();
  // True while the map window shows the whole map.
  bool (*whole_map_shown)();
};
extern map_view_calls map_view;
