/*
 * Answers whether a nation is present somewhere by scanning every hex of the MAP_COLUMNS x
 * MAP_ROWS grid through hex_at and walking each hex's unit list by next. The helpers in the
 * anonymous namespace test one hex or one unit, and each public function loops over the whole map
 * and returns true on the first match. None of them changes the game state. When nothing matches,
 * each call costs a full pass over the map.
 */
#include "model/rules/nation_presence.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// A hex belongs to the territory by its owner. For East Europe it also belongs when the
// special-area bit is set, whatever its owner.
bool in_territory(const hex_rec& h, int territory) {
  return hex_owner(h) == territory || (territory == NATION_EAST_EUROPE && (h.owner_word & HEX_SPECIAL_AREA));
}

bool controlled_by_axis_major(const stack_rec* unit) {
  // The bound test stops nation_table from being indexed with a controller outside the table; such
  // a unit counts as no Axis major.
  return unit->controller < NATION_COUNT && nation_table[unit->controller].setup_order == ORDER_AXIS_MAJOR;
}

bool hex_held_by_axis_major(const hex_rec& h) {
  // The walk ends at the first KIND_AIR_BASE counter, so units listed after it in the stack are
  // never examined.
  for (const stack_rec* u = h.units; u && u->kind != KIND_AIR_BASE; u = u->next)
    if (controlled_by_axis_major(u)) return true;
  return false;
}

bool owner_occupied_for(const hex_rec& h, int territory) {
  int owner = hex_owner(h);
  // An owner outside the table is rejected before nation_table is indexed.
  return owner < NATION_COUNT && nation_table[owner].occupied && nation_table[owner].occupier == territory;
}

bool has_unit_of_nationality(const hex_rec& h, int nation) {
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->nationality == nation) return true;
  return false;
}

}  // namespace

bool nation_has_units_on_map(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->controller == nation) return true;
  return false;
}

bool nation_has_pool_units(int nation) {
  for (const stack_rec* list : nation_table[nation].pool)
    if (list) return true;
  return false;
}

bool has_german_garrison(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) == nation && hex_held_by_axis_major(h)) return true;
    }
  return false;
}

bool nation_holds_territory_of(int nation, int territory) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      bool territorial = in_territory(h, territory);
      // Control counts for a hex of the territory, or of a country the territory nation occupies.
      // Presence by nationality, the next check, counts only inside the territory itself.
      if (hex_controller(h) == nation && (territorial || owner_occupied_for(h, territory))) return true;
      if (territorial && has_unit_of_nationality(h, nation)) return true;
    }
  return false;
}
