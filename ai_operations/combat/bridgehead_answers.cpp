/*
 * Picks which of the phasing side's bridgeheads to give up when a new one must be placed. It scans
 * the map in four passes, each accepting more hexes than the last, and queues a click on the first
 * matching bridgehead it finds. If the map holds none, it queues Done instead.
 */
#include "ai_operations/combat/bridgehead_answers.h"

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

// Pass 1 takes non-beach hexes with no ground units, pass 2 non-beach hexes with fewer than three,
// pass 3 any non-beach hex, and pass 4 (or any other value) every hex.
bool hex_fits_pass(int pass, int x, int y) {
  const bool beach = hex_landform(hex_at(x, y)) == LAND_BEACH;
  switch (pass) {
    case 1: return !beach && ground_unit_count(x, y) == 0;
    case 2: return !beach && ground_unit_count(x, y) < 3;
    case 3: return !beach;
    default: return true;
  }
}

}  // namespace

void ai_choose_bridgehead_to_remove() {
  for (int pass = 1; pass <= 4; ++pass)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) {
        if (!hex_fits_pass(pass, x, y)) continue;
        for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
          if (u->kind == KIND_BRIDGEHEAD && u->nationality + 1 == phasing_side) {
            // The bridgehead is raised to the top of its stack before its hex is clicked.
            bring_unit_to_top(u, x, y);
            queue_hex_click(x, y);
            return;
          }
      }
  // None on the map: the placement is given up.
  queue_done_key();
}
