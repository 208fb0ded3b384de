// Turn 9 of a 1939 game played through the event loop with the Axis
// computer-run: Hungary and Rumania, joining Germany, set up over their
// fronts slot by slot, each slot from its own count, after a unit of the
// first slot is sent to an empty capital. Their pools are given more units
// than the counts allow, so that a count shared between the slots, or a
// capital left to the leftovers' placement, shows in what the computer
// tries.
#include <gtest/gtest.h>

#include <vector>

#include "ai_operations/turn/replay.h"
#include "model/rules/hex_lists.h"
#include "model/rules/mode_machine.h"
#include "model/rules/nation_presence.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_harness.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/input_queue.h"

namespace {

class turn_9_minor_setup : public game_test {};

struct tried_placement {
  int nation, slot, x, y;
};

// Every placement the computer gives, in order, with the nation it sets up.
std::vector<tried_placement> tried;
bool world_data = false;

void note_placements() {
  const setup_work_rec* work = setup_work();
  int slot = -1;
  for (const input_event_rec* e = input_queue; e; e = e->next) {
    if (e->kind == EVENT_SELECT) slot = e->value;
    if (e->kind == EVENT_HEX_CLICK && slot >= 0 && work) tried.push_back({work->nation, slot, e->x, e->y}), slot = -1;
  }
}

// Copies of the slot's head unit added to the nation's pool.
void add_to_pool(int nation, int slot, int more) {
  stack_rec* head = nation_table[nation].pool[slot];
  ASSERT_NE(head, nullptr) << nation << " slot " << slot;
  for (int i = 0; i < more; ++i) {
    stack_rec* u = alloc_stack();
    *u = *head;
    u->control_log = nullptr;
    u->orders = nullptr;
    if (head->control_log) attach_control_log(u);
    u->next = head->next;
    head->next = u;
  }
}

// A minor's turn-9 front: its capital, its first line slot with its count,
// its second line slot with its count, and its air slot.
struct minor_front {
  const char* name;
  int nation, capital_x, capital_y;
  int first_slot, first_count, line_slot, line_count, air_slot;
};
const minor_front hungary{"Hungary", 12, 23, 18, 5, 1, 6, 6, 7}, rumania{"Rumania", 16, 28, 22, 2, 2, 3, 6, 4};

// Plays the Axis turn 9 of a 1939 game from its declarations to the front
// options, the two minors' pools larger than their counts; returns the
// placements the computer tried.
std::vector<tried_placement> play_turn_9(bool germany_at_war_with_ussr) {
  tried.clear();
  world_data = start_headless_game(SCENARIO_1939, true);
  if (!world_data) return tried;
  load_ops_hex_lists();
  for (const minor_front* f : {&hungary, &rumania}) {
    add_to_pool(f->nation, f->first_slot, 3);
    add_to_pool(f->nation, f->line_slot, 4);
  }
  if (germany_at_war_with_ussr) put_at_war(NATION_GERMANY, NATION_USSR);
  // A person ends the Axis declarations; the computer takes the Axis for
  // the minor allies' set-up.
  turn_number = 9;
  phasing_side = SIDE_AXIS;
  set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_DECLARE_WAR);
  set_work_buffer(WORKBUF_DECLARATION);
  player_types('d');
  replay_watch = note_placements;
  loop_outcome out = run_game_until([] {
    if (current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP && computer_control == 0) {
      computer_control = SIDE_AXIS;
      axis_computer_mode = COMPUTER_MODE_HIGH;
      ai_dispatch_pending = 1;
    }
    if (current_sub_mode == SUB_DIPLOMACY_FRONT_OPTIONS) return true;
    if (!input_pending()) computer_control == 0 ? answer_or_press_done() : answer_in_computer_turn();
    return false;
  });
  replay_watch = nullptr;
  EXPECT_TRUE(out.condition_met) << "stuck in " << current_mode << "/" << current_sub_mode;
  return tried;
}

// The placements over the minor's front end with the air slot's one try;
// what follows is the leftovers' placement, capital first.
std::vector<tried_placement> over_the_front(const std::vector<tried_placement>& all, const minor_front& f) {
  std::vector<tried_placement> front;
  for (const tried_placement& t : all) {
    if (t.nation != f.nation) continue;
    front.push_back(t);
    if (t.slot == f.air_slot) break;
  }
  return front;
}

TEST_F(turn_9_minor_setup, HungaryAndRumaniaGarrisonTheirCapitalThenPlaceEachSlotByItsOwnCount) {
  struct front_case {
    const char* what;
    bool at_war;
    const minor_front& front;
    bool lines_placed;  // the front's hexes hold some of the minor's own
  };
  const std::vector<front_case> cases = {
      {"Hungary over its own front", false, hungary, true},
      {"Rumania over its own front", false, rumania, true},
      {"Hungary sent to East Europe's front, whose approach reaches Hungary's own border", true, hungary, true},
      {"Rumania stays home with Germany at war with the USSR", true, rumania, true},
  };
  for (bool at_war : {false, true}) {
    const std::vector<tried_placement> all = play_turn_9(at_war);
    if (!world_data) GTEST_SKIP() << "no world data";
    for (const front_case& c : cases) {
      if (c.at_war != at_war) continue;
      SCOPED_TRACE(c.what);
      const minor_front& f = c.front;
      const std::vector<tried_placement> front = over_the_front(all, f);
      ASSERT_FALSE(front.empty());
      ASSERT_EQ(front.back().slot, f.air_slot) << "the air slot is tried over the front";
      EXPECT_EQ(front.front().slot, f.first_slot) << "the empty capital is garrisoned first";
      EXPECT_EQ(front.front().x, f.capital_x);
      EXPECT_EQ(front.front().y, f.capital_y);
      int first = 0, line = 0;
      for (const tried_placement& t : front) {
        first += t.slot == f.first_slot;
        line += t.slot == f.line_slot;
      }
      // The garrison takes one from the first slot's count.
      EXPECT_LE(first, f.first_count) << "the first slot keeps to its own count";
      EXPECT_LE(line, f.line_count) << "the second slot keeps to its own count";
      EXPECT_EQ(line > 0, c.lines_placed);
      EXPECT_FALSE(nation_has_pool_units(f.nation)) << "the leftovers are placed too";
    }
    end_headless_game();
  }
}

}  // namespace
