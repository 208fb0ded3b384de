// What a player meets when the game cannot start as it should: started from
// another folder, with game files missing or broken, and closing the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/game_directory.h"
#include "platform/host.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace fs = std::filesystem;

namespace {

// Button id passed to setup_button to start play from the set-up screen.
constexpr unsigned NEW_GAME = 13;

// True when the host's last error box contains the given text.
bool box_names(const char* what) { return std::string(host_last_error_box()).find(what) != std::string::npos; }

// Moves a file of the game directory away for one run.
class file_away {
 public:
  // The name goes through dos_resolve_name so the rename hits the same path the game opens; the
  // destructor moves the file back.
  explicit file_away(const char* name) : name_(dos_resolve_name(name)) { fs::rename(name_, name_ + ".away"); }
  ~file_away() { fs::rename(name_ + ".away", name_); }

 private:
  std::string name_;
};

}  // namespace

class start_up_test : public ui_test {};

// A temporary tree holds gamefile.lst in bin/game beside a program path bin/morvane;
// enter_game_directory returns an empty string and changes into that folder.
TEST_F(start_up_test, StartedElsewhereItFindsTheGameBesideTheProgramOrSaysWhichFolderItNeeds) {
  const fs::path game_dir = fs::current_path();
  const fs::path elsewhere = fs::temp_directory_path() / "morvane_elsewhere";
  fs::create_directories(elsewhere / "bin" / "game");
  std::ofstream(elsewhere / "bin" / "game" / "gamefile.lst") << "gamefile.lst\n";
  fs::current_path(elsewhere);
  EXPECT_EQ(enter_game_directory((elsewhere / "bin" / "morvane").string(), "gamefile.lst"), "");
  EXPECT_EQ(fs::current_path(), elsewhere / "bin" / "game");

  // From a folder with no game files, the whole program must end with a nonzero status and an
  // error box naming the game directory; the working folder is restored before the tree is
  // removed.
  fs::current_path(elsewhere);
  program_end end = run_whole_program({}, nullptr);
  fs::current_path(game_dir);
  fs::remove_all(elsewhere);
  ASSERT_TRUE(end.ended);
  EXPECT_NE(end.status, 0) << "never a silent success";
  EXPECT_TRUE(box_names("game directory")) << host_last_error_box();
}

// Files flagged in_game are only read after New Game, so those runs click it first; the others
// fail on the set-up screen.
TEST_F(start_up_test, MissingOrBrokenFilesStopTheGameSayingWhichInTheWindow) {
  struct missing_case {
    const char* file;
    bool truncate;  // cut to a few bytes instead of removed
    bool in_game;   // met after New Game rather than on the set-up screen
  } cases[] = {{"palette.pcx", true, false},  {"palette.pcx", false, false}, {"intro.pcx", false, false},
               {"intro.pcx", true, false},    {"message.fgf", false, false}, {"message.fgf", true, false},
               {"iw_buf.img", false, true},
               {"iw_buf.img", true, true},    {"morvan.fgf", true, true},    {"relifmap.jsf", true, true},
               {"strelif.jsf", true, true}};
  for (const missing_case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.truncate ? " cut short" : " missing"));
    const std::string name = dos_resolve_name(c.file);
    // The kept copy lets a cut file be restored as well as a removed one; resize_file leaves 10
    // bytes.
    fs::copy_file(name, name + ".keep", fs::copy_options::overwrite_existing);
    if (c.truncate)
      fs::resize_file(name, 10);
    else
      fs::remove(name);
    // The test is at the machine (a hook that gives nothing): the set-up
    // screen would have someone to answer it.
    program_end end =
        run_whole_program({}, c.in_game ? setup_then({setup_button(NEW_GAME)}, nullptr) : [] {});
    // Restoring before the assertions keeps a failed ASSERT from leaving the file broken for later
    // cases and tests.
    fs::rename(name + ".keep", name);
    ASSERT_TRUE(end.ended);
    // Every case ends with status -1 and names the file both in the error box and in the printed
    // text.
    EXPECT_EQ(end.status, -1);
    EXPECT_TRUE(box_names(c.file)) << host_last_error_box();
    EXPECT_NE(end.printed.find(c.file), std::string::npos) << end.printed;
  }
}

TEST_F(start_up_test, ClosingTheWindowInAGameAsksTheExitQuestion) {
  int questions = 0;
  bool asked_to_close = false;
  // asked_to_close makes each close request wait for its own question before another is sent.
  auto in_game = [&] {
    if (input_pending()) return;
    if (dialog_mode == DIALOG_YES_NO && asked_to_close) {
      // The first question is declined: the game goes on; the second is taken.
      EXPECT_EQ(exit_question_up, 1);
      press_key(++questions == 1 ? 'n' : 'y');
      asked_to_close = false;
    } else if (dialog_mode != DIALOG_NONE) {
      answer_or_press_done();
    } else if (dialog_mode == DIALOG_NONE && current_mode == MODE_SETUP && !asked_to_close) {
      host_request_close();
      asked_to_close = true;
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_button(NEW_GAME)}, in_game));
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(end.status, -1);
  EXPECT_TRUE(end.printed.ends_with("Exiting Morvane...\n")) << end.printed;
}

TEST_F(start_up_test, TheDeveloperSwitchComesFromTheEnvironmentOnly) {
  // Each value gets a fresh run of the whole program, so debug_mode is set from the environment on
  // each start.
  for (const char* value : {"1", "0"}) {
    setenv("MORVANE_DEBUG", value, 1);
    program_end end = run_whole_program({}, setup_then({setup_button(15)}, nullptr));
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(debug_mode, value[0] == '1' ? 1 : 0) << value;
  }
  // Clearing the variable and debug_mode keeps the switch from carrying into later tests.
  unsetenv("MORVANE_DEBUG");
  debug_mode = 0;
}

TEST_F(start_up_test, UnderTheDeveloperSwitchALongMessageLineRaisesANotice) {
  struct row {
    int debug, length, notices;
  } const rows[] = {{1, 80, 1}, {1, 79, 0}, {0, 120, 0}};
  start_headless_game(SCENARIO_1939, true);
  for (const row& r : rows) {
    debug_mode = r.debug;
    // A fresh dialog_answers for each row counts only the message boxes that this row's line
    // raises.
    dialog_answers answers;
    set_message_line(std::string(static_cast<std::size_t>(r.length), 'x').c_str());
    EXPECT_EQ(answers.count(shown_kind::message), r.notices) << r.debug << " " << r.length;
  }
  debug_mode = 0;
  end_headless_game();
}
