// Whether the computer may count on an airborne unit for a drop: the rules
// of the drop itself, asked without a word on the message line.
#include <gtest/gtest.h>

#include <functional>

#include "ai_operations/air/air_operations.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "tests/support/synthetic_world.h"

namespace {

// Checks each condition of an airborne drop on its own. For every row, a fresh world puts a
// three-factor German airborne unit in a German city and applies that row's one change. It then
// asks airborne_may_take_off whether the unit may drop on the given hex. The unchanged world is
// accepted, so each refusal comes from its row's change alone.
constexpr int UX = 20, UY = 20;  // a German city
constexpr int TX = 23, TY = 20;  // a Polish hex three to the east

struct take_off_world {
  synthetic_world w;
  stack_rec* unit = nullptr;
  take_off_world() {
    w.standard_alignments();
    w.set_order(NATION_POLAND, ORDER_ALLIED_MINOR);
    w.at_war(NATION_GERMANY, NATION_POLAND);
    // The Polish fill that follows overwrites this one from x = 22, so the unit's hex (20) stays
    // German and the target (23) is Polish.
    w.fill(10, 10, 40, 30, NATION_GERMANY, NATION_GERMANY);
    w.fill(22, 15, 40, 25, NATION_POLAND, NATION_POLAND);
    // The Polish block is marked as Eastern front, which makes Germany's option_east the option
    // that decides the drop.
    for (int x = 22; x <= 40; ++x)
      for (int y = 15; y <= 25; ++y) w.set_land_fronts(x, y, FRONT_EAST);
    hex_at(UX, UY).terrain_word |= HEX_CITY;
    nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
    phasing_side = SIDE_AXIS;
    // The infantry row replaces this pointer with a unit placed without the airborne category.
    unit = w.place(UX, UY, KIND_GROUND, NATION_GERMANY, 3, CATEGORY_AIRBORNE);
  }
};

TEST(AirborneTakeOff, EachRuleOfTheDropRefusesOnItsOwn) {
  struct row {
    const char* what;
    std::function<void(take_off_world&)> change;
    int tx;
    bool may;
  };
  const row rows[] = {
      {"a ready unit in a city", [](take_off_world&) {}, TX, true},
      {"six hexes away", [](take_off_world&) {}, UX + 6, true},
      {"seven hexes away", [](take_off_world&) {}, UX + 7, false},
      {"an infantry unit", [](take_off_world& t) { t.unit = t.w.place(UX, UY, KIND_GROUND, NATION_GERMANY, 3); }, TX,
       false},
      {"in the Allied turn", [](take_off_world&) { phasing_side = SIDE_ALLIES; }, TX, false},
      {"no Offensive on the target's front",
       [](take_off_world&) { nation_table[NATION_GERMANY].option_east = OPTION_PASS; }, TX, false},
      {"did not start the turn in a city or air base", [](take_off_world& t) { t.unit->airborne_mark = 1; }, TX,
       false},
      {"not in a city", [](take_off_world&) { hex_at(UX, UY).terrain_word &= ~HEX_CITY; }, TX, false},
      {"in an air base",
       [](take_off_world& t) {
         // Removing the city on its own refuses the drop; the air base placed next restores it.
         hex_at(UX, UY).terrain_word &= ~HEX_CITY;
         t.w.place(UX, UY, KIND_AIR_BASE, NATION_GERMANY);
       },
       TX, true},
      {"moved this turn", [](take_off_world& t) { t.unit->movement_used = 1; }, TX, false},
      {"out of supply", [](take_off_world& t) { t.unit->supply = SUPPLY_OUT; }, TX, false},
      {"beside enemy armour",
       [](take_off_world& t) {
         // The hex beside the unit must first become Polish before the enemy armour is placed
         // there.
         t.w.set_hex(UX + 1, UY, NATION_POLAND, NATION_POLAND);
         t.w.place(UX + 1, UY, KIND_GROUND, NATION_POLAND, 2, CATEGORY_ARMOR);
       },
       TX, false},
      {"onto the sea", [](take_off_world&) { set_hex_landform(hex_at(TX, TY), LAND_OCEAN); }, TX, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // The constructor resets phasing_side and option_east, so one row's changes to shared state
    // never reach the next row.
    take_off_world t;
    r.change(t);
    EXPECT_EQ(airborne_may_take_off(t.unit, UX, UY, r.tx, TY), r.may);
  }
}

}  // namespace
