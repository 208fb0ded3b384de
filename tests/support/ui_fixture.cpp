#include "tests/support/ui_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/state/game_state.h"
#include "platform/host.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Pictures the dialogs read, with their sizes, for a game directory that does
// not have them yet: blank stand-ins keep the dialogs working.
struct needed_file {
  const char* name;
  int size;
} const needed_pictures[] = {
    {"checksel.img", 128}, {"lsbut.img", 18}, {"rsbut.img", 18}, {"plusbut.img", 162}, {"minbut.img", 162},
};

void make_missing_pictures() {
  for (const needed_file& f : needed_pictures) {
    if (std::filesystem::exists(f.name)) continue;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(f.size), 0x11);
    std::FILE* out = std::fopen(f.name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

}  // namespace

void reset_toolkit() {
  free_all_windows();
  message_line_text[0] = saved_message_line[0] = '\0';
  idle_count = 0;         // the "waiting for input" notice counts afresh
  exit_question_up = 0;   // a test that left through the exit question left it up
  clear_input_queue();
  dialog_mode = 0;
  dialog_done = 0;
  replaying_input = 0;
}

void on_next_pumps(std::function<bool()> body) {
  auto done = std::make_shared<bool>(false);
  host_set_pump_hook([body, done] {
    if (*done) return;
    if (body()) *done = true;
  });
}

void keep_screenshot(const std::string& name) {
  const char* dir = std::getenv("MORVANE_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  std::string path = std::string(dir) + "/" + name + ".png";
  save_screenshot_png(path.c_str());
}

void ui_test::SetUpTestSuite() {
  enter_scratch_game_dir();
  make_missing_pictures();
}

void ui_test::SetUp() {
  reset_kit();
  forget_fonts();
  reset_toolkit();
  load_button_font("small11.fgf");
  load_dialog_fonts("message.fgf");
}

void ui_test::TearDown() {
  host_set_pump_hook({});
  reset_toolkit();
}
