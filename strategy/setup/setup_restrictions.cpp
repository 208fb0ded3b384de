/*
 * Tests the set-up garrison rules of the current scenario for one nation when it presses Done.
 * rules_of picks a rule function by scenario and nation. Each rule counts units or factors with
 * sum_over, pairing a hex_test that says where to count with a hex_count that says what to count.
 * The first failing rule comes back as a rule_outcome, and report shows it. The exported per-hex
 * counters walk each hex's stack list and also serve the rules themselves.
 */
#include "strategy/setup/setup_restrictions.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int NO_VIEW = -1;

using hex_test = std::function<bool(int x, int y)>;
using hex_count = std::function<int(int x, int y)>;

// Visits every column and row of the grid and adds what(x, y) for each hex where where(x, y)
// holds.
int sum_over(const hex_test& where, const hex_count& what) {
  int total = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (where(x, y)) total += what(x, y);
  return total;
}

// The nations are copied into a vector captured by value, because the array behind an
// initializer_list ends with the call and a lambda holding it would dangle.
hex_test owned_by(std::initializer_list<int> nations) {
  std::vector<int> list(nations);
  return [list](int x, int y) {
    int owner = hex_owner(hex_at(x, y));
    for (int n : list)
      if (owner == n) return true;
    return false;
  };
}

hex_test controlled_by(std::initializer_list<int> nations) {
  std::vector<int> list(nations);
  return [list](int x, int y) {
    int controller = hex_controller(hex_at(x, y));
    for (int n : list)
      if (controller == n) return true;
    return false;
  };
}

hex_test on_land_front(unsigned front) {
  return [front](int x, int y) { return (hex_land_fronts(hex_at(x, y)) & front) != 0; };
}

hex_count slot_units(int nation, int slot) {
  return [nation, slot](int x, int y) { return count_slot_units(x, y, nation, slot); };
}

hex_count air_factors(int nation) {
  return [nation](int x, int y) { return air_factors_in_hex(x, y, nation); };
}

hex_count ground_air_factors(int nation) {
  return [nation](int x, int y) { return ground_air_factors_in_hex(x, y, nation); };
}

// The number of the nation's units of counter slot `slot` over all hexes passing `where`.
int units_of(int nation, int slot, const hex_test& where) { return sum_over(where, slot_units(nation, slot)); }

// One rule: it passes, or its hex comes into view and its message shows.
struct rule_outcome {
  bool passed;
  // NO_VIEW in view_x means the failure brings no hex into view.
  int view_x = NO_VIEW, view_y = NO_VIEW;
  int error = 0;               // line of "error.txt"
  const char* text = nullptr;  // or a text of the message line
  bool beep_after_error = false;
};

rule_outcome pass() { return {true}; }
rule_outcome fail_error(int x, int y, int error, bool beep_after = false) { return {false, x, y, error, nullptr, beep_after}; }
rule_outcome fail_text(int x, int y, const char* text) { return {false, x, y, 0, text}; }

// Always returns 1, so check_setup_restrictions can hand the result on directly. The error-file
// path beeps only when beep_after_error is set, while the text path always beeps.
int report(const rule_outcome& r) {
  if (r.view_x != NO_VIEW) show_hex(r.view_x, r.view_y);
  // The player reads what is missing while placing it: the message stays.
  if (r.error) {
    show_lasting_error_message(r.error);
    if (r.beep_after_error) refusal_beep();
  } else {
    set_message_line(r.text);
    refusal_beep();
  }
  return 1;
}

constexpr int MOROCCO = 28, TUNISIA = 37, ALGERIA = 38, LIBYA = 29, EGYPT = 30, SYRIA = 33;

rule_outcome france_1939() {
  // Rules are tried in order and the first failure returns, so the player meets one missing
  // requirement at a time.
  if (units_of(NATION_FRANCE, 0, owned_by({MOROCCO, TUNISIA, ALGERIA})) < 1) return fail_error(8, 29, 164);
  if (units_of(NATION_FRANCE, 0, owned_by({SYRIA})) < 1) return fail_error(36, 33, 165);
  return pass();
}

rule_outcome britain_1939() {
  const int b = NATION_BRITAIN;
  // Hex (19, 32) needs both a slot-2 unit and at least one air factor; hex (4, 26) needs air and
  // two slot-10 units.
  if (count_slot_units(19, 32, b, 2) < 1 || air_factors_in_hex(19, 32, b) < 1) return fail_error(19, 32, 166);
  if (air_factors_in_hex(4, 26, b) < 1 || count_slot_units(4, 26, b, 10) < 2) return fail_error(4, 26, 167);
  if (units_of(b, 2, owned_by({31})) < 1) return fail_error(36, 36, 168);
  if (units_of(b, 2, owned_by({EGYPT})) < 1 || units_of(b, 5, owned_by({EGYPT})) < 1) return fail_error(30, 38, 169);
  // These two area-wide needs share one message and bring no hex into view.
  if (units_of(b, 10, owned_by({EGYPT})) < 1 || sum_over(owned_by({EGYPT}), air_factors(b)) < 2)
    return fail_error(NO_VIEW, NO_VIEW, 170);
  return pass();
}

rule_outcome ussr_1939() {
  const int u = NATION_USSR;
  if (count_slot_units(29, 3, u, 2) < 1) return fail_error(29, 3, 171);
  if (count_slot_units(34, 7, u, 5) < 1) return fail_error(34, 7, 172);
  for (auto [x, y] : {std::pair{30, 19}, std::pair{34, 14}, std::pair{42, 20}})
    if (count_slot_units(x, y, u, 3) < 1) return fail_error(x, y, 173);
  return pass();
}

rule_outcome germany_1939() {
  const int g = NATION_GERMANY;
  // A hex counts as east when it lies on the eastern land front or touches a Polish hex; at least
  // 20 German ground and air factors must stand there.
  hex_test east = [](int x, int y) { return on_land_front(FRONT_EAST)(x, y) || hex_next_to_poland(x, y); };
  if (sum_over(east, ground_air_factors(g)) < 20) return fail_error(NO_VIEW, NO_VIEW, 176);
  // At most 20 German ground and air factors may stand in hexes controlled by nations 8, 10, 12
  // and 16 together, and at most 5 in those controlled by 10.
  if (sum_over(controlled_by({8, 10, 12, 16}), ground_air_factors(g)) > 20) return fail_error(NO_VIEW, NO_VIEW, 177);
  if (sum_over(controlled_by({10}), ground_air_factors(g)) > 5) return fail_error(NO_VIEW, NO_VIEW, 178);
  return pass();
}

rule_outcome italy_any() {
  if (units_of(NATION_ITALY, 3, owned_by({35})) < 1) return fail_error(23, 26, 174);
  if (units_of(NATION_ITALY, 3, owned_by({LIBYA})) < 2) return fail_error(21, 36, 175);
  return pass();
}

rule_outcome britain_1942() {
  const int b = NATION_BRITAIN;
  if (units_of(b, 2, owned_by({SYRIA})) < 1)
    return fail_text(36, 33, "Restriction: One 1-3 infantry unit must be setup in Syria");
  // Slot-0 units in Libya and in Egypt are counted together toward the two.
  if (units_of(b, 0, owned_by({LIBYA, EGYPT})) < 2)
    return fail_text(30, 38, "Restriction: Two 3-4 infantry units must be setup in Egypt");
  if (units_of(b, 4, owned_by({EGYPT})) < 1)
    return fail_text(30, 38, "Restriction: One 4-5 armor unit must be setup in Egypt");
  return pass();
}

rule_outcome ussr_1942() { return soviet_capitals_weak() ? fail_error(34, 7, 202) : pass(); }

rule_outcome germany_1942() {
  const int g = NATION_GERMANY;
  hex_test libya = owned_by({LIBYA});
  // A slot-0 or slot-2 German unit in Libya meets this rule; its error beeps after showing.
  if (units_of(g, 0, libya) + units_of(g, 2, libya) < 1) return fail_error(21, 36, 203, true);
  if (units_of(g, 4, libya) + units_of(g, 5, libya) < 1)
    return fail_text(21, 36, "Restriction: One Armor unit must be setup in Libya");
  return pass();
}

rule_outcome vichy_1942() {
  if (units_of(NATION_VICHY, 0, owned_by({MOROCCO, TUNISIA, ALGERIA})) < 1)
    return fail_text(8, 29, "Restriction:One 2-3 infantry unit must be setup in Morroco,Tunisia, or Algeria");
  return pass();
}

rule_outcome britain_1944() {
  const int b = NATION_BRITAIN;
  hex_test med = on_land_front(FRONT_MED);
  if (units_of(b, 0, med) < 3)
    return fail_text(22, 33, "Restriction: At least 3 3-4 infantry must be setup in the Mediterrenean");
  if (units_of(b, 4, med) < 2)
    return fail_text(22, 33, "Restriction: At least 2 4-5 armor must be setup in the Mediterrenean");
  if (units_of(b, 10, med) < 4)
    return fail_text(22, 33, "Restriction: At least 4 9-factor fleets must be setup in the Mediterrenean");
  return pass();
}

// The campaign shares the 1939 rules, and Italy's rule is the same in 1939 and 1942. In 1944 only
// Britain has rules, and any other scenario or nation passes.
rule_outcome rules_of(int scenario_number, int nation) {
  switch (scenario_number) {
    case SCENARIO_1939:
    case SCENARIO_CAMPAIGN:
      switch (nation) {
        case NATION_FRANCE: return france_1939();
        case NATION_BRITAIN: return britain_1939();
        case NATION_USSR: return ussr_1939();
        case NATION_GERMANY: return germany_1939();
        case NATION_ITALY: return italy_any();
        default: return pass();
      }
    case SCENARIO_1942:
      switch (nation) {
        case NATION_BRITAIN: return britain_1942();
        case NATION_USSR: return ussr_1942();
        case NATION_GERMANY: return germany_1942();
        case NATION_ITALY: return italy_any();
        case NATION_VICHY: return vichy_1942();
        default: return pass();
      }
    case SCENARIO_1944: return nation == NATION_BRITAIN ? britain_1944() : pass();
    default: return pass();
  }
}

// Ground factors in the centre hex plus each of its six neighbours that is on the map;
// hex_neighbour moves x and y in place.
int sum_around(int cx, int cy, int nation) {
  int total = ground_factors_in_hex(cx, cy, nation);
  for (int direction = 1; direction <= 6; direction++) {
    int x = cx, y = cy;
    hex_neighbour(x, y, direction);
    if (hex_on_map(x, y)) total += ground_factors_in_hex(x, y, nation);
  }
  return total;
}

template <typename Pred>
int factor_sum(int x, int y, int nation, Pred counts) {
  if (!hex_in_grid(x, y)) return 0;
  int total = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->nationality == nation && u->type && counts(u)) total += u->type->factors;
  return total;
}

}  // namespace

int check_setup_restrictions(int nation) {
  // Without a map no rule is tested and the nation passes.
  if (!hex_map) return 0;
  rule_outcome r = rules_of(scenario, nation);
  return r.passed ? 0 : report(r);
}

// Bridgehead units are never counted, whatever their slot.
int count_slot_units(int x, int y, int nation, int slot) {
  if (!hex_in_grid(x, y)) return 0;
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->nationality == nation && u->slot == slot && u->kind != KIND_BRIDGEHEAD) count++;
  return count;
}

int air_factors_in_hex(int x, int y, int nation) {
  return factor_sum(x, y, nation, [](const stack_rec* u) { return u->kind == KIND_AIR; });
}

int ground_factors_in_hex(int x, int y, int nation) {
  return factor_sum(x, y, nation, [](const stack_rec* u) { return u->kind == KIND_GROUND; });
}

int ground_air_factors_in_hex(int x, int y, int nation) {
  return factor_sum(x, y, nation, [](const stack_rec* u) { return u->kind == KIND_GROUND || u->kind == KIND_AIR; });
}

// Only the six neighbours are tested, not the hex itself.
bool hex_next_to_poland(int x, int y) {
  for (int direction = 1; direction <= 6; direction++) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, direction);
    if (hex_on_map(nx, ny) && hex_owner(hex_at(nx, ny)) == NATION_POLAND) return true;
  }
  return false;
}

// Example: 4 factors at (29, 3) and 1 in each of two neighbours make 6, so Leningrad is not weak;
// either city below 6 makes the result true.
bool soviet_capitals_weak() { return sum_around(29, 3, NATION_USSR) < 6 || sum_around(34, 7, NATION_USSR) < 6; }
