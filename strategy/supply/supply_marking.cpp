/*
 * Sets the supply state of the units on a hex and finds the hexes still left out of supply.
 * mark_stack_supply first checks whether any ground unit or air base would change state; only then
 * does it write the new states and scroll the hex into view, so an unchanged hex is at most
 * redrawn. Unused fleets are outlined as candidates for supply runs by mark_stack_supply with
 * MARK_SUPPLIED and by resupply_stack. unoutline_unsupplied_fleets later drops the outlines of
 * fleets whose own hex has no supply path. Every marking pass also clears supply_x and supply_y on
 * each unit of the hex.
 */
#include "strategy/supply/supply_marking.h"

#include "model/map/hex_geometry.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"

namespace {

// Fleets, air units and units whose state is settled elsewhere keep their supply value through
// every marking pass.
bool takes_supply_mark(const stack_rec& u) {
  return (u.kind == KIND_GROUND || u.kind == KIND_AIR_BASE) && !supply_settled_elsewhere(u.supply);
}

// For marks other than the Africa route, the mark value itself is stored as the unit's supply
// state.
int target_state(const stack_rec& u, int mark) {
  if (mark != MARK_AFRICA_ROUTE) return mark;
  return u.controller == NATION_GERMANY && u.nationality != NATION_ITALY ? SUPPLY_AFRICA : SUPPLY_IN;
}

void test_extra_source(std::uint8_t bit, int check, int x, int y, int nation) {
  if (!(supply_source_flags & bit)) return;
  // The check value is set before hex_in_supply is called and left in place;
  // update_extra_supply_sources zeroes it once both sources are tested.
  supply_source_checked = static_cast<std::uint8_t>(check);
  // A cleared bit is never set again here, so a source that has stopped stays stopped.
  if (hex_in_supply(x, y, nation, nation)) supply_source_flags &= static_cast<std::uint8_t>(~bit);
}

}  // namespace

bool supply_settled_elsewhere(int supply) { return supply >= 8 && supply <= 10; }

void update_extra_supply_sources() {
  test_extra_source(1, 1, 24, 9, NATION_GERMANY);
  test_extra_source(2, 2, 23, 26, NATION_ITALY);
  supply_source_checked = 0;
}

void mark_stack_supply(int x, int y, int mark) {
  hex_rec& h = hex_at(x, y);
  bool changes = false, fleet_outlined = false;
  for (stack_rec* u = h.units; u; u = u->next) {
    // The comparison uses the state the unit would receive, so a hex where every unit already
    // holds it skips the update and the scrolling.
    if (takes_supply_mark(*u) && u->supply != target_state(*u, mark)) changes = true;
    u->supply_x = u->supply_y = 0;
    if (mark == MARK_SUPPLIED && u->kind == KIND_NAVAL && u->used == USE_NONE) {
      u->outline = 1;
      fleet_outlined = true;
    }
  }
  if (!changes) {
    if (fleet_outlined) redraw_hex(x, y);
    return;
  }
  if (mark != MARK_SUPPLIED) show_hex(x, y);
  for (stack_rec* u = h.units; u; u = u->next) {
    // A Vichy unit that passes its own test is supplied whatever the mark. One that fails falls
    // through to the general rule.
    if (u->nationality == NATION_VICHY && supply_test(x, y, u->controller, NATION_VICHY, true))
      u->supply = SUPPLY_IN;
    else if (takes_supply_mark(*u))
      u->supply = static_cast<std::uint8_t>(target_state(*u, mark));
  }
  if (mark != MARK_SUPPLIED)
    show_hex(x, y);
  else
    redraw_hex(x, y);
}

void resupply_stack(int x, int y) {
  const stack_rec* last = nullptr;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND || u->kind == KIND_AIR_BASE) last = u;
  // Only the last ground unit or air base in the list decides. In a stack of [ground OUT, air base
  // IN], the last is IN and nothing is resupplied.
  bool resupplied = last && last->supply == SUPPLY_OUT;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    // Unlike mark_stack_supply, this skips the settled-elsewhere check and changes only units at
    // SUPPLY_OUT.
    if (resupplied && (u->kind == KIND_GROUND || u->kind == KIND_AIR_BASE) && u->supply == SUPPLY_OUT)
      u->supply = SUPPLY_IN;
    u->supply_x = u->supply_y = 0;
    if (u->kind == KIND_NAVAL && u->used == USE_NONE) u->outline = 1;
  }
  redraw_hex(x, y);
}

void raise_outlined_unit(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->outline) {
      // Only the first outlined unit in the list is raised.
      bring_unit_to_top(u, x, y);
      redraw_hex(x, y);
      return;
    }
}

void unoutline_unsupplied_fleets() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->outline && !hex_has_supply_path(x, y, u->controller, u->nationality)) {
          u->outline = 0;
          redraw_hex(x, y);
        }
}

bool find_unsupplied_hex(int& x, int& y, bool ground_only, bool last) {
  bool found = false;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->supply == SUPPLY_OUT && (!ground_only || u->kind == KIND_GROUND)) {
          // With last false, the scan stops at the second hex found, and x and y still hold the
          // first.
          if (found && !last) return true;
          x = hx, y = hy;
          found = true;
          // The break counts each hex once, however many of its units are unsupplied. With last
          // true, the coordinates end on the final match in column-then-row order.
          break;
        }
  return found;
}

void show_first_unsupplied_unit() {
  int x = 0, y = 0;
  if (find_unsupplied_hex(x, y, true, false)) show_hex(x, y);
}
