/*
 * Reads and updates the relation bytes in nation_table, low nibble a state and high bits flags;
 * make_allies spreads a new alliance and its wars.
 */
#include "model/state/alliances.h"

#include "model/state/codes.h"
#include "model/state/nations.h"

namespace {

std::uint8_t& rel(int from, int to) { return nation_table[from].relation[to]; }

bool allied_either_way(int a, int b) {
  return (rel(a, b) & REL_STATE_MASK) == REL_ALLIED || (rel(b, a) & REL_STATE_MASK) == REL_ALLIED;
}

void or_both_ways(int a, int b, std::uint8_t bits) {
  rel(a, b) |= bits;
  rel(b, a) |= bits;
}

}  // namespace

int relation_nibble(int a, int b) {
  if (a < 0 || a >= NATION_COUNT || b < 0 || b >= NATION_COUNT) return 0;
  return nation_table[a].relation[b] & REL_STATE_MASK;
}

bool at_war_both_ways(int a, int b) {
  return relation_nibble(a, b) == REL_AT_WAR && relation_nibble(b, a) == REL_AT_WAR;
}

void make_allies(int a, int b) {
  rel(a, b) |= REL_ALLIED;
  // b's byte toward a is overwritten, losing its flags, while a's byte keeps them.
  rel(b, a) = REL_ALLIED;
  // One pass over nations 1..42: a third nation allied with one party becomes allied with the
  // other, and one at war both ways with a party joins war with the other.
  for (int i = 1; i < NATION_COUNT; ++i) {
    if (i == a || i == b) continue;
    if (allied_either_way(a, i)) {
      or_both_ways(i, b, REL_ALLIED);
    } else if (rel(b, i) == REL_ALLIED || rel(i, b) == REL_ALLIED) {
      or_both_ways(i, a, REL_ALLIED);
    }
    if (at_war_both_ways(a, i)) {
      or_both_ways(i, b, REL_AT_WAR);
    } else if (at_war_both_ways(b, i)) {
      or_both_ways(i, a, REL_AT_WAR);
    }
  }
}
