#include "ai_operations/setup/default_placement.h"

#include <algorithm>
#include <vector>

#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "ui/screens/pool_picks.h"

namespace {

struct hex_point {
  int x, y;
};

const nation_rec* handled() {
  const setup_work_rec* work = setup_work();
  return work ? work->handled : nullptr;
}

int left_to_place() {
  const nation_rec* n = handled();
  if (!n) return 0;
  int total = n->air_to_place + n->naval_to_place;
  for (const stack_rec* head : n->pool)
    if (head && head->kind == KIND_GROUND) total += unit_list_length(head);
  return total;
}

// Hexes of the nation's side, where its units may stand: its capital first
// (a minor joining a side in play must garrison it), then the hexes it
// controls, then its friends'.
std::vector<hex_point> candidate_hexes(int nation) {
  std::vector<hex_point> capital, own, friends;
  int side = nation_side(nation);
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y)) continue;
      const hex_rec& h = hex_at(x, y);
      int controller = hex_controller(h);
      if (hex_owner(h) == nation && (h.terrain_word & HEX_CAPITAL))
        capital.push_back({x, y});
      else if (controller == nation || hex_owner(h) == nation)
        own.push_back({x, y});
      else if (controller > 0 && controller < NATION_COUNT && side != 0 && nation_side(controller) == side)
        friends.push_back({x, y});
    }
  capital.insert(capital.end(), own.begin(), own.end());
  capital.insert(capital.end(), friends.begin(), friends.end());
  return capital;
}

// Whether the slot still has something to place: ground units in its list,
// or air or naval factors for its kind.
bool slot_has_more(int slot) {
  const nation_rec* n = handled();
  const stack_rec* head = n ? n->pool[slot] : nullptr;
  if (!head) return false;
  if (head->kind == KIND_AIR) return head->type && n->air_to_place >= head->type->factors && head->type->factors > 0;
  if (head->kind == KIND_NAVAL) return n->naval_to_place > 0;
  return head->kind == KIND_GROUND;
}

// Places the slot's units one by one, each on the first hex from `from` on
// that takes it; stops when a whole pass of the hexes places nothing.
void place_slot(int slot, const std::vector<hex_point>& hexes) {
  std::size_t from = 0;
  while (slot_has_more(slot)) {
    bool placed = false;
    for (std::size_t i = 0; i < hexes.size() && !placed; i++) {
      const hex_point& p = hexes[(from + i) % hexes.size()];
      int before = left_to_place();
      queue_place_unit(slot, p.x, p.y);
      replay_queued_input_now();
      if (left_to_place() < before) {
        placed = true;
        from = (from + i) % hexes.size();
      }
    }
    if (!placed) return;
  }
}

int head_air_factors(const nation_rec& n, int slot) {
  const stack_rec* head = n.pool[slot];
  return head && head->kind == KIND_AIR && head->type ? head->type->factors : 0;
}

}  // namespace

std::vector<int> air_slots_largest_first() {
  std::vector<int> slots;
  const nation_rec* n = handled();
  if (!n) return slots;
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    if (head_air_factors(*n, slot) > 0) slots.push_back(slot);
  std::stable_sort(slots.begin(), slots.end(),
                   [n](int a, int b) { return head_air_factors(*n, a) > head_air_factors(*n, b); });
  return slots;
}

void ai_place_remaining_forces() {
  const setup_work_rec* work = setup_work();
  if (!work || !work->handled || left_to_place() == 0) return;
  std::vector<hex_point> hexes = candidate_hexes(work->nation);
  if (hexes.empty()) return;
  for (int slot = 0; slot < POOL_SLOT_COUNT && left_to_place() > 0; slot++)
    if (head_air_factors(*work->handled, slot) == 0) place_slot(slot, hexes);
  for (int slot : air_slots_largest_first()) place_slot(slot, hexes);
}
