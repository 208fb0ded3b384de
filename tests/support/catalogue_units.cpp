/*
 * Puts units from the real counter catalogue onto a hex. Each placer scans the catalogue classes
 * in order and takes the first template that has a type and that its test accepts, then pushes a
 * new one-unit stack of that template onto the hex's unit list. The same arguments therefore
 * always give a unit of the same template. Nothing is placed when no template fits.
 */
#include "tests/support/catalogue_units.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

namespace {

// The class is handed to make_stack as c + 1, and the template's index within its class as i.
template <typename Fits>
stack_rec* place_first_fitting(int x, int y, int nation, Fits fits) {
  for (int c = 0; c < CATALOGUE_CLASSES; ++c)
    for (int i = 0; i < counter_type_counts[c]; ++i) {
      const counter_template_rec& t = counter_templates[c][i];
      if (!t.type || !fits(t)) continue;
      stack_rec* unit = make_stack(nation, c + 1, i, 1);
      push_unit(hex_at(x, y).units, unit);
      return unit;
    }
  return nullptr;
}

}  // namespace

stack_rec* place_ground(int x, int y, int nation, int category) {
  return place_first_fitting(x, y, nation, [category](const counter_template_rec& t) {
    return t.kind == KIND_GROUND && t.type->category == category && t.type->movement >= 3;
  });
}

stack_rec* place_ground_of_factors(int x, int y, int nation, int category, int factors) {
  return place_first_fitting(x, y, nation, [category, factors](const counter_template_rec& t) {
    return t.kind == KIND_GROUND && t.type->category == category && t.type->factors == factors;
  });
}

stack_rec* place_air(int x, int y, int nation) {
  return place_first_fitting(x, y, nation, [](const counter_template_rec& t) {
    return t.kind == KIND_AIR && t.type->factors >= 1 && t.type->factors <= 5;
  });
}
