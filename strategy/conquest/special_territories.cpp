/*
 * Works out which nation now holds each territory in a fixed table and conquers it for that
 * nation, then charges Britain for Gibraltar and for Suez with Alexandria. Each territory lists
 * its hexes, key hex first, and one of five rules; taker dispatches on the rule and returns 0 when
 * nothing changes hands. Britain's two losses are bits of britain_loss_flags, so each is charged
 * only while its bit is clear.
 */
#include "strategy/conquest/special_territories.h"

#include <algorithm>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/dialogs.h"

namespace {

struct hex_point {
  int x, y;
};

// east_europe needs every flagged hex held by one side; the generic rules need the key hex held
// and every listed hex on its side; the key rules look at the key hex alone.
enum class rule { east_europe, generic, generic_not_itself, key_not_occupier, key_not_itself_or_occupier };

struct territory {
  int nation;
  rule how;
  std::vector<hex_point> hexes;  // the first is the key hex
};

// Territories are tried and conquered in this order within one call.
const territory territories[] = {
    {39, rule::east_europe, {{26, 5}, {26, 7}, {27, 9}, {26, 13}, {26, 15}, {28, 17}, {29, 19}}},
    {29, rule::generic, {{26, 36}, {23, 36}, {20, 36}, {18, 34}}},
    {28, rule::key_not_occupier, {{15, 29}}},
    {38, rule::generic, {{1, 29}, {1, 30}}},
    {37, rule::generic, {{12, 29}, {10, 28}, {7, 28}}},
    {33, rule::generic, {{36, 33}, {35, 33}}},
    {26, rule::generic_not_itself, {{44, 28}, {43, 28}}},
    {34, rule::generic, {{41, 30}, {39, 33}}},
    {32, rule::key_not_occupier, {{37, 36}}},
    {27, rule::key_not_itself_or_occupier, {{38, 36}}},
    {31, rule::generic, {{36, 36}, {35, 35}}},
    {30, rule::generic, {{33, 37}, {31, 37}, {33, 38}, {32, 38}}},
};

int controller_at(hex_point p) { return hex_controller(hex_at(p.x, p.y)); }

bool all_held_by_side(const std::vector<hex_point>& hexes, int side, bool flagged_only) {
  for (hex_point p : hexes) {
    // With flagged_only, unflagged hexes are skipped, so a list with no flagged hex passes.
    if (flagged_only && !(hex_at(p.x, p.y).owner_word & HEX_SPECIAL_AREA)) continue;
    if (nation_side(controller_at(p)) != side) return false;
  }
  return true;
}

// East Europe passes when every flagged hex is held by one side, the
// other side from its occupier (never in the Axis half of turn 2).
int east_europe_taker(const territory& t) {
  if (turn_number == 2 && phasing_side == SIDE_AXIS) return 0;
  const hex_point* first = nullptr;
  for (const hex_point& p : t.hexes)
    if (hex_at(p.x, p.y).owner_word & HEX_SPECIAL_AREA) {
      first = &p;
      break;
    }
  if (!first) return 0;
  // The controller of the first flagged hex becomes the new holder.
  int reference = controller_at(*first);
  int side = nation_side(reference);
  if (!all_held_by_side(t.hexes, side, true)) return 0;
  int occupier = nation_table[t.nation].occupier;
  // Nothing passes when the occupier has been conquered or is already on the holding side.
  if (nation_conquered(occupier) || nation_side(occupier) == side) return 0;
  return reference;
}

int generic_taker(const territory& t) {
  int h = controller_at(t.hexes.front());
  if (h == NATION_NOBODY) return 0;
  int occupier = nation_table[t.nation].occupier;
  // The occupier's own side cannot take the territory while the occupier stands; once the occupier
  // is conquered, its side can.
  if (nation_side(h) == nation_side(occupier) && !nation_conquered(occupier)) return 0;
  return all_held_by_side(t.hexes, nation_side(h), false) ? h : 0;
}

// The new holder of the territory, or 0. A key hex held by nobody at all
// never conquers anything.
int taker(const territory& t) {
  int h = controller_at(t.hexes.front());
  int occupier = nation_table[t.nation].occupier;
  int holder = 0;
  switch (t.how) {
    case rule::east_europe: holder = east_europe_taker(t); break;
    case rule::generic: holder = generic_taker(t); break;
    // While the territory holds its own key hex, nothing changes hands.
    case rule::generic_not_itself: holder = h == t.nation ? 0 : generic_taker(t); break;
    case rule::key_not_occupier: holder = h != NATION_NOBODY && h != occupier ? h : 0; break;
    case rule::key_not_itself_or_occupier:
      holder = h != NATION_NOBODY && h != t.nation && h != occupier ? h : 0;
      break;
  }
  // Any result outside 1 to NATION_COUNT - 1 becomes 0.
  return holder > 0 && holder < NATION_COUNT ? holder : 0;
}

bool axis_held(int x, int y) { return nation_side(hex_controller(hex_at(x, y))) == SIDE_AXIS; }

void britain_pays(int flag, const char* notice) {
  britain_loss_flags |= flag;
  show_message_box(notice);
  nation_rec& b = nation_table[NATION_BRITAIN];
  // Britain's BRPs never drop below 0: with 10 left, it ends at 0.
  b.brps = static_cast<std::int16_t>(std::max(0, b.brps - 25));
}

}  // namespace

void britain_gibraltar_suez_losses() {
  for (const territory& t : territories)
    if (int holder = taker(t)) conquer_nation_checked(t.nation, holder);
  if (!(britain_loss_flags & 1) && axis_held(4, 26))
    britain_pays(1, "Britain loses 25 BRPS because the Gibraltar has fallen");
  // Suez needs both hexes Axis-held and Britain still standing, whereas Gibraltar is charged even
  // after Britain's fall.
  if (!(britain_loss_flags & 2) && axis_held(31, 37) && axis_held(33, 38) && !nation_conquered(NATION_BRITAIN))
    britain_pays(2, "Britain loses 25 BRPS because the Suez and Alexandria have fallen");
}
