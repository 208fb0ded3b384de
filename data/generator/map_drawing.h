// Drawing the world's map at full size (the detailed picture) in one of
// the two map styles, and the fixed-hex overlays cut from it.
#pragma once

#include <vector>

#include "generator/map_source.h"
#include "generator/picture_canvas.h"

enum class map_style { plain = 1, relief = 2 };

struct map_style_colours {
  std::uint8_t land, sea, off_map, land_grid, sea_grid, coast, border, river, sea_label, box;
};
const map_style_colours& style_colours(map_style style);

// What may be left off, to cut the overlays that hide it.
struct map_layers {
  bool fortresses = true;   // the fortress rings the game hides when a fortress falls
  bool vichy_line = true;   // the demarcation line the game hides until Vichy France exists
};

// A place name is written under its hex, from this row of the hex's box
// down to its last row, at most this many pixels wide before its halo.
constexpr int PLACE_NAME_TOP = 48;
constexpr int PLACE_NAME_WIDTH = 48;

canvas draw_detailed_map(const world_map& map, const std::vector<map_label>& labels, map_style style,
                         const map_layers& layers = {});

// A fixed-hex overlay: where the game puts it relative to the hex's box
// corner (top-left of the 56 x 64 picture).
struct overlay_place {
  int hex_x, hex_y;
  int left, top;
};
// Special (fortress) overlays and Vichy overlays of a style, by the index
// the game asks for (0 for an index nothing uses).
std::vector<overlay_place> special_overlay_places(map_style style, int index);
std::vector<overlay_place> vichy_overlay_places(map_style style, int index);

// The 56 x 64 picture that turns `full` into `bare` at `place`: the pixels
// that differ, in the bare colours; everything else transparent.
canvas cut_overlay(const canvas& full, const canvas& bare, const overlay_place& place);
// The picture that hides the fortress ring of the hex at `place`, and
// nothing of its neighbours', over `bare` (drawn without fortresses).
canvas fortress_overlay(const canvas& bare, const overlay_place& place);
