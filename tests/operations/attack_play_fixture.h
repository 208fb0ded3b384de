// Attacks played as a player plays them, on the small world of
// combat_test: a French target hex on the West front that Germany attacks
// with Offensive, normal combat started, clicks and keys queued and
// replayed through the event loop, and every message line remembered.
#pragma once

#include <set>
#include <string>

#include "model/files/message_files.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "operations/combat/ground_combat.h"
#include "platform/host.h"
#include "tests/operations/combat_fixture.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

class attack_play_test : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    // The USSR still neutral: the construction that follows combat does not
    // ask whether this near-empty map makes it surrender.
    world.set_order(NATION_USSR, 0);
    world.set_hex(TARGET_X, TARGET_Y, NATION_FRANCE, NATION_FRANCE);
    world.set_land_fronts(TARGET_X, TARGET_Y, FRONT_WEST);
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    start_combat_resolution();
    host_set_pump_hook([this] { note_message_line(); });
  }
  void TearDown() override {
    host_set_pump_hook({});
    combat_test::TearDown();
  }

  void click(int x, int y) {
    queue_hex_click(x, y);
    run_event_loop();
    note_message_line();  // the line the click left, drawn or not
  }
  void click_next_to_target(int direction) {
    int x, y;
    neighbour(direction, x, y);
    click(x, y);
  }
  // Each key answers the next question or presses the step's button.
  void keys(std::initializer_list<int> answers) {
    for (int k : answers) queue_key(k, 0);
    run_event_loop();
  }
  void press_done() { keys({'d'}); }
  // The message line showed line n of "error.txt".
  bool rule_shown(int n) {
    char line[200];
    if (read_message_line("error.txt", n, 149, line, sizeof line) != MESSAGE_FOUND) return false;
    return lines_seen.count(line) > 0;
  }
  void note_message_line() {
    if (message_line_text[0]) lines_seen.insert(message_line_text);
  }
  std::set<std::string> lines_seen;
};
