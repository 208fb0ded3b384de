// The Axis seizing part of Italy's fleet when Italy falls.
#include <algorithm>
#include <cstdio>

#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "strategy/conquest/italian_surrender.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

// Set by offer_italian_fleet_seizure and lowered by each fleet placed; end_placing zeroes it, and
// seizable_factors_at caps every click by it.
int seized_factors_left = 0;

namespace {

// The three sea-area bits of a hex's water fronts. area_index maps 1, 2 and 4 to slots 0, 1 and 2
// of area_factors, and any other value also lands in slot 2.
constexpr int AREAS[3] = {1, 2, 4};
// The factors stored when Italy fell, by sea area 1, 2 and 4.
int area_factors[3] = {};

int area_index(int area) { return area == 1 ? 0 : area == 2 ? 1 : 2; }

// Areas are bits, so one hex may front several sea areas at once.
bool has_area(const hex_rec& h, int area) { return (hex_water_fronts(h) & static_cast<unsigned>(area)) != 0; }

bool german_port_in_area(int area) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (german_controlled_port(x, y) && has_area(hex_at(x, y), area)) return true;
  return false;
}

void show_seized_count(void (*show)(const char*)) {
  char text[96];
  std::snprintf(text, sizeof text, "The Axis Player seizes %d factors of Italian Naval Units", seized_factors_left);
  show(text);
}

// Leaves the picking mode and closes the dialog. It is reached both when the last factor is placed
// and when no pool fleet fits the choice.
void end_placing() {
  seized_factors_left = 0;
  pop_mode();
  dialog_done = 1;
}

// The fleet leaves Italy's pool for the port, under German control, and
// the factors it carries are taken from the count and from its sea areas.
void place_seized_fleet(int slot, int x, int y) {
  stack_rec* fleet = pop_unit(nation_table[NATION_ITALY].pool[slot]);
  fleet->controller = NATION_GERMANY;
  push_unit(hex_at(x, y).units, fleet);
  redraw_hex(x, y);
  int factors = unit_factors(fleet);
  // The count is clamped at 0: a 4-factor fleet with 3 factors left leaves 0, and placing then
  // ends.
  seized_factors_left = std::max(0, seized_factors_left - factors);
  // Every area the port fronts loses the fleet's factors, so a port on areas 1 and 2 draws down
  // both stored totals.
  for (int a : AREAS)
    if (has_area(hex_at(x, y), a)) area_factors[area_index(a)] = std::max(0, area_factors[area_index(a)] - factors);
}

}  // namespace

int italian_naval_factors_in_area(int nation, int area) {
  // With no German port on the area, its Italian factors count as 0. store_italian_area_factors
  // then keeps nothing for that area.
  if (!german_port_in_area(area)) return 0;
  int total = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!has_area(h, area)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->nationality == nation) total += unit_factors(u);
    }
  return total;
}

bool axis_port_in_italian_waters() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 10; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if ((h.terrain_word & HEX_PORT) && has_area(h, FRONT_MED) && nation_side(hex_controller(h)) == SIDE_AXIS)
        return true;
    }
  return false;
}

void store_italian_area_factors() {
  area_factors[area_index(2)] = italian_naval_factors_in_area(NATION_ITALY, 2);
  area_factors[area_index(1)] = italian_naval_factors_in_area(NATION_ITALY, 1);
  area_factors[area_index(4)] = italian_naval_factors_in_area(NATION_ITALY, 4);
}

void offer_italian_fleet_seizure() {
  // Sums the totals stored when Italy fell. Nothing is offered when they sum to 0 or no Axis-side
  // nation holds a Mediterranean port.
  int sum = area_factors[0] + area_factors[1] + area_factors[2];
  if (!axis_port_in_italian_waters() || sum <= 0) return;
  // A die roll plus 2, capped by what stood in the areas: a roll of 3 with 4 stored factors gives
  // min(5, 4) = 4.
  seized_factors_left = std::min(roll_die() + 2, sum);
  show_seized_count(show_message_box);
  show_mess_message(13);
  run_picking_mode(MODE_PLACE_SEIZED_FLEET);
}

bool german_controlled_port(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  return hex_controller(h) == NATION_GERMANY && (h.terrain_word & HEX_PORT);
}

int seizable_factors_at(int x, int y) {
  if (!german_controlled_port(x, y)) return 0;
  // The last of the hex's sea areas sets the cap.
  int cap = seized_factors_left;
  // A port fronting none of the three areas keeps the whole remaining count as its cap.
  for (int a : AREAS)
    if (has_area(hex_at(x, y), a)) cap = std::min(seized_factors_left, area_factors[area_index(a)]);
  return cap;
}

void seize_italian_fleet_click(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  if (!german_controlled_port(x, y)) {
    show_error_message(109);
    return;
  }
  const int cap = seizable_factors_at(x, y);
  char title[80];
  std::snprintf(title, sizeof title, "Axis Player May select up to %d Factors to Place in Hex", cap);
  // The chosen number only selects the pool fleet; what is subtracted afterwards is the placed
  // fleet's own factors.
  int chosen = choose_number(title, "", cap);
  int slot = largest_pool_fleet(NATION_ITALY, chosen);
  // When Italy's pool has no fitting fleet, placing ends at once and the factors still left are
  // dropped.
  if (slot == NO_POOL_SLOT) {
    show_error_message(108);
    end_placing();
    return;
  }
  place_seized_fleet(slot, x, y);
  // While factors remain, the count moves to the message line and the picking mode stays open for
  // the next click.
  if (seized_factors_left > 0)
    show_seized_count(set_message_line);
  else
    end_placing();
}
