#include "strategy/minor_allies.h"

#include "model/alliances.h"
#include "model/codes.h"
#include "model/nations.h"
#include "model/unit_control.h"

// not built yet: the notice of the activation ("%s is activated as a
// Minor-Ally of %s", "%s has Intervened in %s").
void activate_minor_ally(int minor, int major) {
  nation_rec& m = nation_table[minor];
  nation_rec& j = nation_table[major];
  if (m.status == STATUS_CONQUERED) return;
  m.setup_order = j.setup_order;
  for (int k = 1; k < NATION_COUNT; ++k) {
    m.relation[k] = j.relation[k];
    nation_table[k].relation[minor] = j.relation[k];
  }
  switch (minor) {
    case 8: case 10: case 12: case 16: case 17: case 19: case NATION_VICHY: case NATION_FREE_FRENCH:
      m.status = STATUS_MINOR_ALLY;
      break;
    default:
      m.status = STATUS_INTERVENED;
      break;
  }
  m.occupier = static_cast<std::uint8_t>(major);
  set_units_controller(minor, major);
  make_allies(minor, major);
  if (m.status == STATUS_MINOR_ALLY) {
    j.brps = static_cast<std::int16_t>(j.brps + m.brp_base);
    m.activating_major = static_cast<std::uint8_t>(major);
  }
}
