/*
 * Turns a scenario_contents description into the signed 16-bit values of a scenario file, in file
 * order, and then packs them into bytes with byte_writer. The header comes first: turn, last turn,
 * the set-up pairs, the BRP and growth lists and the war lists, each list led by its length. Then
 * comes one block per nation. Each block has counts and allowances first, then the type/count
 * pairs those counts announce.
 */
#include "tests/model/scenario_files.h"

#include "platform/byte_io.h"

namespace {

void add(std::vector<std::int16_t>& v, int value) { v.push_back(static_cast<std::int16_t>(value)); }

void add_pairs(std::vector<std::int16_t>& v, const std::vector<type_count>& pairs) {
  for (auto [type, count] : pairs) add(v, type), add(v, count);
}

}  // namespace

std::vector<std::int16_t> scenario_values(const scenario_contents& contents) {
  std::vector<std::int16_t> v;
  add(v, contents.turn);
  add(v, contents.last);
  add(v, static_cast<int>(contents.setup.size()));
  for (auto [nation, order] : contents.setup) add(v, nation), add(v, order);
  add(v, static_cast<int>(contents.brps.size()));
  for (int b : contents.brps) add(v, b);
  add(v, static_cast<int>(contents.growth.size()));
  for (int g : contents.growth) add(v, g);
  add(v, static_cast<int>(contents.wars.size()));
  // Each war entry is its nation, then its own enemy count, then the enemies. For the default {{5,
  // {15}}} this writes 1, 5, 1, 15, counting the outer length.
  for (const auto& [nation, enemies] : contents.wars) {
    add(v, nation);
    add(v, static_cast<int>(enemies.size()));
    for (int e : enemies) add(v, e);
  }
  // No block count is written, so a reader can only tell that the blocks are over when the file
  // ends between two blocks.
  for (const nation_block& b : contents.blocks) {
    add(v, b.nation);
    add(v, b.class_number);
    add(v, static_cast<int>(b.pool.size()));
    add(v, b.setup_air);
    add(v, b.setup_naval);
    add(v, static_cast<int>(b.first_set.size()));
    add(v, b.first_air);
    add(v, b.first_naval);
    // The header carries the pool, first-set and further-set counts before any pairs, so the pairs
    // that follow can be split up. France's four pool pairs write 4 here and eight values at
    // add_pairs(v, b.pool).
    add(v, static_cast<int>(b.further.size()));
    for (const further_set& s : b.further) {
      add(v, s.turn);
      add(v, static_cast<int>(s.units.size()));
      add(v, s.air);
      add(v, s.naval);
    }
    add_pairs(v, b.pool);
    add_pairs(v, b.first_set);
    // Each further set's pairs follow in the same order as their headers above.
    for (const further_set& s : b.further) add_pairs(v, s.units);
    add(v, static_cast<int>(b.setup_list.size()));
    for (int n : b.setup_list) add(v, n);
  }
  return v;
}

// Each value goes through byte_writer::s16, two bytes apiece, so the byte count is twice the value
// count.
std::vector<std::uint8_t> scenario_bytes(const std::vector<std::int16_t>& values) {
  byte_writer out;
  for (std::int16_t value : values) out.s16(value);
  return out.out;
}
