// The computer's movers order the neighbours of an objective's first hex,
// its head, and expect to find every one of them among the objective's
// lists: the lists must hold each neighbour the game's own map would give,
// in every situation that picks other files (the fall of France and of
// Vichy France, turn 16) and in both orders the movers collect them in.
#include <set>

#include "generator/world_checks.h"
#include "model/files/game_data.h"
#include "model/map/hex_neighbours.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"

namespace world_data {

namespace {

using hex = std::pair<int, int>;

struct situation {
  bool france_fallen, vichy_fallen;
  int turn;
};

const hex_list_file* list_named(const std::vector<hex_list_file>& lists, const std::string& name) {
  for (const hex_list_file& list : lists)
    if (list.file == name) return &list;
  return nullptr;
}

// The first list of `runs` holding a hex gives the head.
const hex_list_file* head_list(const std::vector<const hex_list_file*>& runs) {
  for (const hex_list_file* run : runs)
    if (run && !run->hexes.empty()) return run;
  return nullptr;
}

void check_head(const std::vector<const hex_list_file*>& runs, const std::set<hex>& held) {
  const hex_list_file* head = head_list(runs);
  if (!head) return;
  const auto [kx, ky] = head->hexes.front();
  if (!hex_inside(kx, ky)) return;
  int nx[6], ny[6], directions[6];
  const int n = head_hex_neighbours(kx, ky, nx, ny, directions);
  for (int j = 0; j < n; ++j)
    if (!held.count({nx[j], ny[j]}))
      report_world_problem(head->file + ": hex " + hex_text(nx[j], ny[j]) + " is a neighbour of its first hex " +
                           hex_text(kx, ky) + " across land or a crossing but in none of the lists read with it");
}

void check_situation(const std::vector<hex_list_file>& lists, const situation& s) {
  nation_table[NATION_FRANCE].status = s.france_fallen ? STATUS_CONQUERED : STATUS_NONE;
  nation_table[NATION_VICHY].status = s.vichy_fallen ? STATUS_CONQUERED : STATUS_NONE;
  turn_number = s.turn;
  for (int j = 1; j <= NATION_LINES; ++j) {
    const hex_list_file* m = list_named(lists, ops_hex_list_name(OPS_MOPS, j));
    const hex_list_file* a = list_named(lists, ops_hex_list_name(OPS_AOPS, j));
    const hex_list_file* i = list_named(lists, ops_hex_list_name(OPS_IOPS, j));
    std::set<hex> held;
    for (const hex_list_file* run : {m, a, i})
      if (run) held.insert(run->hexes.begin(), run->hexes.end());
    check_head({i, a, m}, held);
    check_head({m, i, a}, held);
  }
}

}  // namespace

void check_hex_list_heads(const authored_map& map, const std::vector<hex_list_file>& lists) {
  allocate_hex_map();
  read_hex_map(encode_binmap(map));
  create_nation_table();
  for (const situation& s : {situation{false, false, 1}, situation{false, false, 16}, situation{true, false, 16},
                             situation{true, true, 16}})
    check_situation(lists, s);
  free_nation_tables();
}

}  // namespace world_data
