/*
 * Reads the four scenario text files into scenario_source records and encodes each one as a run of
 * 16-bit values. load_scenarios walks a fixed table of key, source path and output name. For each
 * row, parse_scenario checks every line against the counter catalogue as it reads it. A nation
 * line opens a block that the following setup, pool and build lines fill, and the block is checked
 * when the next nation line or the end of the file closes it. encode_scenario then writes the
 * header values, and after them each nation's record in the order the nations were read.
 */
#include "generator/world_scenarios.h"

#include "generator/world_sources.h"
#include "platform/byte_io.h"

namespace world_data {

// Linear search that returns null when the nation is absent; parse_scenario uses that to reject a
// nation given twice.
const scenario_nation* scenario_source::find(int nation) const {
  for (const scenario_nation& n : nations)
    if (n.nation == nation) return &n;
  return nullptr;
}

// Gives the catalogue class that each nation's units must come from. Nations 1..6 use their own
// number, 8, 10, 12 and 16 use class 8, and 40 and 41 use class 1. Every other nation uses class
// 7.
int required_counter_class(int nation) {
  if (nation >= 1 && nation <= 6) return nation;
  if (nation == 8 || nation == 10 || nation == 12 || nation == 16) return 8;
  if (nation == 40 || nation == 41) return 1;
  return 7;
}

namespace {

// Limits the game's scenario reader enforces. The schedule of a major has
// room for two arrivals after the first build, so no more are written.
constexpr int MAX_LATER_BUILDS = 2;

// Reads words from..to-1 as slot:count pairs, with slots 0..SLOT_COUNT-1 and counts 1..max_count.
// Each slot may appear once and must hold a type in the given class; the pairs keep their written
// order.
slot_counts parse_slot_counts(const source_line& line, std::size_t from, std::size_t to, int max_count,
                              const catalogue_source& catalogue, int catalogue_class) {
  slot_counts result;
  bool used[SLOT_COUNT] = {};
  for (std::size_t i = from; i < to; ++i) {
    int slot = 0, count = 0;
    parse_pair(line, line.words[i], slot, 0, SLOT_COUNT - 1, count, 1, max_count);
    if (used[slot]) source_fail(line, "slot " + std::to_string(slot) + " is given twice");
    used[slot] = true;
    if (catalogue.type(catalogue_class, slot).kind == KIND_EMPTY)
      source_fail(line, "slot " + std::to_string(slot) + " of class " + std::to_string(catalogue_class) + " is empty");
    result.push_back({slot, count});
  }
  return result;
}

// "build first air A naval N units s:c ..." or "build turn T air A naval N units ..."
scenario_build parse_build(const source_line& line, const catalogue_source& catalogue, int catalogue_class,
                           bool& first) {
  const std::vector<std::string>& w = line.words;
  scenario_build build;
  std::size_t at = 2;
  // Example: "build turn 5 air 10 naval 20 units 3:2" gives turn 5 and sets at to 3. Air is then
  // word 4, naval word 6, and the units start at word 8. The units word and its pairs may be left
  // out.
  first = w.size() > 1 && w[1] == "first";
  if (!first) {
    if (w.size() < 3 || w[1] != "turn") source_fail(line, "a build is the first one or arrives on a turn");
    build.turn = parse_number(line, w[2], 1, 32);
    at = 3;
  }
  if (w.size() < at + 4 || w[at] != "air" || w[at + 2] != "naval" || (w.size() > at + 4 && w[at + 4] != "units"))
    source_fail(line, "a build reads: build first|turn T air A naval N units s:c ...");
  // A first build allows air up to 70 and naval up to 120; later arrivals allow 30 and 90.
  build.air = parse_number(line, w[at + 1], 0, first ? 70 : 30);
  build.naval = parse_number(line, w[at + 3], 0, first ? 120 : 90);
  if (w.size() > at + 5) build.units = parse_slot_counts(line, at + 5, w.size(), 35, catalogue, catalogue_class);
  return build;
}

// Values indexed by nation 1..B: "brps 1:85 2:125 ...", every nation up to
// the highest given must be given.
std::vector<int> parse_nation_values(const source_line& line, int high) {
  // Entry 0 is a placeholder so the vector can be indexed by nation: "brps 1:85 2:125" gives {0,
  // 85, 125}. Nations given out of order, such as 1 then 3, fail.
  std::vector<int> values(1, 0);
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    int nation = 0, value = 0;
    parse_pair(line, line.words[i], nation, 1, 43, value, 0, high);
    if (nation != static_cast<int>(values.size())) source_fail(line, "nations must be given in order from 1");
    values.push_back(value);
  }
  if (values.size() < 2) source_fail(line, "at least nation 1 must be given");
  return values;
}

// Air and naval allowances are running totals: the game adds the rise over
// the last allowance it delivered, so a smaller one would take factors away.
void check_allowances(const source_line& line, const scenario_nation& n) {
  // A zero allowance means none is delivered and is skipped. Example: setup air 10, first build
  // air 0 and a later air 8 fail, because 8 is below the 10 still in force.
  int air = n.setup_air, naval = n.setup_naval;
  std::vector<scenario_build> builds(1, n.first);
  builds.insert(builds.end(), n.later.begin(), n.later.end());
  for (const scenario_build& b : builds) {
    if (b.air && b.air < air) source_fail(line, "an air allowance below the one before it");
    if (b.naval && b.naval < naval) source_fail(line, "a naval allowance below the one before it");
    if (b.air) air = b.air;
    if (b.naval) naval = b.naval;
  }
}

void parse_scenario(const generator_context& ctx, const catalogue_source& catalogue, scenario_source& s) {
  std::vector<source_line> lines = read_source(ctx, s.source);
  // current points into s.nations. It is set again after each push_back, and finish_nation runs
  // before the push, so it never reads a moved element.
  scenario_nation* current = nullptr;
  const source_line* current_line = nullptr;
  // Checks the nation block just closed: a force pool is required, and the allowances must not
  // fall.
  auto finish_nation = [&]() {
    if (!current) return;
    if (current->pool.empty()) source_fail(*current_line, "a nation needs a force pool");
    check_allowances(*current_line, *current);
  };
  for (const source_line& line : lines) {
    const std::vector<std::string>& w = line.words;
    const std::string& key = w[0];
    if (key == "turn" && w.size() == 2) {
      s.turn = parse_number(line, w[1], 1, 32);
    } else if (key == "last_turn" && w.size() == 2) {
      s.last_turn = parse_number(line, w[1], 1, 32);
    } else if (key == "setup" && !current) {
      for (std::size_t i = 1; i < w.size(); ++i) {
        int nation = 0, order = 0;
        parse_pair(line, w[i], nation, 1, 43, order, 1, 22);
        s.setup.push_back({nation, order});
      }
      if (s.setup.empty() || s.setup.size() > 22) source_fail(line, "1 to 22 nations set up");
    } else if (key == "brps") {
      s.brps = parse_nation_values(line, 1000);
    } else if (key == "growth") {
      s.growth = parse_nation_values(line, 60);
    } else if (key == "war" && w.size() >= 2) {
      std::string who = w[1];
      if (who.empty() || who.back() != ':') source_fail(line, "a war line reads: war N: enemies...");
      int nation = parse_number(line, who.substr(0, who.size() - 1), 1, 43);
      std::vector<int> enemies;
      for (std::size_t i = 2; i < w.size(); ++i) enemies.push_back(parse_number(line, w[i], 1, 43));
      if (enemies.size() > 20) source_fail(line, "at most 20 enemies");
      s.wars.push_back({nation, enemies});
    } else if (key == "nation" && w.size() == 4 && w[2] == "class") {
      finish_nation();
      scenario_nation n;
      n.nation = parse_number(line, w[1], 1, 43);
      n.catalogue_class = parse_number(line, w[3], 1, CLASS_COUNT);
      if (n.catalogue_class != required_counter_class(n.nation))
        source_fail(line, "nation " + w[1] + " makes its units from class " +
                              std::to_string(required_counter_class(n.nation)));
      if (s.find(n.nation)) source_fail(line, "nation " + w[1] + " is given twice");
      s.nations.push_back(n);
      current = &s.nations.back();
      current_line = &line;
    } else if (current && key == "setup" && w.size() == 5 && w[1] == "air" && w[3] == "naval") {
      current->setup_air = parse_number(line, w[2], 0, 30);
      current->setup_naval = parse_number(line, w[4], 0, 90);
    } else if (current && key == "pool") {
      current->pool = parse_slot_counts(line, 1, w.size(), 70, catalogue, current->catalogue_class);
    } else if (current && key == "build") {
      bool first = false;
      scenario_build b = parse_build(line, catalogue, current->catalogue_class, first);
      if (first) {
        current->first = b;
      } else {
        // Later arrivals are capped at MAX_LATER_BUILDS and must come on strictly rising turns.
        if (static_cast<int>(current->later.size()) == MAX_LATER_BUILDS)
          source_fail(line, "a nation has at most two arrivals after its first build");
        if (!current->later.empty() && b.turn <= current->later.back().turn)
          source_fail(line, "arrivals must come in turn order");
        current->later.push_back(b);
      }
    } else {
      source_fail(line, "unknown line '" + key + "'");
    }
  }
  finish_nation();
  // These checks run after the whole file has been read, so the header lines may appear anywhere
  // in it.
  if (!s.turn || !s.last_turn || s.turn > s.last_turn) generator_fail(s.source + ": turn and last_turn are needed, in order");
  if (s.setup.empty() || s.brps.empty() || s.growth.empty() || s.wars.empty())
    generator_fail(s.source + ": setup, brps, growth and war lines are needed");
}

}  // namespace

void load_scenarios(const generator_context& ctx, const catalogue_source& catalogue, std::vector<scenario_source>& out) {
  // Each row gives the scenario key, its source path and the name of the file it is encoded to.
  static const char* const table[][3] = {{"1939", "scenarios/1939.txt", "39scen.bin"},
                                         {"1942", "scenarios/1942.txt", "42scen.bin"},
                                         {"1944", "scenarios/1944.txt", "44scen.bin"},
                                         {"campaign", "scenarios/campaign.txt", "campscen.bin"}};
  for (const auto& row : table) {
    scenario_source s;
    s.key = row[0];
    s.source = row[1];
    s.file = row[2];
    parse_scenario(ctx, catalogue, s);
    out.push_back(std::move(s));
  }
}

namespace {

// Each pair is written as two values, slot then count.
void write_counts(byte_writer& out, const slot_counts& counts) {
  for (auto [slot, count] : counts) {
    out.s16(static_cast<std::int16_t>(slot + 1));  // the file counts types from 1
    out.s16(static_cast<std::int16_t>(count));
  }
}

void write_values(byte_writer& out, const std::vector<int>& values) {
  // Writes the nation count without the placeholder, then the values for nations 1 onward.
  out.s16(static_cast<std::int16_t>(values.size() - 1));
  for (std::size_t i = 1; i < values.size(); ++i) out.s16(static_cast<std::int16_t>(values[i]));
}

}  // namespace

// The layout is turn, last turn, setup count and nation/order pairs, brps, growth, then wars as
// nation, enemy count and enemies. Each nation record then gives its counts and allowances, one
// turn/count/air/naval group per later build, the pool, the first and later unit lists, and a
// closing 0. No count of nation records precedes them.
std::vector<std::uint8_t> encode_scenario(const scenario_source& s) {
  byte_writer out;
  out.s16(static_cast<std::int16_t>(s.turn));
  out.s16(static_cast<std::int16_t>(s.last_turn));
  out.s16(static_cast<std::int16_t>(s.setup.size()));
  for (auto [nation, order] : s.setup) {
    out.s16(static_cast<std::int16_t>(nation));
    out.s16(static_cast<std::int16_t>(order));
  }
  write_values(out, s.brps);
  write_values(out, s.growth);
  out.s16(static_cast<std::int16_t>(s.wars.size()));
  for (const auto& [nation, enemies] : s.wars) {
    out.s16(static_cast<std::int16_t>(nation));
    out.s16(static_cast<std::int16_t>(enemies.size()));
    for (int enemy : enemies) out.s16(static_cast<std::int16_t>(enemy));
  }
  for (const scenario_nation& n : s.nations) {
    out.s16(static_cast<std::int16_t>(n.nation));
    out.s16(static_cast<std::int16_t>(n.catalogue_class));
    out.s16(static_cast<std::int16_t>(n.pool.size()));
    out.s16(static_cast<std::int16_t>(n.setup_air));
    out.s16(static_cast<std::int16_t>(n.setup_naval));
    out.s16(static_cast<std::int16_t>(n.first.units.size()));
    out.s16(static_cast<std::int16_t>(n.first.air));
    out.s16(static_cast<std::int16_t>(n.first.naval));
    out.s16(static_cast<std::int16_t>(n.later.size()));
    for (const scenario_build& b : n.later) {
      out.s16(static_cast<std::int16_t>(b.turn));
      out.s16(static_cast<std::int16_t>(b.units.size()));
      out.s16(static_cast<std::int16_t>(b.air));
      out.s16(static_cast<std::int16_t>(b.naval));
    }
    write_counts(out, n.pool);
    write_counts(out, n.first.units);
    for (const scenario_build& b : n.later) write_counts(out, b.units);
    out.s16(0);  // no further nation numbers
  }
  return out.out;
}

}  // namespace world_data
