/*
 * Builds and reshapes the candidate hex lists that the computer player's movers walk, and runs
 * per-hex movers over rings of listed hexes around a hostile hex. ai_objective_hex_list fills a
 * list from three objective runs. ai_order_hexes_by_threat and ai_widen_hex_list then reorder it
 * in place by hex_threat_weight, leaving entry 0 where it is. run_line collects the hexes at one
 * ring distance, keeps only those the list holds (in list order), and dispatches each to the mover
 * its mode names; the front, second and third line builders differ only in the ring they pass.
 * ai_line_hex_test decides whether a hex is hostile enough for a line to be built around it.
 */
#include "ai_operations/movement/movement_hex_lists.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ai_operations/movement/per_hex_movers.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/goal_coverage.h"
#include "ai_planner/objectives/objectives.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_neighbours.h"
#include "model/rules/factor_sums.h"
#include "model/rules/hex_lists.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// The hexes at exactly `ring` steps from (hx, hy) reached by land (and
// crossing) steps, in direction order.
void collect_ring(ring_hexes& out, int hx, int hy, bool crossing, int ring, int depth, int x, int y) {
  // Walks depth-first, taking a step only when it raises the distance from (hx, hy) by exactly
  // one, so every path leads outward. A hex reached by several paths is kept once by
  // ring_hexes::add.
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hexside_passable(x, y, d, crossing) || !hex_on_map(nx, ny)) continue;
    if (hex_distance(hx, hy, nx, ny) != depth) continue;
    if (depth == ring)
      out.add(nx, ny);
    else
      collect_ring(out, hx, hy, crossing, ring, depth + 1, nx, ny);
  }
}

void run_line(int nation, int hx, int hy, bool crossing, int objective, const candidate_hex_list& list,
              std::int32_t& counter, int mode, int ring) {
  ring_hexes line;
  collect_ring(line, hx, hy, crossing, ring, 1, hx, hy);
  // After this the line follows the candidate list's order, not the direction order it was
  // collected in.
  line.keep_listed(list);
  for (int i = 0; i < line.count; ++i) {
    const int x = line.xs[i], y = line.ys[i];
    // Some modes act only on inner rings: attack, grab and fill-in-view armour only on ring 1, and
    // the two fill modes only on rings 1 and 2. On other rings those modes move nothing.
    switch (mode) {
      case LINE_INFANTRY: infantry_to_hex(x, y, objective, nation, list, counter, ring == 1 ? 1 : 0); break;
      case LINE_ATTACK_ARMOR:
        if (ring == 1) attack_hex_with_armor(x, y, hx, hy, objective, nation, list, counter);
        break;
      case LINE_FILL_INFANTRY:
        if (ring <= 2) fill_hex_with_infantry(x, y, objective, nation, list, counter);
        break;
      case LINE_ARMOR: armor_to_hex(x, y, objective, nation, list, counter); break;
      case LINE_FILL_ARMOR_IN_VIEW:
        if (ring == 1) fill_hex_with_armor_in_view(x, y, objective, nation, list, counter);
        break;
      case LINE_FILL_ARMOR:
        if (ring <= 2) fill_hex_with_armor(x, y, objective, nation, list, counter);
        break;
      case LINE_GRAB_ARMOR:
        if (ring == 1) grab_hex_with_armor(x, y, objective, nation, list, counter);
        break;
      default: break;
    }
  }
}

int controller_of(int x, int y) { return hex_controller(hex_at(x, y)); }

// A neighbour across a land hexside, or a crossing when allowed; false off
// the map.
bool step(int x, int y, int d, bool crossing, int& nx, int& ny) {
  return hexside_passable(x, y, d, crossing) && neighbour_on_map(x, y, d, nx, ny);
}

// Bubble sort by ascending weight, swapping only on a strictly greater
// weight, so equal weights keep their order.
void stable_sort(int* xs, int* ys, int* ws, int n) {
  // Does n full passes over the adjacent pairs. For example, weights {3,1,3,0} end as {0,1,3,3},
  // and the two 3s keep the order they had.
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (ws[i] > ws[i + 1]) {
        std::swap(xs[i], xs[i + 1]);
        std::swap(ys[i], ys[i + 1]);
        std::swap(ws[i], ws[i + 1]);
      }
}

}  // namespace

void ai_objective_hex_list(candidate_hex_list& list, int objective) {
  // The list is emptied first, so the result holds only this objective's runs: iops, then aops,
  // then mops.
  list.count = 0;
  append_objective_run(list, OPS_IOPS, objective);
  append_objective_run(list, OPS_AOPS, objective);
  append_objective_run(list, OPS_MOPS, objective);
}

// Counts, from 0 to 6, the hexsides that are impassable even with crossings, that lead off the
// map, or whose neighbour is controlled by the same side as this hex and holds a ground unit.
int covered_hexsides(int x, int y) {
  const int side = nation_side(controller_of(x, y));
  int covered = 0;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, true)) {
      ++covered;
      continue;
    }
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) {
      ++covered;
      continue;
    }
    if (nation_side(controller_of(nx, ny)) == side && hex_has_ground_unit(nx, ny)) ++covered;
  }
  return covered;
}

int hex_threat_weight(int x, int y, int side) {
  if (nation_side(controller_of(x, y)) == side) return 0;
  const int factors = stack_ground_factors(0, hex_at(x, y).units);
  // For example, a hostile hex with 4 ground factors and 2 covered hexsides weighs 6; a hostile
  // hex with no factors weighs 0 however well covered it is.
  return factors ? factors + covered_hexsides(x, y) : 0;
}

void ai_order_hexes_by_threat(candidate_hex_list& list, int side) {
  // Entry 0 is skipped, and the runs are entries 1 to 6, 7 to 12 and so on. With 9 entries the
  // second run is 7 and 8 only; hexes never move between runs.
  for (int start = 1; start < list.count; start += 6) {
    const int n = list.count - start < 6 ? list.count - start : 6;
    int ws[6];
    for (int i = 0; i < n; ++i) ws[i] = hex_threat_weight(list.x[start + i], list.y[start + i], side);
    stable_sort(list.x + start, list.y + start, ws, n);
  }
}

void ai_widen_hex_list(candidate_hex_list& list, int side) {
  if (list.count == 0) return;
  const int kx = list.x[0], ky = list.y[0];
  int nx[6], ny[6], nd[6], nw[6];
  const int n = head_hex_neighbours(kx, ky, nx, ny, nd);
  for (int j = 0; j < n; ++j) {
    nw[j] = hex_threat_weight(nx[j], ny[j], side);
    // When a threatened neighbour lies across a river hexside of the head hex, the head's own
    // ground factors are added to that neighbour's weight.
    if (nw[j] != 0 && (hex_river_sides(hex_at(kx, ky)) >> (nd[j] - 1) & 1))
      nw[j] += stack_ground_factors(0, hex_at(kx, ky).units);
  }
  // The neighbours as the list holds them, in list order, with the places
  // they take.
  int tx[6], ty[6], tw[6], places[6], found = 0;
  for (int i = 0; i < list.count && found < 6; ++i)
    for (int j = 0; j < n; ++j)
      if (list.x[i] == nx[j] && list.y[i] == ny[j]) {
        tx[found] = nx[j];
        ty[found] = ny[j];
        tw[found] = nw[j];
        places[found++] = i;
        break;
      }
  // When fewer neighbours are found in the list than exist, only the found ones are reordered and
  // the rest of the list is left as it is.
  if (found != n) {
    char text[48];
    std::snprintf(text, sizeof text, "tmp!=hexes: col %d row %d", kx, ky);
    // A developer's notice of a list that misses a neighbour of its head:
    // shown as a trace, so that a computer-run step never waits on it.
    if (debug_mode) show_ai_message_text(text);
  }
  // The penalty test reads these unadjusted weights, so a penalty given to one neighbour never
  // changes whether it counts as quiet for another.
  int base[6];
  for (int j = 0; j < found; ++j) base[j] = tw[j];
  // A threatened neighbour loses 100 for each quiet neighbour (weight 0) that is adjacent to it
  // and has the same controller. A weight of 5 with one such neighbour becomes -95, which sorts
  // ahead of the quiet hexes.
  for (int j = 0; j < found; ++j) {
    if (base[j] <= 0) continue;
    for (int m = 0; m < found; ++m)
      if (m != j && base[m] == 0 && hex_direction(tx[j], ty[j], tx[m], ty[m]) != 0 &&
          controller_of(tx[m], ty[m]) == controller_of(tx[j], ty[j]))
        tw[j] -= 100;
  }
  stable_sort(tx, ty, tw, found);
  // The neighbours' own places, kept by index, take them lightest first.
  for (int j = 0; j < found; ++j) {
    list.x[places[j]] = tx[j];
    list.y[places[j]] = ty[j];
  }
}

void intersect_hex_lists(int& count_a, int* xa, int* ya, const int* xb, const int* yb, int count_b) {
  // The result buffers hold 18 entries, so at most 18 matches are kept.
  int rx[18], ry[18], taken = 0;
  // The few hexes of list a lie close together, the many of list b across
  // the map: an entry of b outside a's box matches none of them.
  int west = 0, east = -1, north = 0, south = -1;
  // With an empty A the box is west 0 and east -1, which no entry of B can fall inside, so the
  // count stays 0.
  if (count_a > 0) west = east = xa[0], north = south = ya[0];
  for (int i = 1; i < count_a; ++i) {
    west = std::min(west, xa[i]), east = std::max(east, xa[i]);
    north = std::min(north, ya[i]), south = std::max(south, ya[i]);
  }
  // B is scanned in its own order, and the scan stops once as many matches as A had entries are
  // taken, so the result follows B's order.
  for (int j = 0; j < count_b && taken < count_a; ++j) {
    if (xb[j] < west || xb[j] > east || yb[j] < north || yb[j] > south) continue;
    for (int i = 0; i < count_a && taken < 18; ++i)
      if (xa[i] == xb[j] && ya[i] == yb[j]) {
        rx[taken] = xa[i];
        ry[taken] = ya[i];
        ++taken;
      }
  }
  for (int i = 0; i < taken; ++i) {
    xa[i] = rx[i];
    ya[i] = ry[i];
  }
  count_a = taken;
}

bool ring_hexes::has(int x, int y) const {
  for (int i = 0; i < count; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

void ring_hexes::add(int x, int y) {
  // A duplicate or a 19th hex is dropped without notice.
  if (count < 18 && !has(x, y)) {
    xs[count] = x;
    ys[count] = y;
    ++count;
  }
}

void ring_hexes::keep_listed(const candidate_hex_list& list) {
  intersect_hex_lists(count, xs, ys, list.x, list.y, list.count);
}

namespace {

// A non-Polish ground unit of a major's alignment of the side not moving,
// next to the hex, outside Soviet hexes unless the USSR may attack Germany:
// what makes a minor's unit outside its own capital count as a threat.
bool non_phasing_major_unit_near(int x, int y) {
  const int other = non_phasing_side();
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!step(x, y, d, true, nx, ny)) continue;
    // Units in Soviet-controlled hexes are ignored unless ussr_may_dow_germany is set.
    if (controller_of(nx, ny) == NATION_USSR && !ussr_may_dow_germany) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->nationality != NATION_POLAND && u->nationality < NATION_COUNT &&
          nation_table[u->nationality].setup_order == other)
        return true;
  }
  return false;
}

// The tests run in order. The unit must be a ground unit at war with the nation. Unless the hex is
// owned by the objective, enemy_counts_for must accept it. A unit controlled by a nation past
// Italy whose key hex is on the grid but not held by its controller counts only with a non-phasing
// major unit beside the hex. A Vichy unit counts only when Vichy and the nation are at war both
// ways.
bool unit_makes_hex_hostile(const stack_rec* u, const hex_rec& h, int nation, int side, int objective, int x, int y) {
  if (u->kind != KIND_GROUND || !nations_at_war(u->controller, nation)) return false;
  if (hex_owner(h) != objective && !enemy_counts_for(u, nation, side, objective)) return false;
  if (u->controller > NATION_ITALY) {
    int kx, ky;
    objective_key_hex(u->nationality, kx, ky);
    if (hex_in_grid(kx, ky) && controller_of(kx, ky) != u->controller && !non_phasing_major_unit_near(x, y))
      return false;
  }
  return u->nationality != NATION_VICHY || at_war_both_ways(NATION_VICHY, nation);
}

}  // namespace

bool ai_line_hex_test(int nation, int x, int y, int objective) {
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  // An off-limits hex is hostile before any unit is looked at; a hex off the grid is never
  // hostile.
  if (hex_off_limits(hex_controller(h), nation, objective)) return true;
  const int side = nation_side(nation);
  for (const stack_rec* u = h.units; u; u = u->next)
    if (unit_makes_hex_hostile(u, h, nation, side, objective, x, y)) return true;
  return false;
}

bool unit_beside_enemy_for_objective(int nation, int x, int y, bool crossing, int objective, bool armor_only) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hexside_passable(x, y, d, crossing) || !hex_on_map(nx, ny)) continue;
    // The flag is raised only around the two picks and is lowered before the adjacency test, so no
    // return leaves it set.
    ai_moved_units_wanted = 1;
    const stack_rec* u = nullptr;
    // No infantry is picked in Soviet-owned hexes or when armor_only is set; armour is the
    // fallback. The first passable neighbour with a picked unit that is beside the enemy gives
    // true.
    if (hex_owner(hex_at(nx, ny)) != NATION_USSR && !armor_only)
      u = pick_unit_for_objective(nx, ny, nation, objective, CATEGORY_INFANTRY);
    if (!u) u = pick_unit_for_objective(nx, ny, nation, objective, CATEGORY_ARMOR);
    ai_moved_units_wanted = 0;
    if (u && enemy_adjacent_for_objective(nation, nx, ny, true, objective)) return true;
  }
  return false;
}

void build_front_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                      std::int32_t& counter, int line_mode) {
  run_line(nation, x, y, crossing, objective, list, counter, line_mode, 1);
}
void build_second_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                       std::int32_t& counter, int line_mode) {
  run_line(nation, x, y, crossing, objective, list, counter, line_mode, 2);
}
void build_third_line(int nation, int x, int y, bool crossing, int objective, const candidate_hex_list& list,
                      std::int32_t& counter, int line_mode) {
  run_line(nation, x, y, crossing, objective, list, counter, line_mode, 3);
}

void ai_nations_for_objective(int side, std::int32_t flags[7], int objective) {
  // Entries 1 to LAST_MAJOR are cleared first, so a major of the other side always reads 0.
  for (int n = 1; n <= LAST_MAJOR; ++n) flags[n] = 0;
  auto mark = [&](int n) {
    flags[n] = nation_may_serve_objective(n, objective) && nation_table[n].status != STATUS_CONQUERED ? 1 : 0;
  };
  if (side == SIDE_AXIS) {
    mark(NATION_GERMANY);
    mark(NATION_ITALY);
    return;
  }
  mark(NATION_FRANCE);
  mark(NATION_BRITAIN);
  mark(NATION_USSR);
  // The USA is not checked for conquest; it needs the objective test and turn_number of at least
  // 12.
  flags[NATION_USA] = nation_may_serve_objective(NATION_USA, objective) && turn_number >= 12 ? 1 : 0;
}

bool objective_is_live_minor(int objective) {
  // Majors and codes out of the table's range are never live minors, and neither are the five
  // listed codes, whatever their status.
  if (objective <= LAST_MAJOR || objective >= NATION_COUNT) return false;
  if (objective == 23 || objective == 25 || objective == 36 || objective == 41 || objective == 42) return false;
  return nation_table[objective].status != STATUS_CONQUERED;
}

bool hex_has_infantry(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && unit_category(u) == CATEGORY_INFANTRY) return true;
  return false;
}

bool hex_has_armor(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && unit_category(u) == CATEGORY_ARMOR) return true;
  return false;
}
