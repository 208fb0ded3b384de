/*
 * Moves or removes the units that may not stay in a hex being taken. displace_units_of_kind visits
 * a copy of the hex's list and passes each unit of the kind that must_leave to displace, which
 * eliminates air bases, fleet builders and bridgeheads not of nationality phasing_side minus one,
 * sends fleets to the nearest port and air units to the nearest air base, and sets
 * units_displaced. A fleet or air unit with nowhere to go is eliminated through
 * eliminate_homeless_unit, and a builder's fleet under construction is cancelled before the
 * builder goes.
 */
#include "operations/ground/displacement.h"

#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/sea_gates.h"
#include "model/rules/elimination.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/air/rebase_search.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

int units_displaced = 0;

namespace {

constexpr int FLEET_PORTION = 9;  // the naval factors of a fleet under construction

bool phasing_side_is_computer() { return (computer_control & phasing_side) != 0; }

bool in_hex(const hex_rec& h, const stack_rec* unit) {
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u == unit) return true;
  return false;
}

void displace_fleet(int x, int y, stack_rec* u) {
  u->origin_y = DISPLACED_FLEET_MARK;
  int nation = rebase_nation(u);
  int factors = rebase_factors(u);
  // The search starts at px, py and leaves the port found there; a French fleet with no port from
  // its own hex tries again from Gibraltar.
  int px = x, py = y;
  bool found = nearest_port(px, py, nation, factors);
  if (!found && u->nationality == NATION_FRANCE) {
    px = GIBRALTAR_X;
    py = GIBRALTAR_Y;
    found = nearest_port(px, py, nation, factors);
  }
  if (found)
    move_unit_to_hex(u, x, y, px, py);
  else
    eliminate_homeless_unit(x, y, u);
}

void displace_air(int x, int y, stack_rec* u) {
  u->origin_y = DISPLACED_AIR_MARK;
  int px = x, py = y;
  if (nearest_air_base(px, py, u->controller, rebase_factors(u)))
    move_unit_to_hex(u, x, y, px, py);
  else
    eliminate_homeless_unit(x, y, u);
}

void displace(int kind, int x, int y, stack_rec* u) {
  hex_rec& h = hex_at(x, y);
  switch (kind) {
    case KIND_AIR_BASE:
      // The base's hex is kept in its origin before it is eliminated.
      u->origin_x = static_cast<std::uint8_t>(x);
      u->origin_y = static_cast<std::uint8_t>(y);
      eliminate_unit(h.units, u);
      break;
    case KIND_BRIDGEHEAD:
      if (u->nationality == phasing_side - 1) return;
      eliminate_unit(h.units, u);
      break;
    case KIND_NAVAL: displace_fleet(x, y, u); break;
    case KIND_AIR: displace_air(x, y, u); break;
    case KIND_BUILDER:
      cancel_fleet_construction(u, x, y);
      eliminate_unit(h.units, u);
      break;
    default: return;
  }
  // Reached only for the five kinds handled; any other kind returns without marking or redrawing.
  units_displaced = 1;
  show_hex(x, y);
}

}  // namespace

// Units of the phasing side stay; in a minor ally's own sub-turn, so do
// that minor's.
bool must_leave(const stack_rec* u) {
  // nation_table is indexed only for a controller below NATION_COUNT; any larger controller falls
  // through to the sub-turn test.
  if (u->controller < NATION_COUNT && nation_table[u->controller].setup_order == phasing_side) return false;
  const movement_work_rec* work = movement_work();
  return !(work && work->minor_subturns && u->nationality == work->subturn_nations[work->subturn_index]);
}

void eliminate_homeless_unit(int x, int y, stack_rec* u) {
  if (!phasing_side_is_computer())
    show_message_box(u->kind == KIND_NAVAL ? "The naval unit has no hex to displace to, so will be eliminated"
                                           : "The air unit has no hex to displace to, so will be eliminated");
  eliminate_unit(hex_at(x, y).units, u);
}

void displace_units_from_hex(int x, int y) {
  for (int kind : {KIND_AIR_BASE, KIND_BRIDGEHEAD, KIND_NAVAL, KIND_AIR, KIND_BUILDER}) displace_units_of_kind(kind, x, y);
}

int displace_units_of_kind(int kind, int x, int y) {
  // Off the grid it returns 1 with nothing visited; a hex of three units returns 4 whether or not
  // any left.
  if (!hex_in_grid(x, y)) return 1;
  // Displacing changes the list; each unit that was there is seen once.
  std::vector<stack_rec*> present;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) present.push_back(u);
  for (stack_rec* u : present)
    if (in_hex(hex_at(x, y), u) && u->kind == kind && must_leave(u)) displace(kind, x, y, u);
  return static_cast<int>(present.size()) + 1;
}

fleet_build_rec* cancel_fleet_construction(const stack_rec* builder, int x, int y) {
  int stage = builder && builder->type ? builder->type->stage : 0;
  // The builder's stage sets the completion turn sought: on turn 10 a stage 1 builder gives 12 for
  // the first side and 13 for the other; a null builder or type counts as stage 0.
  int due = turn_number + 3 - stage + (phasing_side != first_side ? 1 : 0);
  for (fleet_build_rec** link = &fleet_build_list; *link; link = &(*link)->next) {
    fleet_build_rec* r = *link;
    if (r->x != x || r->y != y || r->completion_turn != due) continue;
    if (stack_rec* fleet = r->fleet) {
      nation_rec& n = nation_table[fleet->nationality];
      // A fleet whose slot is POOL_SLOT_COUNT or more is not put back in a pool, yet its nation
      // still gets FLEET_PORTION naval factors to place.
      if (fleet->slot < POOL_SLOT_COUNT) push_unit(n.pool[fleet->slot], fleet);
      n.naval_to_place = static_cast<std::uint8_t>(n.naval_to_place + FLEET_PORTION);
      r->fleet = nullptr;
    }
    *link = r->next;
    r->next = fleet_build_free_list;
    fleet_build_free_list = r;
    return r;
  }
  return nullptr;
}
