// The world: map, counter catalogue, scenarios, line files, control
// bitmaps and name files, checked together before any is written.
#include <memory>

#include "generator/generator.h"
#include "generator/world_catalogue.h"
#include "generator/world_checks.h"
#include "generator/world_hex_lists.h"
#include "generator/world_lines.h"
#include "generator/world_map.h"
#include "generator/world_names.h"
#include "generator/world_scenarios.h"

using namespace world_data;

// Works in three phases: it loads every source and derives the hex lists, then runs check_world
// over all of them, and only then writes any file. The loaders depend on this order: the catalogue
// must exist before load_scenarios, and the map before the line files and the hex lists.
// counter.bin, written below, is the file that fill_unit_phrases later reads back.
void generate_world(const generator_context& ctx) {
  auto map = std::make_unique<authored_map>();
  load_world_map(ctx, *map);
  catalogue_source catalogue;
  read_counter_catalogue(ctx, catalogue);
  std::vector<scenario_source> scenarios;
  load_scenarios(ctx, catalogue, scenarios);
  std::vector<hexside_line> lines;
  load_hexside_lines(ctx, *map, lines);
  std::vector<control_bitmap> bitmaps;
  load_control_bitmaps(ctx, bitmaps);

  // The hex lists are derived from the map and control bitmaps, so they are checked together with
  // the authored sources.
  std::vector<hex_list_file> hex_lists = derive_hex_lists(ctx, *map, bitmaps);

  check_world(ctx, *map, catalogue, scenarios, bitmaps, hex_lists);

  write_game_file(ctx, "binmap.bin", encode_binmap(*map));
  write_game_file(ctx, "counter.bin", encode_catalogue(catalogue));
  for (const scenario_source& s : scenarios) write_game_file(ctx, s.file, encode_scenario(s));
  for (const hexside_line& line : lines) write_game_file(ctx, line.file, encode_hexside_line(line));
  for (const control_bitmap& bitmap : bitmaps) write_game_file(ctx, bitmap.file, encode_control_bitmap(bitmap));
  write_game_file(ctx, "names.txt", nation_names_text(*map));
  write_game_file(ctx, "names2.txt", nation_adjectives_text(*map));
  write_game_file(ctx, "ainames.txt", objective_names_text(*map));
  for (const hex_list_file& list : hex_lists) write_game_file(ctx, list.file, hex_list_text(list));
}
