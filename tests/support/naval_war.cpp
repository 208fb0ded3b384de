/*
 * Support for naval tests: a headless 1939 game put into the western war at sea, helpers that
 * place force-pool units, open a minor ally's sub-turn in the movement work record, and free the
 * routes and interceptions a test leaves there. start_naval_war_1939 allocates the record that the
 * other helpers reach through movement_work, so it must be called first.
 */
#include "tests/support/naval_war.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/naval_path_records.h"
#include "operations/naval/interception_records.h"
#include "tests/support/game_harness.h"
#include "tests/support/pool_deployment.h"

bool start_naval_war_1939() {
  if (!start_headless_game(SCENARIO_1939, true)) return false;
  computer_control = 0;
  for (int allied : {NATION_BRITAIN, NATION_FRANCE}) put_at_war(allied, NATION_GERMANY);
  for (int n : {NATION_GERMANY, NATION_BRITAIN}) nation_table[n].option_west = OPTION_OFFENSIVE;
  alloc_movement_work()->minor_subturns = 0;
  return true;
}

void free_naval_routes() {
  if (movement_work_rec* work = movement_work()) {
    free_naval_path_list(work->path_list);
    work->path_list = work->current_path = nullptr;
  }
}

void free_naval_routes_and_plot() {
  if (movement_work_rec* work = movement_work()) {
    // A convoy being boarded is in the list as well.
    bool listed = false;
    // A linear scan decides whether the plotted route is also a node of the list; deleting it here
    // as well would free it twice once free_naval_routes frees the list.
    for (const naval_path_rec* path = work->path_list; path; path = path->next)
      listed = listed || path == work->current_path;
    if (!listed) delete_naval_path(work->current_path);
    work->current_path = nullptr;
    // A test that leaves the step before its fights leaves the interceptions
    // implemented in it unresolved.
    while (interception_rec* record = work->interception_list) {
      // The head is unlinked before it is deleted, so the list never points at a freed record.
      work->interception_list = record->next;
      delete_interception(record);
    }
  }
  free_naval_routes();
}

stack_rec* pool_unit_at(int nation, int kind, int x, int y) {
  stack_rec* unit = place_pool_unit(nation, kind, x, y);
  EXPECT_NE(unit, nullptr);
  return unit;
}

void open_norways_subturn() {
  nation_table[NORWAY].setup_order = ORDER_ALLIED_MINOR;
  std::snprintf(nation_names[NORWAY], sizeof nation_names[NORWAY], "Norway");
  movement_work_rec* work = movement_work();
  work->minor_subturns = 1;
  work->subturn_nations[0] = NORWAY;
  work->subturn_index = 0;
  work->subturn_count = 1;
}
