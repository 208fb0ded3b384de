/*
 * Answers the combat steps' questions about invasion and transport convoys and carries out their
 * landings and returns. Each convoy is a route record in the movement work's path list, holding
 * its mission, points, carried units and factors, while its fleets wait at the route's end tagged
 * with the route id in movement_used. Landing pops carried units into the end hex, and
 * send_fleets_back moves the tagged fleets to the route's first hex and frees the record, so loops
 * over the list save next before calling it.
 */
#include "operations/naval/naval_missions.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/hex_units.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "operations/naval/naval_paths.h"
#include "ui/map/map_view.h"

namespace {

template <typename Visit>
void for_each_route_ending_at(int mission, int x, int y, Visit visit) {
  movement_work_rec* work = movement_work();
  for (naval_path_rec* route = work ? work->path_list : nullptr; route; route = route->next) {
    const naval_point& end = route->points[route->point_count - 1];
    if (route->mission == mission && end.x == x && end.y == y) visit(route);
  }
}

// The convoy's fleets sail from its end back to its first hex, and the
// route is done with.
void send_fleets_back(naval_path_rec* route) {
  const naval_point start = route->points[0];
  const naval_point end = route->points[route->point_count - 1];
  // Walks the links rather than the units so a matched fleet can be unlinked in place; only naval
  // units bearing this route's id move.
  for (stack_rec** link = &hex_at(end.x, end.y).units; *link;) {
    stack_rec* fleet = *link;
    if (fleet->kind != KIND_NAVAL || fleet->movement_used != route->id) {
      link = &fleet->next;
      continue;
    }
    *link = fleet->next;
    fleet->mission = MISSION_NONE;
    place_unit_in_hex(fleet, start.x, start.y);
  }
  redraw_hex(end.x, end.y);
  redraw_hex(start.x, start.y);
  free_naval_path(route->id);
}

}  // namespace

bool hex_has_invasion_force(int x, int y) {
  bool found = false;
  for_each_route_ending_at(MISSION_INVASION, x, y, [&found](naval_path_rec* r) { found = found || r->carried_units; });
  return found;
}

bool hex_has_invasion_fleet(int x, int y) {
  return any_unit_in_hex(x, y, [](const stack_rec& u) { return u.kind == KIND_NAVAL && u.mission == MISSION_INVASION; });
}

bool hex_has_seaborne_invaders(int x, int y) {
  return any_unit_in_hex(x, y, [](const stack_rec& u) { return u.mission == MISSION_INVADER; });
}

// Naval factors not needed to carry troops, summed over the routes, then divided by 3. E.g. 9
// factors with 2 aboard and 6 with none give 3 + 6 = 9, so 3.
int shore_bombardment_factors(int x, int y) {
  int sum = 0;
  for_each_route_ending_at(MISSION_INVASION, x, y,
                           [&sum](naval_path_rec* r) { sum += r->naval_factors - 3 * r->carried_factors; });
  return sum / 3;
}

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

// The target hex is also stored as each tagged unit's origin.
void tag_armor_in_target(int x, int y, int value) {
  if (!hex_in_grid(x, y)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR && !u->used) {
      u->mission = static_cast<std::int16_t>(value);
      u->origin_x = static_cast<std::uint8_t>(x);
      u->origin_y = static_cast<std::uint8_t>(y);
    }
}

void land_sea_transports(int mission) {
  movement_work_rec* work = movement_work();
  // next is saved first because send_fleets_back frees the route; only sea transport cargo lands
  // marked MISSION_TRANSPORTED.
  for (naval_path_rec* route = work ? work->path_list : nullptr; route;) {
    naval_path_rec* next = route->next;
    if (route->mission == mission) {
      const naval_point& end = route->points[route->point_count - 1];
      while (stack_rec* unit = pop_unit(route->carried_units)) {
        unit->origin_x = end.x;
        unit->origin_y = end.y;
        unit->mission = mission == MISSION_SEA_TRANSPORT ? MISSION_TRANSPORTED : MISSION_NONE;
        place_unit_in_hex(unit, end.x, end.y);
      }
      send_fleets_back(route);
    }
    route = next;
  }
}

// Invaders keep MISSION_INVADER on landing, and their fleets stay at the hex until
// return_invasion_fleets.
int land_invaders(int x, int y) {
  int landed = 0;
  for_each_route_ending_at(MISSION_INVASION, x, y, [&landed, x, y](naval_path_rec* r) {
    while (stack_rec* unit = pop_unit(r->carried_units)) {
      unit->mission = MISSION_INVADER;
      place_unit_in_hex(unit, x, y);
      landed = 1;
    }
  });
  if (landed) redraw_hex(x, y);
  return landed;
}

void return_invasion_fleets(int x, int y) {
  movement_work_rec* work = movement_work();
  for (naval_path_rec* route = work ? work->path_list : nullptr; route;) {
    naval_path_rec* next = route->next;
    const naval_point& end = route->points[route->point_count - 1];
    if (route->mission == MISSION_INVASION && end.x == x && end.y == y) send_fleets_back(route);
    route = next;
  }
}

void return_all_invasion_fleets() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) return_invasion_fleets(x, y);
}
