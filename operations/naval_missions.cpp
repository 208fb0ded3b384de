#include "operations/naval_missions.h"

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/units.h"

namespace {

template <typename Test>
bool any_unit(int x, int y, Test test) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (test(*u)) return true;
  return false;
}

}  // namespace

// not built yet: no convoy sails, so no invasion route ends anywhere.
bool hex_has_invasion_force(int, int) { return false; }

bool hex_has_invasion_fleet(int x, int y) {
  return any_unit(x, y, [](const stack_rec& u) { return u.kind == KIND_NAVAL && u.mission == MISSION_INVASION; });
}

bool hex_has_seaborne_invaders(int x, int y) {
  return any_unit(x, y, [](const stack_rec& u) { return u.mission == MISSION_INVADER; });
}

// not built yet: no convoy carries anything, so no fleet bombards.
int shore_bombardment_factors(int, int) { return 0; }

bool several_outlined_units(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    bool airborne = u->type && u->type->category == CATEGORY_AIRBORNE;
    if (u->outline == 1 && u->mission != MISSION_AIRDROP && !airborne) ++count;
  }
  return count > 1;
}

void mark_invaders_used(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->mission == MISSION_INVADER) u->used = USE_USED;
}

// not built yet: the invasion steps that tag and send home.
void tag_armor_in_target(int, int, int) {}
void return_invasion_fleets(int, int) {}
void return_all_invasion_fleets() {}

// not built yet: no fleet flies a mission, so the click does nothing and
// nothing is left to complete; no convoy sails, so nobody lands.
void naval_mission_click(int, int) {}
int complete_naval_mission_path() { return 0; }
void land_sea_transports(int) {}
int land_invaders(int, int) { return 0; }
