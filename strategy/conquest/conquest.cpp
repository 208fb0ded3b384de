/*
 * Carries out a nation's conquest and the bookkeeping around it. conquer_nation charges the
 * activating major, then either runs France's own steps or removes the fallen nation's units and
 * minor allies. It may garrison Soviet objectives, hands the nation to its conqueror, marks its
 * record conquered and announces the fall. update_minor_recapture keeps a small state for each
 * minor that decides when a recaptured minor costs its occupier BRPs. The remaining functions are
 * single sweeps of the map or checks used around the USSR's fall and combat.
 */
#include "strategy/conquest/conquest.h"

#include "model/rules/control_transfer.h"
#include "model/rules/elimination.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/fortress_groups.h"
#include "strategy/conquest/fall_of_france.h"
#include "model/rules/nation_presence.h"
#include "strategy/conquest/ussr_collapse.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

constexpr int VICHY_CAPITAL_X = 12, VICHY_CAPITAL_Y = 17;
constexpr int GARRISON_SLOT = 3;

bool is_minor(int n) { return n >= 7 && n <= 42; }
int other_side(int side) { return side == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS; }

template <typename Visit>
void each_hex(Visit visit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) visit(x, y, hex_at(x, y));
}

void lower_brps(int nation, int amount) {
  nation_rec& n = nation_table[nation];
  // BRPs are lowered with no lower bound, then stored back as 16 bits.
  n.brps = static_cast<std::int16_t>(n.brps - amount);
}

// The major that activated the nation pays for losing it: a minor's whole
// BRP base, half a major's.
void charge_activating_major(int n) {
  const nation_rec& r = nation_table[n];
  int payer = r.activating_major;
  if (payer < 1 || payer >= NATION_COUNT) return;
  // For example, a minor with a base of 30 costs the payer 30 BRPs and a major with the same base
  // 15; a payer outside 1..NATION_COUNT-1 pays nothing.
  lower_brps(payer, is_minor(n) ? r.brp_base : r.brp_base / 2);
}

// What France's fall does besides the common steps: the Maginot forts go,
// the colonies and Vichy France are decided, the French-held hexes pass to
// the units in them, and the nations France held go to the conqueror.
void france_falls(int c) {
  clear_fortress_group_a();
  decide_french_colonies();
  create_vichy();
  remove_minor_allies_of(NATION_FRANCE);
  control_to_occupiers(NATION_FRANCE);
  for (int k = 0; k < NATION_COUNT; ++k) {
    // Nations that France occupied or had conquered pass to c, and their recapture state is set to
    // 1, which is where update_minor_recapture's cycle starts.
    if (nation_table[k].occupier == NATION_FRANCE) {
      nation_table[k].occupier = static_cast<std::uint8_t>(c);
      minor_recapture_state[k] = 1;
    }
    if (minor_conqueror[k] == NATION_FRANCE) {
      minor_conqueror[k] = c;
      minor_recapture_state[k] = 1;
    }
  }
}

// With Britain gone before the USA joins, the Allied ASW shrinks by how
// much of the year is still to come.
void cut_british_asw() {
  // Goes by the turn within the year: remainder 0 keeps a quarter of the ASW, 1 keeps half, 2
  // keeps three quarters and 3 keeps all of it; for example, 40 becomes 10 at remainder 0.
  switch (turn_number % 4) {
    case 0: sw_asw = static_cast<std::int32_t>(sw_asw - 0.75 * sw_asw); break;
    case 1: sw_asw = static_cast<std::int32_t>(sw_asw - 0.5 * sw_asw); break;
    case 2: sw_asw = static_cast<std::int32_t>(sw_asw - 0.25 * sw_asw); break;
    default: break;
  }
}

void announce_fall(int n) {
  // An occupied nation's fall is not shown here; a minor's fall is shown to the phasing side and a
  // major's to the other side.
  if (nation_table[n].occupied) return;
  int side = is_minor(n) ? phasing_side : other_side(phasing_side);
  show_nation_falls_screen(nation_names[n], side, n, 0);
}

}  // namespace

void conquer_nation(int n, int c, int garrison) {
  // An out-of-range nation or conqueror does nothing; a conqueror of 0 is accepted.
  if (n < 1 || n >= NATION_COUNT || c < 0 || c >= NATION_COUNT) return;
  charge_activating_major(n);
  // Toggles the capital flag of the fixed Vichy capital hex.
  if (n == NATION_VICHY) hex_at(VICHY_CAPITAL_X, VICHY_CAPITAL_Y).terrain_word ^= HEX_CAPITAL;
  if (n == NATION_FRANCE) {
    france_falls(c);
  } else {
    remove_conquered_units(n);
    remove_minor_allies_of(n);
  }
  // Soviet garrisons are placed only when the caller passes 1, and before the nation is
  // transferred to its conqueror.
  if (n == NATION_USSR && garrison == 1) place_soviet_garrisons();
  transfer_conquered_nation(n, c);
  update_minor_recapture(n, c);
  nation_rec& r = nation_table[n];
  r.occupier = static_cast<std::uint8_t>(c);
  r.setup_order = phasing_side == SIDE_AXIS ? ORDER_CONQUERED_IN_AXIS_TURN : ORDER_CONQUERED_IN_ALLIED_TURN;
  // Britain's fall cuts the ASW only while the USA is not yet an Allied major.
  if (n == NATION_BRITAIN && nation_table[NATION_USA].setup_order != ORDER_ALLIED_MAJOR) cut_british_asw();
  // Sets the two low relation bits of the fallen nation with itself, and of the conqueror with it.
  r.relation[n] |= 3;
  nation_table[c].relation[n] |= 3;
  r.status = STATUS_CONQUERED;
  r.brps = 0;
  r.growth_rate = 0;
  announce_fall(n);
  if (n == NATION_FRANCE || n == NATION_VICHY) load_ops_hex_lists();
}

void conquer_nation_checked(int n, int c) {
  if (n < 1 || n >= NATION_COUNT) return;
  // An occupied nation is conquered and announced at once with the last argument 1; the check
  // below conquers again only if nation_conquered still says no.
  if (nation_table[n].occupied) {
    conquer_nation(n, c, 0);
    show_nation_falls_screen(nation_names[n], phasing_side, n, 1);
  }
  if (!nation_conquered(n)) conquer_nation(n, c, 0);
}

void conquer_ussr(int conqueror, int garrison) { conquer_nation(NATION_USSR, conqueror, garrison); }

void update_minor_recapture(int minor, int b) {
  if (!is_minor(minor)) return;
  // The first call for a minor only records b as its conqueror.
  if (minor_conqueror[minor] == 0) {
    minor_conqueror[minor] = b;
    return;
  }
  int& state = minor_recapture_state[minor];
  // On the last turn of a year (remainder 3), outside the first side's turn, the state becomes 3
  // and nothing else happens. A later call in state 3 charges the occupier the minor's whole BRP
  // base and returns the state to 1.
  if (turn_number % 4 == 3 && phasing_side != first_side) {
    state = 3;
    return;
  }
  // States 1 and 2 alternate on each call, and state 0 replaces the recorded conqueror with b.
  switch (state) {
    case 0: minor_conqueror[minor] = b; break;
    case 1: state = 2; break;
    case 2: state = 1; break;
    case 3: {
      state = 1;
      int occupier = nation_table[minor].occupier;
      if (occupier >= 1 && occupier < NATION_COUNT) lower_brps(occupier, nation_table[minor].brp_base);
      break;
    }
    default: break;
  }
}

void remove_minor_allies_of(int major) {
  for (int k = 1; k < NATION_COUNT; ++k) {
    const nation_rec& r = nation_table[k];
    // Only minor allies whose occupier is this major lose their units; the major itself is
    // skipped.
    if (k != major && r.status == STATUS_MINOR_ALLY && r.occupier == major) remove_conquered_units(k);
  }
}

void place_soviet_garrisons() {
  each_hex([](int x, int y, hex_rec& h) {
    if (hex_controller(h) == NATION_USSR && (h.terrain_word & HEX_OBJECTIVE)) place_soviet_garrison(x, y);
  });
}

void place_soviet_garrison(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  // Takes one unit from the USSR's garrison pool slot, and an empty pool places nothing; the unit
  // is left with nationality and controller 0.
  stack_rec* unit = pop_unit(nation_table[NATION_USSR].pool[GARRISON_SLOT]);
  if (!unit) return;
  unit->nationality = 0;
  unit->controller = 0;
  push_unit(hex_at(x, y).units, unit);
  redraw_hex(x, y);
}

void clear_attacked_marks() {
  each_hex([](int, int, hex_rec& h) { h.owner_word &= ~HEX_ATTACKED; });
}

// Scans column by column and returns the controller of the first outlined ground unit, or 0 when
// none is outlined.
int first_outlined_ground_controller() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND && u->outline) return u->controller;
  return 0;
}

void check_ussr_surrender_at_build() {
  if (nation_table[NATION_USSR].setup_order != ORDER_ALLIED_MAJOR) return;
  // A nonzero answer is passed on as the garrison argument, so only an answer of 1 places Soviet
  // garrisons; the conqueror is Germany while it is an Axis major, otherwise Italy.
  int answer = check_ussr_surrender(nullptr);
  if (answer == 0) return;
  bool germany_fights = nation_table[NATION_GERMANY].setup_order == ORDER_AXIS_MAJOR;
  conquer_ussr(germany_fights ? NATION_GERMANY : NATION_ITALY, answer);
}

void clear_ussr_dow_pending() {
  for (int k = 0; k < NATION_COUNT; ++k) {
    nation_rec& r = nation_table[k];
    if (r.dow_capture_flag && nation_holds_territory_of(NATION_USSR, k)) r.dow_capture_flag = 0;
  }
}
