// The air and airborne steps of combat played by clicks and keys through
// the game's event loop, on a small world: Germany moving with Offensive on
// the West front, France across it.
#pragma once

#include <set>
#include <string>

#include "model/files/message_files.h"
#include "model/rules/mode_machine.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "platform/host.h"
#include "tests/operations/combat_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

class air_step_test : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    world.fill(10, 10, 30, 30, NATION_GERMANY, NATION_GERMANY);
    world.fill(24, 10, 30, 30, NATION_FRANCE, NATION_FRANCE);
    for (int x = 10; x <= 30; ++x)
      for (int y = 10; y <= 30; ++y) world.set_land_fronts(x, y, FRONT_WEST);
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    nation_table[NATION_FRANCE].option_west = OPTION_OFFENSIVE;
    record->target_x = record->target_y = NO_HEX;
    host_set_pump_hook([this] {
      if (message_line_text[0]) lines_seen.insert(message_line_text);
      if (dialog_mode == DIALOG_RADIO_GRID) chooser_shown = true;
    });
  }
  void TearDown() override {
    host_set_pump_hook({});
    combat_test::TearDown();
  }

  void enter_step(int sub_mode) { set_mode(MODE_COMBAT, sub_mode); }
  void click(int x, int y) {
    queue_hex_click(x, y);
    run_event_loop();
  }
  // A question answered by the key queued before the click or Done.
  void click_answering(int x, int y, char answer) {
    queue_hex_click(x, y);
    queue_key(answer, 0);
    run_event_loop();
  }
  void press_done(const char* answers = "") {
    queue_key('d', 0);
    for (const char* a = answers; *a; ++a) queue_key(*a, 0);
    run_event_loop();
  }
  bool shown(const std::string& line) const { return lines_seen.count(line) > 0; }
  bool rule_shown(int n) const {
    char line[200];
    return read_message_line("error.txt", n, 149, line, sizeof line) == MESSAGE_FOUND && shown(line);
  }
  movement_work_rec& work() { return *movement_work(); }

  std::set<std::string> lines_seen;
  bool chooser_shown = false;
};
