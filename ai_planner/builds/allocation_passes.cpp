/*
 * Runs the sweep passes that fill each ranked priority up to its force levels, first with units
 * already on the map and then by earmarking purchases. Every pass walks the side's priorities from
 * the top through each_priority, reads one level block (MD, ND, NA or BA) and kind from
 * run.levels, and calls the map assigners in a fixed nation order per side, so earlier nations
 * fill the limit first. Limits are totals: the assigners and the earmark predicates read the
 * priority table, so each later nation, block or category only tops up what is still missing.
 */
#include "ai_planner/builds/allocation_passes.h"

#include <cstddef>
#include <initializer_list>

#include "ai_planner/assignment/unit_assignment.h"
#include "ai_planner/builds/earmark_rules.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "model/state/nations.h"

namespace {

constexpr int INF = CATEGORY_INFANTRY, ARM = CATEGORY_ARMOR, REPL = CATEGORY_REPLACEMENT, ABN = CATEGORY_AIRBORNE;
constexpr int OWN = -1;  // the objective's own nation, when it is the side's minor ally

int level(const allocation_run& run, int o, int block, int kind) { return run.levels[o].counts[block][kind]; }
priority_rec& entry(const allocation_run& run, int o) { return priority_table(run.side)[o]; }
// Resolves OWN to o, used as a nation number; any other value passes through unchanged.
int who(int nation, int o) { return nation == OWN ? o : nation; }

// The contributors of a step, in the order they act.
struct nation_list {
  // A view over a constexpr array, letting range-for loops take either side's list.
  const int* first;
  std::size_t size;
  const int* begin() const { return first; }
  const int* end() const { return first + size; }
};
template <std::size_t A, std::size_t B>
nation_list side_list(bool allies, const int (&allied)[A], const int (&axis)[B]) {
  return allies ? nation_list{allied, A} : nation_list{axis, B};
}
constexpr int ALLIED_ON_HAND[] = {NATION_FREE_FRENCH, NATION_USA, NATION_FRANCE, NATION_BRITAIN, NATION_USSR};
constexpr int AXIS_SEA_LIFT[] = {NATION_VICHY, 10, 8, 16, 12, NATION_ITALY, NATION_GERMANY};
constexpr int AXIS_ON_HAND_ARMOUR[] = {NATION_VICHY, NATION_ITALY, NATION_GERMANY};
constexpr int ALLIED_REPLACEMENT_BUYERS[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA};
constexpr int AXIS_MAJORS_AND_VICHY[] = {NATION_ITALY, NATION_GERMANY, NATION_VICHY};
constexpr int ALLIED_GROUND_BUYERS[] = {NATION_USSR, NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_FREE_FRENCH};
constexpr int AXIS_INFANTRY_BUYERS[] = {NATION_ITALY, NATION_GERMANY, 12, 16, 8, 10, NATION_VICHY};
constexpr int ALLIED_AIRBORNE_BUYERS[] = {NATION_USSR, NATION_BRITAIN, NATION_USA};
constexpr int AXIS_MAJORS[] = {NATION_ITALY, NATION_GERMANY};
constexpr int ALLIED_AIR_BUYERS[] = {NATION_USSR, NATION_FRANCE, NATION_BRITAIN, NATION_USA};
constexpr int ALLIED_AIR_DEFENDERS[] = {NATION_USSR, NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_FREE_FRENCH, OWN};
constexpr int AXIS_AIR_DEFENDERS[] = {NATION_ITALY, NATION_GERMANY, 12, 16, 8, 10, NATION_VICHY, OWN};

// Each priority of the sweep and kind, from the top.
template <typename Serve>
void each_priority(const allocation_run& run, int sweep, int kind, Serve serve) {
  // Positions run from 1 to run.count and objective 0 is skipped; only priorities whose
  // first_sweep equals the sweep are served, and a negative kind serves every kind. The flag
  // passed on tells whether the priority is a Defend one.
  for (int p = 1; p <= run.count; p++) {
    int o = run.positions[p];
    if (o == 0) continue;
    const priority_rec& r = entry(run, o);
    if (r.first_sweep != sweep || (kind >= 0 && r.kind != kind)) continue;
    idle_tick();
    serve(o, r.kind == PRIORITY_DEFEND);
  }
}

bool takes_part(const allocation_run& run, int nation, int o, bool defence_gates = false) {
  // defence_gates is forwarded to nation_contributes; the minimum-defence passes and the Defend
  // branch of the on-hand pass set it.
  return nation_contributes(who(nation, o), o, run.side, defence_gates);
}

// British replacements never go to France or Vichy France.
bool british_replacements_allowed(int nation, int o) { return nation != NATION_BRITAIN || (o != 1 && o != 40); }

// A stage's map step over the whole map (less column 50 and row 39) and
// its earmark step, while the sum of the tallies stays below the limit.
template <typename Sum>
void rectangle_then_earmark(const allocation_run& run, int nation, int o, int category, int limit, Sum sum,
                            bool earmark = true, bool attack_purchase = false) {
  // A stage already at its limit does nothing, earmark included.
  if (sum() >= limit) return;
  int s = sum();
  // s starts from the tally so the rectangle stops at the same total; the earmark predicate
  // re-reads the tally on each check instead of s.
  assign_units_in_rectangle(o, 0, 50, 0, 39, nation, s, limit, run.side, category);
  if (earmark)
    run_earmark_step(run.books, nation, o, category, run.side, [&] { return sum() < limit; }, attack_purchase);
}

}  // namespace

void assign_minimum_defense(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, -1, [&](int o, bool defend) {
    // Only the MD infantry level bounds minimum defence, yet the MOPS sum counts all factors held.
    // Example: a level of 6 with 4 held lets units be taken until the total reaches 6, and one
    // unit may carry it to 7.
    int limit = level(run, o, LEVEL_MD, LEVEL_INFANTRY);
    auto on_mops = [&](int nation, bool replacements_first) {
      if (!takes_part(run, nation, o, true)) return;
      // Replacements go before infantry only on Defend priorities and for nations flagged below;
      // both calls share the limit.
      if (replacements_first && defend) assign_units_on_mops(run.side, o, limit, who(nation, o), REPL);
      assign_units_on_mops(run.side, o, limit, who(nation, o), INF);
    };
    if (allies) {
      on_mops(OWN, false);
      on_mops(NATION_FREE_FRENCH, false);
      on_mops(NATION_USA, true);
      on_mops(NATION_FRANCE, true);
      on_mops(NATION_BRITAIN, british_replacements_allowed(NATION_BRITAIN, o));
      on_mops(NATION_USSR, false);
      return;
    }
    on_mops(OWN, false);
    on_mops(NATION_VICHY, true);
    // The four minors act between Vichy and Italy, none taking replacements.
    for (int minor : {10, 8, 16, 12}) on_mops(minor, false);
    on_mops(NATION_ITALY, true);
    on_mops(NATION_GERMANY, true);
  });
}

void assign_units_on_hand(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, -1, [&](int o, bool defend) {
    if (!defend) {
      // Non-Defend priorities use BA levels: sea-lifted infantry against BA infantry plus armour,
      // then armour on IOPS and AOPS hexes against BA armour plus air.
      int lift = level(run, o, LEVEL_BA, LEVEL_INFANTRY) + level(run, o, LEVEL_BA, LEVEL_ARMOR);
      for (int n : side_list(allies, ALLIED_ON_HAND, AXIS_SEA_LIFT))
        if (takes_part(run, n, o)) assign_units_with_sea_lift(run.side, o, lift, n, INF);
      int armour = level(run, o, LEVEL_BA, LEVEL_ARMOR) + level(run, o, LEVEL_BA, LEVEL_AIR);
      for (int n : side_list(allies, ALLIED_ON_HAND, AXIS_ON_HAND_ARMOUR))
        if (takes_part(run, n, o)) assign_units_on_iops_and_aops(run.side, o, armour, n, ARM);
      // Only the Allies go on to air and airborne near the key hex.
      if (!allies) return;
      int air = level(run, o, LEVEL_BA, LEVEL_AIR);
      for (int n : {NATION_FREE_FRENCH, NATION_USA, NATION_FRANCE, NATION_BRITAIN, NATION_USSR}) {
        if (!takes_part(run, n, o)) continue;
        // The USA, Britain and the USSR try airborne first; every contributor then tries air, each
        // bounded by the BA air level.
        if (n == NATION_USA || n == NATION_BRITAIN || n == NATION_USSR)
          assign_air_or_airborne_near_key_hex(run.side, o, air, n, ABN);
        assign_air_or_airborne_near_key_hex(run.side, o, air, n, PLAN_AIR);
      }
      return;
    }
    // Defend priorities use the ND infantry, armour and air total as one limit.
    int limit = level(run, o, LEVEL_ND, LEVEL_INFANTRY) + level(run, o, LEVEL_ND, LEVEL_ARMOR) +
                level(run, o, LEVEL_ND, LEVEL_AIR);
    auto on_iops = [&](int nation, bool replacements_first) {
      if (!takes_part(run, nation, o, true)) return;
      if (replacements_first) assign_units_on_iops(run.side, o, limit, who(nation, o), REPL);
      assign_units_on_iops(run.side, o, limit, who(nation, o), INF);
    };
    if (allies) {
      on_iops(OWN, false);
      on_iops(NATION_FREE_FRENCH, false);
      on_iops(NATION_USA, true);
      on_iops(NATION_FRANCE, true);
      // Here the USSR takes replacements first and acts before Britain, unlike the minimum-defence
      // order.
      on_iops(NATION_USSR, true);
      on_iops(NATION_BRITAIN, british_replacements_allowed(NATION_BRITAIN, o));
      int air = level(run, o, LEVEL_ND, LEVEL_AIR);
      // Key-hex air is bounded by the ND air level alone, and OWN joins the list as the
      // objective's own nation.
      for (int n : {OWN, static_cast<int>(NATION_FREE_FRENCH), static_cast<int>(NATION_USA),
                    static_cast<int>(NATION_FRANCE), static_cast<int>(NATION_BRITAIN), static_cast<int>(NATION_USSR)})
        if (takes_part(run, n, o, true)) assign_air_near_key_hex(run.side, o, air, who(n, o));
      return;
    }
    on_iops(OWN, false);
    on_iops(NATION_VICHY, true);
    for (int minor : {10, 8, 16, 12}) on_iops(minor, false);
    on_iops(NATION_ITALY, true);
    on_iops(NATION_GERMANY, true);
  });
}

void buy_minimum_defense(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, PRIORITY_DEFEND, [&](int o, bool) {
    priority_rec& p = entry(run, o);
    // Only Defend priorities are served; the MD infantry level is met by infantry plus replacement
    // factors.
    int limit = level(run, o, LEVEL_MD, LEVEL_INFANTRY);
    auto sum = [&] { return p.infantry_factors + p.replacement_factors; };
    // Poland takes French (or German) replacements only once the USSR may
    // go to war with Germany.
    auto poland_waits = [&](int n) { return o == NATION_POLAND && !ussr_may_dow_germany && n == (allies ? 1 : 5); };
    // Replacement buyers act before the infantry buyers.
    for (int n : side_list(allies, ALLIED_REPLACEMENT_BUYERS, AXIS_MAJORS_AND_VICHY))
      if (takes_part(run, n, o) && !poland_waits(n) && british_replacements_allowed(n, o))
        rectangle_then_earmark(run, n, o, REPL, limit, sum);
    for (int n : side_list(allies, ALLIED_GROUND_BUYERS, AXIS_INFANTRY_BUYERS))
      if (takes_part(run, n, o)) rectangle_then_earmark(run, n, o, INF, limit, sum);
    // The objective's own minor is drawn from the map only, with no earmark, its nation being o
    // itself.
    if (takes_part(run, OWN, o)) rectangle_then_earmark(run, o, o, INF, limit, sum, false);
  });
}

void buy_normal_attack(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, PRIORITY_CONQUER, [&](int o, bool) {
    priority_rec& p = entry(run, o);
    int ba_air = level(run, o, LEVEL_BA, LEVEL_AIR);
    // NA levels are served before BA; since every sum reads the table, the BA round only tops up.
    // Example: NA infantry 8 and BA infantry 12 give 8 in the NA round and about 4 more in the BA
    // round.
    for (int block : {LEVEL_NA, LEVEL_BA}) {
      int air_level = level(run, o, block, LEVEL_AIR);
      auto air_sum = [&] { return p.air_factors + p.airborne_factors; };
      for (int n : side_list(allies, ALLIED_AIRBORNE_BUYERS, AXIS_MAJORS)) {
        if (!takes_part(run, n, o) || air_sum() >= air_level) continue;
        // The key-hex search is bounded by the BA air level in both rounds, while the rectangle
        // and earmark stop at the round's air level; airborne and air share one sum.
        assign_air_or_airborne_near_key_hex(run.side, o, ba_air, n, ABN);
        rectangle_then_earmark(run, n, o, ABN, air_level, air_sum, true, true);
      }
      int inf_level = level(run, o, block, LEVEL_INFANTRY);
      for (int n : side_list(allies, ALLIED_GROUND_BUYERS, AXIS_INFANTRY_BUYERS))
        if (takes_part(run, n, o)) rectangle_then_earmark(run, n, o, INF, inf_level, [&] { return p.infantry_factors; }, true, true);
      int arm_level = level(run, o, block, LEVEL_ARMOR);
      for (int n : side_list(allies, ALLIED_GROUND_BUYERS, AXIS_MAJORS_AND_VICHY))
        if (takes_part(run, n, o)) rectangle_then_earmark(run, n, o, ARM, arm_level, [&] { return p.armor_factors; }, true, true);
      for (int n : side_list(allies, ALLIED_AIR_BUYERS, AXIS_INFANTRY_BUYERS)) {
        if (!takes_part(run, n, o) || air_sum() >= air_level) continue;
        // France gets no key-hex air search, only the rectangle and the earmark.
        if (n != NATION_FRANCE) assign_air_or_airborne_near_key_hex(run.side, o, ba_air, n, PLAN_AIR);
        rectangle_then_earmark(run, n, o, PLAN_AIR, air_level, air_sum, true, true);
      }
    }
  });
}

void buy_best_attack(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, PRIORITY_CONQUER, [&](int o, bool) {
    priority_rec& p = entry(run, o);
    // Sea-lifted armour is taken against BA infantry plus armour and earmarked while that pair
    // stays below it; air then follows against BA armour plus air.
    int lift = level(run, o, LEVEL_BA, LEVEL_INFANTRY) + level(run, o, LEVEL_BA, LEVEL_ARMOR);
    for (int n : side_list(allies, ALLIED_GROUND_BUYERS, AXIS_MAJORS_AND_VICHY)) {
      if (!takes_part(run, n, o)) continue;
      assign_units_with_sea_lift(run.side, o, lift, n, ARM);
      run_earmark_step(run.books, n, o, ARM, run.side, [&] { return p.infantry_factors + p.armor_factors < lift; }, true);
    }
    int cover = level(run, o, LEVEL_BA, LEVEL_ARMOR) + level(run, o, LEVEL_BA, LEVEL_AIR);
    for (int n : side_list(allies, ALLIED_AIR_BUYERS, AXIS_MAJORS_AND_VICHY)) {
      if (!takes_part(run, n, o)) continue;
      assign_units_on_iops_and_aops(run.side, o, cover, n, PLAN_AIR);
      run_earmark_step(run.books, n, o, PLAN_AIR, run.side, [&] { return p.armor_factors + p.air_factors < cover; }, true);
    }
  });
}

void buy_normal_defense(const allocation_run& run, int sweep) {
  bool allies = run.side == SIDE_ALLIES;
  each_priority(run, sweep, PRIORITY_DEFEND, [&](int o, bool) {
    priority_rec& p = entry(run, o);
    int air_level = level(run, o, LEVEL_ND, LEVEL_AIR);
    // Air comes first against the ND air level; a defender already at the level is skipped, and
    // this rectangle step assigns without earmarking.
    for (int n : side_list(allies, ALLIED_AIR_DEFENDERS, AXIS_AIR_DEFENDERS)) {
      if (!takes_part(run, n, o) || p.air_factors >= air_level) continue;
      assign_air_near_key_hex(run.side, o, air_level, who(n, o));
      rectangle_then_earmark(run, who(n, o), o, PLAN_AIR, air_level, [&] { return p.air_factors; }, false);
    }
    // The limit adds the ND ground levels to the air level, and its sum also counts replacements,
    // so replacements held reduce the armour and air bought.
    int limit = level(run, o, LEVEL_ND, LEVEL_INFANTRY) + level(run, o, LEVEL_ND, LEVEL_ARMOR) + air_level;
    auto ground_sum = [&] { return p.infantry_factors + p.armor_factors + p.air_factors + p.replacement_factors; };
    for (int n : side_list(allies, ALLIED_GROUND_BUYERS, AXIS_MAJORS_AND_VICHY)) {
      if (!takes_part(run, n, o)) continue;
      // Armour and air already on IOPS hexes are taken before each buyer's earmarks.
      assign_units_on_iops(run.side, o, limit, n, ARM);
      assign_units_on_iops(run.side, o, limit, n, PLAN_AIR);
      run_earmark_step(run.books, n, o, ARM, run.side, [&] { return ground_sum() < limit; });
      // The Free French buy armour here but never air.
      if (n != NATION_FREE_FRENCH)
        run_earmark_step(run.books, n, o, PLAN_AIR, run.side, [&] { return ground_sum() < limit; });
    }
  });
}
