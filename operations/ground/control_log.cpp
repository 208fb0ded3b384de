/*
 * Logs each hex a moving ground unit takes with its previous controller, so that undoing the move
 * can return them; an entry whose previous controller is 0 counts as free. undo_unit_control keeps
 * only hexes taken from an enemy, offers each first to another friendly unit that logged the same
 * hex, and otherwise restores it through give_back. Capital captures live per nation in the
 * movement work record, read and written here through the two helpers.
 */
#include "operations/ground/control_log.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"

namespace {

bool is_capital(const hex_rec& h) { return (h.terrain_word & HEX_CAPITAL) != 0; }

void set_capital_captured_by(int nation, int captor) {
  movement_work_rec* work = movement_work();
  // A missing work record or a nation outside 0 to NATION_COUNT-1 writes nothing, and the reader
  // then answers 0.
  if (work && nation >= 0 && nation < NATION_COUNT) work->capital_captured_by[nation] = static_cast<std::uint8_t>(captor);
}

int capital_captured_by(int nation) {
  movement_work_rec* work = movement_work();
  return work && nation >= 0 && nation < NATION_COUNT ? work->capital_captured_by[nation] : 0;
}

// Only a hex taken from an enemy goes back; an own or allied hex walked
// through was never taken.
bool entry_to_give_back(const stack_rec* unit, const control_log_entry& e) {
  if (at_war_both_ways(e.previous_controller, unit->controller)) return true;
  const hex_rec& h = hex_at(e.x, e.y);
  return (h.owner_word & HEX_SPECIAL_AREA) && at_war_both_ways(NATION_EAST_EUROPE, unit->controller);
}

void give_back(const control_log_entry& e) {
  hex_rec& h = hex_at(e.x, e.y);
  set_hex_controller(h, e.previous_controller);
  // A fortress levelled in this movement is rebuilt only when the hex goes back to the controller
  // its pre-move snapshot holds.
  if (hex_fortress_state(h) == HEX_FORTRESS_LOST && e.previous_controller == hex_snapshot_controller(h))
    set_hex_landform(h, LAND_FORTRESS);
  if (is_capital(h)) set_capital_captured_by(e.previous_controller, 0);
}

}  // namespace

void clear_control_logs() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->control_log) *u->control_log = control_log_rec{};
}

void record_taken_hex(int x, int y, stack_rec* unit) {
  if (!unit || !unit->control_log || !hex_in_grid(x, y)) return;
  for (control_log_entry& e : unit->control_log->entries) {
    // A hex whose controller is 0 when taken leaves its entry looking free, so the next record may
    // reuse it.
    if (e.previous_controller != 0) continue;
    e.x = static_cast<std::uint8_t>(x);
    e.y = static_cast<std::uint8_t>(y);
    e.previous_controller = static_cast<std::uint8_t>(hex_controller(hex_at(x, y)));
    return;
  }
}

void undo_unit_control(stack_rec* unit) {
  if (!unit || !unit->control_log) return;
  for (const control_log_entry& e : unit->control_log->entries) {
    if (e.previous_controller == 0 || !hex_in_grid(e.x, e.y)) continue;
    if (!entry_to_give_back(unit, e)) continue;
    // A hex another friendly unit also took stays taken and is not given back.
    if (hand_over_taken_hex(unit, e.x, e.y, e.previous_controller)) continue;
    give_back(e);
  }
  *unit->control_log = control_log_rec{};
}

bool hand_over_taken_hex(stack_rec* unit, int x, int y, int previous) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      int c = hex_controller(hex_at(hx, hy));
      // Only hexes held by the unit's own controller or an ally are searched; the first other unit
      // whose log holds (x, y) takes control of it.
      if (c != unit->controller && relation_nibble(c, unit->controller) != REL_ALLIED) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
        if (u == unit || !note_hex_control_taken(u, x, y, previous)) continue;
        set_hex_controller(hex_at(x, y), u->controller);
        return true;
      }
    }
  return false;
}

bool note_hex_control_taken(stack_rec* unit, int x, int y, int previous) {
  if (!unit || !unit->control_log) return false;
  for (control_log_entry& e : unit->control_log->entries) {
    if (e.previous_controller == 0 || e.x != x || e.y != y) continue;
    e.previous_controller = static_cast<std::uint8_t>(previous);
    // The capital capture moves only when one is already recorded for `previous`.
    if (is_capital(hex_at(x, y)) && capital_captured_by(previous) != 0) set_capital_captured_by(previous, unit->controller);
    return true;
  }
  return false;
}
