#include "ai_operations/build_placement.h"

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/units.h"

// not built yet: nothing is earmarked, so nothing is placed.
void ai_place_builds(int, int) {}

bool hex_has_replacement_unit(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_REPLACEMENT) return true;
  return false;
}
