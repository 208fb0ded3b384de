/*
 * Decides which units a side sends to each of its objectives and what posture each objective
 * takes. The objectives are walked from top priority down, and each step calls the unit-assignment
 * routines, which raise the factor sums of the objective's priority entry. Later steps read those
 * sums as limits and tests, so the order of steps within each pass matters. run_first_sweep
 * handles the objectives marked for the first sweep; assign_forces sweeps the rest, runs an area
 * pass over every objective and closes with the whole-map assignment, while strategy_run carries
 * the side, the pass flags and the majors credited with an attack.
 */
#include "ai_planner/assignment/turn_assignment.h"

#include <vector>

#include "model/rules/landing_exposure.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/assignment/unit_assignment.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/combat_odds.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "model/rules/naval_mission_predicates.h"

namespace {

constexpr int REPL = CATEGORY_REPLACEMENT;
constexpr int INF = CATEGORY_INFANTRY;
constexpr int ARM = CATEGORY_ARMOR;
constexpr int ABN = CATEGORY_AIRBORNE;
constexpr int AIR = 0;

bool war(int a, int b) { return at_war_both_ways(a, b); }

// One contributor of an objective and the categories it is asked for in
// each step; `flag` is the major whose participation it counts for.
struct contributor {
  int nation;
  // flag is 0 for an objective's own minor, so that minor's calls never credit a major.
  int flag;
  // minimum feeds the minimum defence, defence the defence step, attack_air the Allied air part,
  // and attack_armor and sea_lift the later attack parts; each list is asked in its order.
  std::vector<int> minimum, defence, attack_air, attack_armor, sea_lift;
};

bool is_defend(int side, int o) { return priority_table(side)[o].kind == PRIORITY_DEFEND; }

// Replacements are asked only of Defend priorities.
std::vector<int> with_repl(int side, int o, std::vector<int> rest) {
  // A Defend priority turns {INF} into {REPL, INF}, so replacements are asked before infantry.
  if (is_defend(side, o)) rest.insert(rest.begin(), REPL);
  return rest;
}

std::vector<contributor> allied_contributors(int o) {
  std::vector<contributor> out;
  const int side = SIDE_ALLIES;
  // An objective numbered like an Allied minor nation brings that minor itself, first in the list
  // and with defence categories only.
  if (o < NATION_COUNT && setup_order_of(o) == ORDER_ALLIED_MINOR) out.push_back({o, 0, {INF}, {INF, ARM, AIR}, {}, {}, {}});
  auto serves = [o](int n) { return nation_may_serve_objective(n, o); };
  if (setup_order_of(NATION_FREE_FRENCH) == ORDER_ALLIED_MAJOR && serves(NATION_FREE_FRENCH))
    out.push_back({NATION_FREE_FRENCH, NATION_BRITAIN, {INF}, {INF, ARM, AIR}, {AIR}, {ARM, AIR}, {INF, ARM}});
  // The USA serves only from turn 12, and France, Britain and the USSR only while unconquered; the
  // USSR's minimum never asks replacements.
  if (turn_number >= 12 && serves(NATION_USA))
    out.push_back({NATION_USA, NATION_USA, with_repl(side, o, {INF}), with_repl(side, o, {INF, ARM, AIR}),
                   {ABN, AIR}, {ARM, AIR}, {INF, ARM}});
  if (!nation_conquered(NATION_FRANCE) && serves(NATION_FRANCE))
    out.push_back({NATION_FRANCE, NATION_FRANCE, with_repl(side, o, {INF}), with_repl(side, o, {INF, ARM, AIR}),
                   {AIR}, {ARM, AIR}, {INF, ARM}});
  if (!nation_conquered(NATION_BRITAIN) && serves(NATION_BRITAIN))
    out.push_back({NATION_BRITAIN, NATION_BRITAIN, with_repl(side, o, {INF}), with_repl(side, o, {INF, ARM, AIR}),
                   {ABN, AIR}, {ARM, AIR}, {INF, ARM}});
  if (!nation_conquered(NATION_USSR) && serves(NATION_USSR))
    out.push_back({NATION_USSR, NATION_USSR, {INF}, with_repl(side, o, {INF, ARM, AIR}), {ABN, AIR}, {ARM, AIR},
                   {INF, ARM}});
  return out;
}

std::vector<contributor> axis_contributors(int o) {
  std::vector<contributor> out;
  const int side = SIDE_AXIS;
  if (o < NATION_COUNT && setup_order_of(o) == ORDER_AXIS_MINOR) out.push_back({o, 0, {INF}, {INF, ARM, AIR}, {}, {}, {}});
  auto serves = [o](int n) { return nation_may_serve_objective(n, o); };
  // Vichy counts for Germany only while the hex (12, 17) is controlled by NATION_VICHY.
  if (hex_controller(hex_at(12, 17)) == NATION_VICHY && serves(NATION_VICHY))
    out.push_back({NATION_VICHY, NATION_GERMANY, with_repl(side, o, {INF}), with_repl(side, o, {INF, ARM, AIR}),
                   {AIR}, {ARM, AIR}, {INF, ARM}});
  // These nations join when set up as an Axis major or minor; their attack asks air alone and
  // their lift infantry alone.
  for (int n : {10, 8, 16, 12})
    if ((setup_order_of(n) == ORDER_AXIS_MAJOR || setup_order_of(n) == ORDER_AXIS_MINOR) && serves(n))
      out.push_back({n, NATION_GERMANY, {INF}, {INF, AIR}, {AIR}, {AIR}, {INF}});
  for (int n : {NATION_ITALY, NATION_GERMANY})
    if (!nation_conquered(n) && serves(n))
      out.push_back({n, n, with_repl(side, o, {INF}), with_repl(side, o, {INF, ARM, AIR}), {ABN, AIR}, {ARM, AIR},
                     {INF, ARM}});
  return out;
}

std::vector<contributor> contributors(int side, int o) {
  return side == SIDE_ALLIES ? allied_contributors(o) : axis_contributors(o);
}

priority_rec& entry(int side, int o) { return priority_table(side)[o]; }
int held(const priority_rec& p) { return p.infantry_factors + p.armor_factors + p.replacement_factors + p.air_factors; }

void minimum_defence_step(int side, int o, const force_level_rec& l) {
  // Each contributor's minimum categories go on the mops hexes, bounded by the MD infantry level.
  const int md = l.counts[LEVEL_MD][LEVEL_INFANTRY];
  for (const contributor& c : contributors(side, o))
    for (int cat : c.minimum) assign_units_on_mops(side, o, md, c.nation, cat);
}

void defence_step(int side, int o, const force_level_rec& l) {
  const int nd = l.counts[LEVEL_ND][LEVEL_INFANTRY], md = l.counts[LEVEL_MD][LEVEL_INFANTRY];
  const std::vector<contributor> cs = contributors(side, o);
  // Air is asked first so that the limit below, read afterwards, includes the air just assigned:
  // ND 10 with 3 armour and 4 air held gives a limit of 17.
  for (const contributor& c : cs) assign_air_near_key_hex(side, o, l.counts[LEVEL_ND][LEVEL_AIR], c.nation);
  priority_rec& p = entry(side, o);
  const int limit = nd + p.armor_factors + p.air_factors;
  for (const contributor& c : cs)
    for (int cat : c.defence) assign_units_on_iops(side, o, limit, c.nation, cat);
  // This only ever raises the posture: with ND 8 and MD 4, holding 8 factors gives normal defence,
  // while holding 7 leaves the posture as it was.
  if (held(p) >= nd && held(p) > md && nd > 0) p.posture = POSTURE_NORMAL_DEFENSE;
}

// Runs one attack part for every contributor and marks the majors whose
// calls made `measure` grow.
template <typename Ask, typename Measure>
void attack_part(strategy_run& run, const std::vector<contributor>& cs, int side, int o, Ask ask, Measure measure) {
  // A contributor credits its flag major only when its own calls raised the measure.
  for (const contributor& c : cs) {
    const int before = measure(entry(side, o));
    ask(c);
    if (c.flag && measure(entry(side, o)) > before) run.took_part[c.flag] = 1;
  }
}

// The air part: the Axis asks its minors' air, then Italy's and Germany's
// airborne, then their air; the first contributor of each side is judged
// by the air the objective holds after it.
void attack_air(strategy_run& run, const std::vector<contributor>& cs, int side, int o, int limit) {
  auto air = [](const priority_rec& p) { return p.air_factors + p.airborne_factors; };
  std::vector<std::pair<const contributor*, int>> calls;
  // The Axis ignores attack_air: each contributor counting for Germany other than Germany asks
  // air, then Italy and Germany ask airborne, then air; an objective's own minor asks none.
  if (side == SIDE_AXIS) {
    for (const contributor& c : cs)
      if (c.flag == NATION_GERMANY && c.nation != NATION_GERMANY) calls.push_back({&c, AIR});
    for (int cat : {ABN, AIR})
      for (int n : {NATION_ITALY, NATION_GERMANY})
        for (const contributor& c : cs)
          if (c.nation == n) calls.push_back({&c, cat});
  } else {
    for (const contributor& c : cs)
      for (int cat : c.attack_air) calls.push_back({&c, cat});
  }
  const int first_group = side == SIDE_AXIS ? NATION_GERMANY : NATION_BRITAIN;
  // The group is the Free French for the Allies and the nations counting for Germany for the Axis;
  // its own calls never credit a major directly.
  auto in_group = [first_group](const contributor& c) { return c.flag == first_group && c.nation != first_group; };
  bool group_asked = false;
  for (const contributor& c : cs) group_asked |= in_group(c);
  // The Free French (Allied, asked or not) or the Axis minors are judged by
  // the air the objective holds once their step is done, before the majors
  // add theirs.
  bool judged = false;
  auto judge_group = [&] {
    // This runs once, at the first call outside the group or after the last call, and it counts
    // air factors only, not airborne.
    if (!judged && (side == SIDE_ALLIES || group_asked) && entry(side, o).air_factors > 0) run.took_part[first_group] = 1;
    judged = true;
  };
  for (auto [c, cat] : calls) {
    if (!in_group(*c)) judge_group();
    const int before = air(entry(side, o));
    assign_air_or_airborne_near_key_hex(side, o, limit, c->nation, cat);
    if (c->flag && !in_group(*c) && air(entry(side, o)) > before) run.took_part[c->flag] = 1;
  }
  judge_group();
}

void attack_step(strategy_run& run, int o, int position, const enemy_force_rec& e, const force_level_rec& l) {
  const int side = run.side;
  for (int& f : run.took_part) f = 0;
  const std::vector<contributor> cs = contributors(side, o);
  const auto& ba = l.counts[LEVEL_BA];
  attack_air(run, cs, side, o, ba[LEVEL_AIR]);
  // This is read after the air part, so air just assigned raises the armour limit; the lift limit
  // likewise includes armour just assigned.
  const int armor_limit = ba[LEVEL_ARMOR] + entry(side, o).air_factors;
  attack_part(
      run, cs, side, o,
      [&](const contributor& c) {
        for (int cat : c.attack_armor) assign_units_on_iops_and_aops(side, o, armor_limit, c.nation, cat);
      },
      [](const priority_rec& p) { return p.armor_factors + p.air_factors; });
  const int lift_limit = ba[LEVEL_INFANTRY] + entry(side, o).armor_factors;
  attack_part(
      run, cs, side, o,
      [&](const contributor& c) {
        for (int cat : c.sea_lift) assign_units_with_sea_lift(side, o, lift_limit, c.nation, cat);
      },
      [](const priority_rec& p) { return p.infantry_factors + p.armor_factors; });
  // Majors are numbered as in area_pass, 1 to 4 for the Allies and 5 and 6 for the Axis; a fleet
  // assigned at one of the objective's ports credits its major.
  const std::vector<int> majors = side == SIDE_ALLIES ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{5, 6};
  for (int m : majors)
    if (any_port_with_assigned_fleet(o, side, m)) run.took_part[m] = 1;
  estimate_commitment_costs(run, o);
  // Best attack is tested before normal attack, and both tests see the estimate made just above.
  if (attack_accepted(run, o, POSTURE_BEST_ATTACK, e, l)) commit_attack(run, o, false);
  if (attack_accepted(run, o, POSTURE_NORMAL_ATTACK, e, l)) commit_attack(run, o, true);
  priority_rec& p = entry(side, o);
  const int nd = l.counts[LEVEL_ND][LEVEL_INFANTRY];
  const bool attacking = p.posture == POSTURE_BEST_ATTACK || p.posture == POSTURE_NORMAL_ATTACK;
  // An objective not attacking still takes normal defence when its ground, airborne and air held
  // reach ND infantry plus ND air: ND 6 and ND air 2 against 9 held qualifies.
  if (nd + l.counts[LEVEL_ND][LEVEL_AIR] <= p.infantry_factors + p.armor_factors + p.airborne_factors + p.air_factors &&
      nd > 0 && !attacking)
    p.posture = POSTURE_NORMAL_DEFENSE;
  auto release = [&](int objective) {
    clear_objective_from_units(side, objective);
    priority_rec& r = entry(side, objective);
    r.infantry_factors = r.armor_factors = r.airborne_factors = r.air_factors = 0;
  };
  // An objective left without a posture gives its units back when it needs no defence or holds no
  // ground factors.
  if (p.posture == POSTURE_NONE && (nd == 0 || p.infantry_factors + p.armor_factors == 0)) release(o);
  // The Axis counter-offensive runs only for the top objective of the first sweep.
  if (side == SIDE_AXIS && run.first_sweep && position == 1) axis_counter_offensive(run, o);
  // The Allies drop a Vichy objective they only defend while Germany occupies Vichy and the USA
  // and Vichy are not at war both ways.
  if (side == SIDE_ALLIES && o == NATION_VICHY) {
    const int posture = p.posture;
    if (nation_table[NATION_VICHY].occupier == NATION_GERMANY &&
        (posture == POSTURE_MINIMUM_DEFENSE || posture == POSTURE_NORMAL_DEFENSE) && !war(NATION_USA, NATION_VICHY))
      release(o);
  }
}

// Minimum defence runs for all of the pass's objectives first. The first sweep then attacks before
// defending and defends only Defend priorities; the second defends every objective before
// attacking. Empty positions fail in_sweep and are skipped.
void sweep(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[], bool first) {
  run.first_sweep = first;
  run.area_pass = false;
  const int side = run.side;
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  auto in_sweep = [&](int o) { return o > 0 && (entry(side, o).first_sweep == 1) == first; };
  for (int p = 1; p <= count; ++p) {
    idle_tick();
    if (in_sweep(positions[p])) minimum_defence_step(side, positions[p], levels[positions[p]]);
  }
  auto defence = [&] {
    for (int p = 1; p <= count; ++p) {
      idle_tick();
      const int o = positions[p];
      if (in_sweep(o) && (!first || is_defend(side, o))) defence_step(side, o, levels[o]);
    }
  };
  if (!first) defence();
  for (int p = 1; p <= count; ++p) {
    idle_tick();
    const int o = positions[p];
    if (in_sweep(o) && !is_defend(side, o)) attack_step(run, o, p, enemy[o], levels[o]);
  }
  if (first) defence();
}

void area_pass(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]) {
  run.area_pass = true;
  run.first_sweep = false;
  const int side = run.side;
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; ++p) {
    idle_tick();
    const int o = positions[p];
    if (o == 0) continue;
    const force_level_rec& l = levels[o];
    priority_rec& e = entry(side, o);
    const int nd = l.counts[LEVEL_ND][LEVEL_INFANTRY], md = l.counts[LEVEL_MD][LEVEL_INFANTRY];
    // Objectives that need no defence and have no posture are passed over.
    if (nd == 0 && e.posture == POSTURE_NONE) continue;
    for (int& f : run.took_part) f = 0;
    major_flags flags;
    assign_units_in_objective_area(side, o, flags, 0);
    const int by_major[7] = {0, flags.france, flags.britain, flags.usa, flags.ussr, flags.germany, flags.italy};
    // Here the credits come from the area assignment's flags rather than from sums taken before
    // and after.
    for (int m = 1; m <= 6; ++m) run.took_part[m] = by_major[m];
    estimate_commitment_costs(run, o);
    // The Allies test attacks here only at France, or once France or one of the two listed nations
    // is conquered; the Axis always tests.
    const bool tests_run = side == SIDE_AXIS || o == NATION_FRANCE || nation_conquered(7) || nation_conquered(21) ||
                           nation_conquered(NATION_FRANCE);
    if (tests_run) {
      if (attack_accepted(run, o, POSTURE_BEST_ATTACK, enemy[o], l)) commit_attack(run, o, false);
      if (attack_accepted(run, o, POSTURE_NORMAL_ATTACK, enemy[o], l)) commit_attack(run, o, true);
    }
    // Unlike held, this sum counts replacements and airborne.
    const int assigned = e.infantry_factors + e.armor_factors + e.replacement_factors + e.airborne_factors + e.air_factors;
    const bool attacking = e.posture == POSTURE_BEST_ATTACK || e.posture == POSTURE_NORMAL_ATTACK;
    if (nd + l.counts[LEVEL_ND][LEVEL_AIR] <= assigned && assigned > md && nd > 0 && !attacking)
      e.posture = POSTURE_NORMAL_DEFENSE;
    // Any assigned factors without a posture give at least minimum defence.
    if (assigned > 0 && (e.posture == POSTURE_NONE || e.posture == POSTURE_MINIMUM_DEFENSE))
      e.posture = POSTURE_MINIMUM_DEFENSE;
    if (side == SIDE_ALLIES && o == NATION_VICHY && nation_table[NATION_VICHY].occupier == NATION_GERMANY &&
        (e.posture == POSTURE_MINIMUM_DEFENSE || e.posture == POSTURE_NORMAL_DEFENSE) && !war(NATION_USA, NATION_VICHY)) {
      clear_objective_from_units(side, o);
      e.infantry_factors = e.armor_factors = e.airborne_factors = e.air_factors = 0;
    }
  }
}

void closing_steps(strategy_run& run) {
  const int side = run.side;
  // With France and Britain conquered and no western Allied port left, the Allies pick a landing
  // objective, set best attack on it and give it the units of the corner box.
  if (side == SIDE_ALLIES && nation_conquered(NATION_FRANCE) && nation_conquered(NATION_BRITAIN) &&
      !western_allied_port_exists()) {
    const int landing = allied_pick_landing_objective();
    allied_priorities[landing].posture = POSTURE_BEST_ATTACK;
    allied_assign_box_units(landing);
  }
  major_flags flags;
  assign_all_units_in_rectangle(0, 0, 50, 0, 39, side, flags, 0);
  if (side == SIDE_ALLIES) allied_closing_front_rule();
}

void assign_forces(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]) {
  // Only the second sweep runs here; the first is the separate entry run_first_sweep.
  sweep(run, enemy, levels, false);
  area_pass(run, enemy, levels);
  closing_steps(run);
}

}  // namespace

void run_first_sweep(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]) {
  sweep(run, enemy, levels, true);
}

void allied_assign_forces(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]) {
  assign_forces(run, enemy, levels);
}
void axis_assign_forces(strategy_run& run, const enemy_force_rec enemy[], const force_level_rec levels[]) {
  assign_forces(run, enemy, levels);
}

int allied_pick_landing_objective() {
  struct candidate {
    int x, y, objective, needs_axis_side;
  };
  static const candidate candidates[] = {{18, 10, 5, 0}, {13, 11, 1, 0}, {13, 12, 1, 0}, {11, 13, 1, 0},
                                         {11, 12, 1, 0}, {10, 13, 1, 0}, {9, 13, 1, 0},  {9, 17, 1, 0},
                                         {3, 19, 24, 1}, {18, 2, 14, 1}, {13, 1, 2, 0},  {13, 9, 2, 0},
                                         {12, 11, 2, 0}, {11, 11, 2, 0}, {10, 11, 2, 0}};
  // NATION_GERMANY is returned when every candidate is skipped or weighs 1000 or more.
  int best = 1000, result = NATION_GERMANY;
  for (const candidate& c : candidates) {
    // A candidate is skipped when it is marked and its objective is not on side 2, when its hex is
    // attacked, or when the enemy of the phasing side has a nine-factor fleet there.
    if (c.needs_axis_side && objective_side(c.objective) != 2) continue;
    if (hex_at(c.x, c.y).owner_word & HEX_ATTACKED) continue;
    if (hex_has_nine_factor_fleet(enemy_side(phasing_side), c.x, c.y)) continue;
    const int multiplier = defence_multiplier(c.x, c.y, 0).multiplier;
    // The lightest hex wins, so a multiplier of 2 with 6 ground factors weighs 12; because the
    // test is strict, ties keep the earlier candidate.
    const int weight = multiplier * stack_ground_factors(0, hex_at(c.x, c.y).units);
    if (weight < best) {
      best = weight;
      result = c.objective;
    }
  }
  return result;
}

void allied_assign_box_units(int objective) {
  for (int x = 0; x <= 5; ++x)
    for (int y = 0; y <= 5; ++y) {
      // Every unit in hexes 0..5 by 0..5 whose owner is 3 gets the objective as its Allied goal.
      if (hex_owner(hex_at(x, y)) != 3) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) u->allied_goal = static_cast<std::int16_t>(objective);
    }
}
