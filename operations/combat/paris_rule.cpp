// While Paris is in enemy hands, French units attack only to take it back:
// Paris itself at 1-2 or better, or a hex next to it from which armour can
// exploit into Paris.
#include "model/map/hex_geometry.h"
#include "model/rules/combat_odds.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/breakthrough_armor.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat_choice.h"
#include "ui/toolkit/messages.h"

namespace {

// Paris's hex; every distance, direction and box in this file is measured from it.
constexpr int PARIS_X = 13, PARIS_Y = 14;

// The type pointer is checked before its category is read; a unit with no type is not armour.
bool is_french_armor(const stack_rec* u) {
  return u->nationality == NATION_FRANCE && u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR;
}

// Any French unit with outline 1 anywhere on the map, of any kind, makes the rule apply.
bool french_unit_outlined() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->outline == 1 && u->nationality == NATION_FRANCE) return true;
  return false;
}

// The odds column of the attack, its air not capped.
int paris_odds_column(const combat_rec& c) {
  const ground_attack_strengths s = ground_attack_strength(c, air_cap::uncapped);
  // A zero defence becomes 9999, so the ratio is attack over 9999 rather than a division by zero.
  const int defence = s.defence == 0 ? 9999 : s.defence;
  return odds_column(static_cast<float>(s.attack) / static_cast<float>(defence));
}

// Only columns 0 and 1 are refused here; every other column passes.
bool below_one_to_two(int column) { return column == 0 || column == 1; }

// A French unit fit to attack stands next to Paris across an attack side.
bool french_unit_on_attack_side(const combat_rec& c) {
  // Direction d counts when bit d-1 of attack_sides is set: attack_sides 5 (binary 101) tries
  // directions 1 and 3, and neighbours off the map are skipped.
  for (int d = 1; d <= 6; ++d) {
    if (!((c.attack_sides >> (d - 1)) & 1)) continue;
    int x = PARIS_X, y = PARIS_Y;
    hex_neighbour(x, y, d);
    if (!hex_on_map(x, y)) continue;
    for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (u->nationality == NATION_FRANCE && u->kind == KIND_GROUND && u->type &&
          u->type->category != CATEGORY_REPLACEMENT && u->supply != SUPPLY_OUT)
        return true;
  }
  return false;
}

// Shows the text and returns true, so a check refuses and returns in one statement.
bool refuse(const char* text) {
  show_error_line(text);
  return true;
}

bool refuse_paris_attack(const combat_rec& c) {
  if (below_one_to_two(paris_odds_column(c))) return refuse("Attacking French Units must have a 1-2 on Paris");
  // Reached only when the odds pass; message 110 needs both no French armour on a mission near
  // Paris and no fit unit across an attack side.
  if (count_french_armor_near_paris() == 0 && !french_unit_on_attack_side(c)) {
    show_error_message(110);
    return true;
  }
  return false;
}

bool refuse_attack_beside_paris(const combat_rec& c) {
  // The first failing check gives the only message, in this order: exploitation phase, adjacency,
  // outlined armour, armour reach, odds.
  if (in_exploitation_combat()) return refuse("French units may attack only Paris during the Exploitation phase");
  if (!adjacent_to_paris(c.target_x, c.target_y)) return refuse("French units may only attack Paris or hexes adjacent to Paris");
  if (!french_armor_outlined_near_paris()) return refuse("An armor unit must attack for exploitation into Paris");
  if (!french_armor_may_reach_paris()) return refuse("You must have a valid armor for exploit against Paris");
  if (below_one_to_two(paris_odds_column(c))) {
    show_error_message(113);
    return true;
  }
  return false;
}

}  // namespace

int check_paris_exploitation() {
  const combat_rec* c = combat_record();
  // Returns 1 when the attack is refused after a message, 0 when it may go on or the rule is off:
  // no record, a target off the grid, France's capital not lost, Paris French-held or no French
  // unit outlined.
  if (!c || !hex_in_grid(c->target_x, c->target_y)) return 0;
  if (nation_table[NATION_FRANCE].status != STATUS_CAPITAL_LOST) return 0;
  if (hex_controller(hex_at(PARIS_X, PARIS_Y)) == NATION_FRANCE || !french_unit_outlined()) return 0;
  const bool on_paris = c->target_x == PARIS_X && c->target_y == PARIS_Y;
  return (on_paris ? refuse_paris_attack(*c) : refuse_attack_beside_paris(*c)) ? 1 : 0;
}

int count_french_armor_near_paris() {
  // None count during exploitation combat. Otherwise the hexes of the 3 by 3 box at distance below
  // 2 from Paris, Paris included, are searched, and each French armour unit on a mission adds one.
  if (in_exploitation_combat()) return 0;
  int count = 0;
  for (int x = PARIS_X - 1; x <= PARIS_X + 1; ++x)
    for (int y = PARIS_Y - 1; y <= PARIS_Y + 1; ++y) {
      if (!hex_on_map(x, y) || hex_distance(x, y, PARIS_X, PARIS_Y) >= 2) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (is_french_armor(u) && u->mission != MISSION_NONE) ++count;
    }
  return count;
}

bool french_armor_outlined_near_paris() {
  // A fixed box of columns 12 to 16 and rows 12 to 16, not only Paris's neighbours.
  for (int x = 12; x <= 16; ++x)
    for (int y = 12; y <= 16; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (is_french_armor(u) && u->outline == 1) return true;
  return false;
}

// Outlined French armour near Paris, and armour that could follow the
// attack into its target from next to Paris.
bool french_armor_may_reach_paris() {
  return french_armor_outlined_near_paris() && armor_can_reach_hex(PARIS_X, PARIS_Y);
}

// Any non-zero direction counts as adjacent; 0 means not next to Paris.
bool adjacent_to_paris(int x, int y) { return hex_direction(PARIS_X, PARIS_Y, x, y) != 0; }
