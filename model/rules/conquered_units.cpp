// A conquered nation's units leave the map; when Italy falls, part of its
// fleet passes to Germany.
#include <vector>

#include "model/map/map_view_calls.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"

namespace {

// While Vichy France is being created its units in the French territories
// it holds stay where they are.
bool kept_for_vichy(const hex_rec& h) {
  if (vichy_state != VICHY_BEING_CREATED || !h.units || h.units->nationality != NATION_VICHY) return false;
  int owner = hex_owner(h);
  if (owner == NATION_VICHY || owner < 0 || owner >= NATION_COUNT) return false;
  const nation_rec& o = nation_table[owner];
  return o.occupied && (o.occupier == NATION_FRANCE || o.occupier == NATION_VICHY);
}

// An Italian fleet that fits in what is left of the German share passes
// whole; a bigger one is broken and the change, taken from Italy's pool,
// is put back on top of the hex under German control.
void hand_fleet_to_germany(hex_rec& h, stack_rec* fleet, int& share) {
  int factors = unit_factors(fleet);
  if (factors <= share) {
    fleet->controller = NATION_GERMANY;
    share -= factors;
    return;
  }
  stack_rec** link = &h.units;
  while (*link != fleet) link = &(*link)->next;
  *link = fleet->next;
  fleet->next = nullptr;
  stack_rec* change = fleet;
  take_fleet_losses(change, factors - share);
  while (change) {
    stack_rec* u = change;
    change = u->next;
    u->controller = NATION_GERMANY;
    push_unit(h.units, u);
  }
  share = 0;
}

}  // namespace

void remove_conquered_units(int nation) {
  int share = nation == NATION_ITALY ? roll_die() + 2 : 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if (kept_for_vichy(h)) continue;
      // The units as they stood: change put back on top is not visited.
      std::vector<stack_rec*> units;
      for (stack_rec* u = h.units; u; u = u->next)
        if (u->nationality == nation && u->kind != KIND_BRIDGEHEAD) units.push_back(u);
      for (stack_rec* u : units) {
        if (nation == NATION_ITALY && u->kind == KIND_NAVAL && share > 0)
          hand_fleet_to_germany(h, u, share);
        else
          eliminate_unit(h.units, u);
      }
      if (!units.empty()) map_view.redraw_hex(x, y);
    }
}
