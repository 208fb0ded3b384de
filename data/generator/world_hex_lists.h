// The computer player's hex lists ("mops", "Aops", "Iops" per objective and
// the four sea lists), derived from the map by fixed rules, changed by the
// hand overrides of world/hex_lists.txt and checked before they are written.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/world_lines.h"
#include "generator/world_map.h"

namespace world_data {

struct hex_list_file {
  std::string file;
  char kind = 'm';  // 'm' mops, 'a' aops, 'i' iops, 's' a sea
  int objective = 0;  // 1..42; for a sea its letter
  std::vector<std::pair<int, int>> hexes;
  // For an Iops list, the land it is about (before the ring facing it).
  std::vector<std::pair<int, int>> area = {};
};

// The land hexes next to h through a land side (not across a narrow sea or
// a strait).
std::vector<std::pair<int, int>> neighbours_by_land(const authored_map& map, std::pair<int, int> h);
// The land joined to `from` over land sides, kept within `within` when given.
std::set<std::pair<int, int>> joined_by_land(const authored_map& map, const std::set<std::pair<int, int>>& from,
                                             const std::set<std::pair<int, int>>* within = nullptr);
// A port of the land grid's sea letter `sea` (A, B, M or K).
bool is_port_of(const authored_map& map, std::pair<int, int> h, char sea);

std::vector<hex_list_file> derive_hex_lists(const generator_context& ctx, const authored_map& map,
                                            const std::vector<control_bitmap>& bitmaps);
// Every rule the game's reader and planner rely on; each broken one is
// reported naming the file, the hex and the rule.
void check_hex_lists(const authored_map& map, const std::vector<hex_list_file>& lists);
std::string hex_list_text(const hex_list_file& list);

}  // namespace world_data
