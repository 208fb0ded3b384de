// The computer player's working lists: a bounded list of hexes collected
// from the objective hex lists, and the walk of a side's objectives from its
// top priority down.
#pragma once

#include <cstdint>

#include "model/state/hex_map.h"

constexpr int CANDIDATE_HEXES = 600;

// At most 600 distinct hexes in the order they were first collected; entry
// 0, the head hex, is the first one. Once full, further hexes are dropped.
struct candidate_hex_list {
  std::int32_t x[CANDIDATE_HEXES] = {};
  std::int32_t y[CANDIDATE_HEXES] = {};
  std::int32_t count = 0;

  bool contains(int hx, int hy) const;
  // Appends (hx, hy) unless it is already listed or the list is full;
  // true when the hex was appended.
  bool add(int hx, int hy);

 private:
  // The map's hexes listed, one bit a hex, so that add need not read the
  // list through. Callers empty the list by setting count to 0 and sort
  // entries in place, so the marks follow the entries: a count found
  // smaller than the one marked marks the entries left afresh. A bit a hex
  // keeps the list quick to make: the computer makes many a turn.
  static constexpr int MARK_WORDS = (MAP_COLUMNS * MAP_ROWS + 63) / 64;
  std::uint64_t marks[MARK_WORDS] = {};
  std::int32_t marked_count = 0;

  void mark(int i);
  void follow_count();
};

// Empties the list, keeping the side indicator moving while it does.
void clear_hex_list(candidate_hex_list& list);

// The side's objectives 1..42 from the top priority down: position p
// (1 = top) holds the objective whose precedence is count + 1 - p. Writes
// positions[1..count] (0 where no objective holds a position, for a caller
// to skip); two objectives with one precedence leave the position to the
// higher-numbered one; precedences outside 1..count get no position.
// Returns the count; positions must hold 43 entries.
int objectives_by_precedence(int side, int positions[43]);

// The collectors: each appends the distinct hexes of an objective's runs in
// the hex-list files, skipping hexes already listed.
enum ops_list_kind : int;
void append_objective_run(candidate_hex_list& list, ops_list_kind kind, int objective);
// Sea lists 0 Atlantic, 1 Baltic, 2 Mediterranean, 3 Black Sea.
void append_sea_list(candidate_hex_list& list, int sea);
// The objective's mops, iops and aops hexes, in that order.
void collect_objective_hexes(candidate_hex_list& list, int objective);
// The ports of the seas that serve the objective.
void collect_objective_sea_hexes(candidate_hex_list& list, int objective);
