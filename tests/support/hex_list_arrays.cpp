/*
 * Reads hex lists back out of parallel x/y arrays, where HEX_LIST_END in x separates one list from
 * the next.
 */
#include "tests/support/hex_list_arrays.h"

#include "model/rules/hex_lists.h"

// Skips j-1 end entries and stops at size. For x {3, END, 5, 6, END} and j 2, this gives (5, y[2])
// and (6, y[3]).
std::vector<std::pair<int, int>> hex_list_entries(const std::uint8_t* x, const std::uint8_t* y, int size, int j) {
  int i = 0;
  for (int ends = 0; ends < j - 1 && i < size; ++i)
    if (x[i] == HEX_LIST_END) ++ends;
  std::vector<std::pair<int, int>> out;
  for (; i < size && x[i] != HEX_LIST_END; ++i) out.emplace_back(x[i], y[i]);
  return out;
}

int hex_list_end_entries(const std::uint8_t* x, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += x[i] == HEX_LIST_END;
  return n;
}
