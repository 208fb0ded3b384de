// France's colonies choosing between the Free French and Vichy France.
#include "strategy/conquest/fall_of_france.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "strategy/conquest/conquest.h"
#include "strategy/diplomacy/minor_allies.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

// Nation codes of the four French colonies decided at the fall of France; the three North African
// ones share a single die roll.
constexpr int LEBANON_SYRIA = 33, TUNISIA = 28, ALGERIA = 37, MOROCCO = 38;

// A North African colony, with the notice shown for each outcome of the shared roll.
struct colony {
  int nation;
  const char* free_french;
  const char* vichy_french;
};

constexpr colony north_africa[] = {
    {TUNISIA, "Tunisia is Free French", "Tunisia is Vichy French"},
    {ALGERIA, "Algeria is Free French", "Algeria is Vichy French"},
    {MOROCCO, "Morocco is Free French", "Morocco is Vichy French"},
};

// A colony is decided only while France is its occupier, so one already taken by another nation is
// skipped.
bool held_by_france(int territory) { return nation_table[territory].occupier == NATION_FRANCE; }

// Every hex owned by the territory that passes the test goes to the holder
// with the French units in it; true when a unit came over.
template <typename Test>
bool hand_over(int territory, int holder, int nationality, Test passes) {
  bool converted = false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      // Hexes are tested after the owner check. A Free French hand-over leaves alone any hex of
      // the territory that someone other than France controls, while a Vichy hand-over takes every
      // hex.
      if (hex_owner(h) != territory || !passes(h)) continue;
      set_hex_controller(h, holder);
      // Only units of French nationality change. Other nations' units stay as they are, even
      // though the hex's control changes.
      for (stack_rec* u = h.units; u; u = u->next)
        if (u->nationality == NATION_FRANCE) {
          u->nationality = static_cast<std::uint8_t>(nationality);
          u->controller = static_cast<std::uint8_t>(holder);
          converted = true;
        }
      redraw_hex(x, y);
    }
  return converted;
}

}  // namespace

bool make_colony_free_french(int territory) {
  nation_rec& t = nation_table[territory];
  // A colony an Axis major has already conquered counts as having brought units over, so
  // decide_french_colonies still activates the Free French for it.
  if (t.status == STATUS_CONQUERED && t.occupier < NATION_COUNT &&
      nation_table[t.occupier].setup_order == ORDER_AXIS_MAJOR)
    return true;
  int holder = NATION_FREE_FRENCH;
  // While Britain stands, it holds the hexes and becomes the occupier, but the units still become
  // Free French. After Britain's fall the Free French hold the hexes, and the occupier is left as
  // it was.
  if (!nation_conquered(NATION_BRITAIN)) {
    holder = NATION_BRITAIN;
    t.occupier = NATION_BRITAIN;
  }
  return hand_over(territory, holder, NATION_FREE_FRENCH,
                   [](const hex_rec& h) { return hex_controller(h) == NATION_FRANCE; });
}

void make_colony_vichy(int territory) {
  // Vichy takes every hex of the territory whoever controls it, and is recorded as both occupier
  // and conqueror of the minor.
  hand_over(territory, NATION_VICHY, NATION_VICHY, [](const hex_rec&) { return true; });
  nation_table[territory].occupier = NATION_VICHY;
  minor_conqueror[territory] = NATION_VICHY;
}

void decide_french_colonies() {
  bool free_french = false;
  if (held_by_france(LEBANON_SYRIA)) {
    // An odd roll means Free French: a 3 gives Free French, a 4 Vichy.
    if (roll_die() % 2) {
      show_message_box("Lebanon-Syria is Free French");
      // The call comes before the ||, so it always runs, and the flag stays set once any colony
      // has returned true.
      free_french = make_colony_free_french(LEBANON_SYRIA) || free_french;
    } else {
      show_message_box("Lebanon-Syria is Vichy French");
      make_colony_vichy(LEBANON_SYRIA);
    }
  }
  // One roll decides all three North African colonies, so they all go the same way.
  bool odd = roll_die() % 2;
  for (const colony& c : north_africa) {
    if (!held_by_france(c.nation)) continue;
    show_message_box(odd ? c.free_french : c.vichy_french);
    if (odd)
      free_french = make_colony_free_french(c.nation) || free_french;
    else
      make_colony_vichy(c.nation);
  }
  // Activation happens once, after every colony is decided, and only when at least one returned
  // true.
  if (free_french) activate_minor_ally(NATION_FREE_FRENCH, NATION_BRITAIN);
}
