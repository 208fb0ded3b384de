// The queue of nations that set up or build one after another: the opening
// set-up of a new game, the set-up of newly activated minor allies and the
// construction step all serve their nations through it. The queue itself
// lives in the set-up work record (model/state/work_buffer.h): entries[0 ..
// entry_count - 1], each a nation and its side.
#pragma once

struct nation_rec;

// Makes queue entry `index` the nation being served: side, nation and record
// from the entry, the build panel's selection cleared, the panel scrolled to
// its first cell and its cells counted, the nation's capital brought into
// view, its turn indicator shown, and a slider on the hex information window
// when it has more than 4 cells. Nothing without a set-up work record or for
// an index outside the queue.
void make_setup_entry_current(int index);

// The number of build-panel cells of a nation at set-up: one per force-pool
// list headed by a ground unit, one for air factors to place, one for naval
// factors to place.
int count_setup_panel_cells(const nation_rec& nation);
// Puts the hex information window's panel slider back for `rows` cells:
// none for 4 or fewer, else one from 1 to rows - 3.
void rebuild_panel_slider(int rows);

// The nation's capital (the first of its capital hexes in map order) into
// view in the detailed map, leaving the whole map; nothing when it has none.
void show_nation_capital(int nation);
// 1 when a capital hex owned by the nation holds a ground unit; for Vichy
// France its capital hex (12, 17).
int capital_has_ground_unit(int nation);
// The turn indicator of the nation: the majors' own pictures, "neut<n>.tur"
// for any other nation; the banner then shows the nation.
void show_nation_turn_indicator(int nation);
