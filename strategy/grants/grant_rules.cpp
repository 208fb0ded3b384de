/*
 * Rule helpers over shared state: the bits and indices that key the grants-made masks and the
 * per-step pair totals, whether a nation has a partner on the phasing side, the escorts per grant,
 * and the largest grant allowed, which is the smallest of several limits.
 */
#include "strategy/grants/grant_rules.h"

#include <algorithm>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/nations.h"

int grant_nation_bit(int nation) {
  switch (nation) {
    case NATION_GERMANY: return 1;
    case NATION_ITALY: return 2;
    case NATION_FRANCE: return 4;
    case NATION_USA: return 8;
    case NATION_BRITAIN: return 16;
    case NATION_USSR: return 32;
    default: return 0;
  }
}

int grant_pair_index(int g, int r) {
  auto allied = [](int n) { return n >= NATION_FRANCE && n <= NATION_USSR; };
  auto axis = [](int n) { return n == NATION_GERMANY || n == NATION_ITALY; };
  if (allied(g) && allied(r)) return 4 * g + r - 5;
  if (axis(g) && axis(r)) return 4 * g + r - 9;
  return NO_GRANT_PAIR;
}

int has_grant_partner(int nation) {
  static const int axis[] = {NATION_GERMANY, NATION_ITALY};
  static const int allies[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
  auto allied_to_any = [nation](const auto& majors) {
    return std::any_of(std::begin(majors), std::end(majors),
                       [nation](int m) { return relation_state(nation, m) == REL_ALLIED; });
  };
  return (phasing_side == SIDE_AXIS ? allied_to_any(axis) : allied_to_any(allies)) ? 1 : 0;
}

// This is n/20 rounded up: 20 gives 1, 21 gives 2 and 40 gives 2.
int escorts_needed(int n) { return (n - 1) / BRPS_PER_ESCORT + 1; }

int brps_granted_this_year(int nation) { return schedule_table[nation].sets[0].brps_granted; }

int grant_maximum(const grants_work_rec& work, int g, int r, int method) {
  int m;
  if (r == NATION_USSR) {
    int sent = 0;
    // Grants to the USSR share one step limit across the three Allied grantors. If France has sent
    // 15 and Britain 10, any grantor may send at most 15 more.
    for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA}) sent += work.pair_amounts[grant_pair_index(n, r)];
    m = GRANT_STEP_LIMIT - sent;
    // Lend-Lease also stops at 20 minus what is already on the way.
    if (method == GRANT_LEND_LEASE) m = std::min(m, LEND_LEASE_GRANT_LIMIT - ussr_lend_lease);
  } else {
    int pair = grant_pair_index(g, r);
    m = GRANT_STEP_LIMIT - (pair == NO_GRANT_PAIR ? 0 : work.pair_amounts[pair]);
  }
  const nation_rec& n = nation_table[g];
  // Next come the unused half of the BRP base for the year, the BRPs in hand and the part of the
  // spending limit not yet spent.
  m = std::min(m, n.brp_base / 2 - brps_granted_this_year(g));
  m = std::min(m, static_cast<int>(n.brps));
  m = std::min(m, n.spending_limit - n.brps_spent);
  // A treasury in debt or a limit already passed allows nothing, not less.
  return std::max(m, 0);
}
