/*
 * Settles a convoy after naval losses. The surviving fleets' factors are weighed against the
 * route's cargo, and the excess is removed, air first, then whole units. The route's cached factor
 * counts are then recomputed. return_path_units instead unloads cargo back onto the route's start
 * hex.
 */
#include "operations/naval/transport_losses.h"

#include <cstdio>

#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/unit_losses.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_paths.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

int capacity_per_factor(const naval_path_rec* route) { return route->mission == MISSION_INVASION ? 3 : 2; }

int carried_air_factors(const stack_rec* list) {
  int sum = 0;
  for (const stack_rec* u = list; u; u = u->next)
    if (u->kind == KIND_AIR) sum += unit_factors(u);
  return sum;
}

}  // namespace

void apply_transport_losses(int id, stack_rec* fleets) {
  naval_path_rec* route = find_naval_path(id);
  if (!route) fatal_error(46);
  int n = stack_factors(fleets);
  int c = stack_factors(route->carried_units);
  // With no cargo nothing is lost, and the route's counts are left as they were.
  if (c == 0) return;
  int capacity = capacity_per_factor(route);
  if (n < capacity * c) {
    // The survivors can still lift n / capacity rounded down; sea transport with 7 naval and 5
    // carried factors loses 5 - 3 = 2.
    int e = c - n / capacity;
    if (e > 0) {
      char text[100];
      bool axis = nation_table[route->carried_units->nationality].setup_order == ORDER_AXIS_MAJOR;
      std::snprintf(text, sizeof text, "Due to the destruction of %s transport, %d factors must be Eliminated",
                    axis ? "AXIS" : "ALLIED", e);
      show_message_box(text);
      eliminate_carried_factors(route, e);
    }
  }
  route->naval_factors = n;
  route->carried_factors = stack_factors(route->carried_units);
  route->air_aboard = carried_air_factors(route->carried_units);
}

void eliminate_carried_factors(naval_path_rec* route, int e) {
  int a = carried_air_factors(route->carried_units);
  if (a > 0) {
    // The player picks how many air factors go, at most the smaller of the loss and the air
    // aboard; when only one is possible, no question is asked.
    int m = e < a ? e : a;
    int chosen = 1;
    if (m > 1) {
      char title[48], text[48];
      std::snprintf(title, sizeof title, "Select up to %d Factors to Eliminate", m);
      std::snprintf(text, sizeof text, "Total Factors Attacker must Eliminate %d", e);
      chosen = choose_number(title, text, m);
    }
    eliminate_carried_air(chosen, route->carried_units);
    e -= chosen;
  }
  int count = 0;
  // Whole units go from the head of the list whatever their kind, so the last can take more than
  // is owed: 2 owed against a 3-factor unit loses 3.
  while (count < e && route->carried_units) {
    stack_rec* unit = route->carried_units;
    unit->mission = MISSION_NONE;
    count += unit_factors(unit);
    eliminate_unit(route->carried_units, unit);
  }
}

void eliminate_carried_air(int factors, stack_rec*& list) {
  int left = factors;
  for (stack_rec* u = list; u && left > 0;) {
    if (u->kind != KIND_AIR) {
      u = u->next;
      continue;
    }
    int f = unit_factors(u);
    // A unit with fewer factors than still owed is eliminated whole, its successor saved first;
    // otherwise it is reduced by the rest. For example, 3 owed against units of 2 and 4: the 2
    // goes, the 4 loses 1.
    if (f < left) {
      stack_rec* next = u->next;
      u->mission = MISSION_NONE;
      eliminate_unit(list, u);
      left -= f;
      u = next;
    } else {
      reduce_unit(list, u, left);
      left = 0;
    }
  }
}

int return_path_units(naval_path_rec* route, int threshold, int f) {
  const naval_point& start = route->points[0];
  int count = 0;
  // Walks by link so a unit can be unlinked in place; units at or below the threshold stay aboard.
  for (stack_rec** link = &route->carried_units; *link;) {
    stack_rec* unit = *link;
    if (unit->mission <= threshold) {
      link = &unit->next;
      continue;
    }
    *link = unit->next;
    unit->mission = MISSION_NONE;
    place_unit_in_hex(unit, start.x, start.y);
    count += unit_factors(unit);
    if (count >= f) break;
  }
  route->carried_factors = stack_factors(route->carried_units);
  route->air_aboard = carried_air_factors(route->carried_units);
  show_hex(start.x, start.y);
  redraw_hex(start.x, start.y);
  // With f = 4 and eligible units of 3 and 2 this returns 0; with only the 3 it returns 1.
  return count >= f ? 0 : f - count;
}
