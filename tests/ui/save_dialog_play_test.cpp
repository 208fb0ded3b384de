// One 1942 game as a person plays it at the game screen: the relief map
// switched and back with F2, the small map's jump undone with the rosette's
// centre, a unit given up for destruction, and the game saved as each player
// turn ends: into a new file with a typed description, over the same file
// with that description edited, into an old file chosen from the list with
// the description it held, and not at all. The game saved last loads back
// from the set-up screen as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/files/saved_games.h"
#include "model/map/hex_shape.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/map_clicks.h"
#include "tests/support/program_run.h"
#include "tests/support/stall_watch.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13, LOAD_GAME = 14;
constexpr int TEST_STOP = 77, STALLED = 78;
constexpr unsigned char KEY_F2 = 60;
constexpr const char* SAVE_LIST_TITLE = "Choose a file for saving the game";

std::vector<std::uint8_t> file_bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The description a saved game starts with.
std::string description_in(const char* name) {
  std::vector<std::uint8_t> bytes = file_bytes(name);
  bytes.resize(std::min<std::size_t>(bytes.size(), 180));
  return std::string(bytes.begin(), bytes.end()).c_str();
}

// What a game is: each nation's BRPs and the units of every hex, from the
// top of its stack down.
struct game_summary {
  std::vector<int> brps;
  std::map<std::pair<int, int>, std::vector<std::tuple<int, int, int, int>>> hexes;
  bool operator==(const game_summary&) const = default;
};

game_summary summary_now() {
  game_summary g;
  for (int n = 0; n < NATION_COUNT; ++n) g.brps.push_back(nation_table[n].brps);
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      auto& units = g.hexes[{x, y}];
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        units.emplace_back(u->nationality, u->controller, u->kind, u->type ? u->type->factors : -1);
    }
  return g;
}

int pool_units(int nation) {
  int count = 0;
  for (const stack_rec* list : nation_table[nation].pool)
    for (const stack_rec* u = list; u; u = u->next) ++count;
  return count;
}

bool unit_on_map(const stack_rec* unit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u == unit) return true;
  return false;
}

void type_text(const std::string& text) {
  for (char c : text) host_queue_key(static_cast<unsigned char>(c), 0);
  host_queue_key('\r', 0);
}

std::uint32_t view_checksum() {
  std::uint32_t sum = 0;
  for (int y = VIEW_SCREEN_TOP; y <= VIEW_SCREEN_BOTTOM; ++y)
    for (int x = VIEW_SCREEN_LEFT; x <= VIEW_SCREEN_RIGHT; ++x) sum = sum * 31 + gfx_read_pixel(x, y);
  return sum;
}

// The saved games of the folder, by name.
std::vector<std::string> saved_games() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().rfind("mvsave", 0) == 0) names.push_back(entry.path().filename().string());
  return names;
}

void remove_saved_games() {
  for (const std::string& name : saved_games()) std::filesystem::remove(name);
}

std::pair<int, int> remembered_view() { return {previous_view_x, previous_view_y}; }

std::pair<int, int> view_centre() {
  int x = 0, y = 0;
  view_centre_hex(&x, &y);
  return {x, y};
}

// A step of the save dialog the player meets, and what he does there.
struct save_step {
  enum kind_t { question, message, list, entry } kind;
  std::string text;                 // the question, the message, or the description offered
  std::vector<std::string> shown;   // a list's entries
  std::string answer;               // 'y'/'n', the entry to click ("" Done), or the text typed
};

// Plays the steps in order, each once the game shows it; false when what is
// up is not yet the next step.
class save_script {
 public:
  explicit save_script(std::vector<save_step> steps) : steps_(std::move(steps)) {}
  bool done() const { return next_ == steps_.size(); }
  bool play() {
    if (done()) return false;
    const save_step& s = steps_[next_];
    switch (s.kind) {
      case save_step::question:
        if (dialog_mode != DIALOG_YES_NO || !box_line_shows(0, s.text)) return false;
        press_key(static_cast<unsigned char>(s.answer[0]));
        break;
      case save_step::message:
        if (dialog_mode != DIALOG_MESSAGE || !box_line_shows(0, s.text)) return false;
        press_key('\r');
        break;
      case save_step::list:
        if (!list_title_shows(SAVE_LIST_TITLE)) return false;
        EXPECT_EQ(list_entries(), s.shown);
        if (s.answer.empty())
          press_key('d');
        else
          click_entry(s.answer);
        break;
      case save_step::entry:
        if (!text_entry_prompt_shows("Enter description for this game")) return false;
        if (!s.text.empty()) {
          EXPECT_TRUE(text_entry_field_shows(s.text)) << "offered: " << s.text;
        }
        // Esc empties the field before the new text when the old one is not kept.
        if (s.answer.rfind("\x1b", 0) == 0) host_queue_key(27, 0);
        type_text(s.answer.rfind("\x1b", 0) == 0 ? s.answer.substr(1) : s.answer);
        break;
    }
    ++next_;
    return true;
  }
  std::size_t steps_played() const { return next_; }

 private:
  std::vector<save_step> steps_;
  std::size_t next_ = 0;
};

save_step ask(const std::string& q, const char* a) { return {save_step::question, q, {}, a}; }
save_step told(const std::string& m) { return {save_step::message, m, {}, ""}; }
save_step listed(std::vector<std::string> shown, const std::string& pick) { return {save_step::list, "", std::move(shown), pick}; }
save_step described(const std::string& offered, const std::string& typed) { return {save_step::entry, offered, {}, typed}; }

const std::string SAVE_QUESTION = "Do you wish to save the game?";
std::string overwrite(const char* file) {
  return std::string("Do you want to overwrite the current saved-game file( \"") + file + "\")?";
}
const std::string NEW_ENTRY = "New Save Game File";

class save_dialog_play : public ui_test {};

TEST_F(save_dialog_play, APersonSavesAtTheEndOfEachPlayerTurnAndLoadsTheGameBack) {
  remove_saved_games();

  const std::string first_label = "mvsave00.mvg: 1942Scen, Spr42 - First turn";
  // One player turn's save each; the fifth is given up.
  std::vector<save_script> saves;
  // No saved game yet: the new file is taken without a list.
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), described("", "First turn"),
                               told("Game saved to file 'mvsave00.mvg'")}));
  // Not over the file of this game: a new one, with a description of its own.
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), ask(overwrite("mvsave00.mvg"), "n"),
                               listed({NEW_ENTRY, first_label}, NEW_ENTRY), described("", "Second"),
                               told("Game saved to file 'mvsave01.mvg'")}));
  // Over it: the description typed last is offered and added to.
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), ask(overwrite("mvsave01.mvg"), "y"),
                               described("Second", " turn"), told("Game saved to file 'mvsave01.mvg'")}));
  // An old file from the list, after Done and a change of mind: its own
  // description is offered, and replaced.
  saves.push_back(save_script(
      {ask(SAVE_QUESTION, "y"), ask(overwrite("mvsave01.mvg"), "n"),
       listed({NEW_ENTRY, first_label, "mvsave01.mvg: 1942Scen, Sum42 - Second turn"}, ""),
       ask("Are you sure you don't want to save the game?", "n"),
       listed({NEW_ENTRY, first_label, "mvsave01.mvg: 1942Scen, Sum42 - Second turn"}, first_label),
       described("First turn", "\x1bLater"), told("Game saved to file 'mvsave00.mvg'")}));
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), ask(overwrite("mvsave00.mvg"), "n"),
                               listed({NEW_ENTRY, "mvsave00.mvg: 1942Scen, Sum42 - Later",
                                       "mvsave01.mvg: 1942Scen, Sum42 - Second turn"},
                                      ""),
                               ask("Are you sure you don't want to save the game?", "y"), told("Game not saved")}));

  std::size_t save_index = 0;
  bool saving = false;
  std::vector<std::uint8_t> written_at_message;  // the game as the last "Game saved" showed
  game_summary at_last_save;
  std::vector<std::uint8_t> before_given_up[2];

  // The views: F2 and back, the small map and the rosette's centre. Each
  // step is given once its input had its effect, seen for a few pumps.
  int first_style = 0;
  std::uint32_t first_view = 0, relief_view = 0, plain_again_view = 0;
  std::pair<int, int> home{}, jumped{}, back{};
  const screen_point rosette_centre{2 + 32, 366 + 33}, small_map_south_east{630, 455};
  struct view_step {
    std::function<void()> act;
    std::function<bool()> took_effect;
  };
  const std::vector<view_step> views = {
      {[&] {
         first_style = map_style;
         first_view = view_checksum();
         host_queue_key(0, KEY_F2);
       },
       [&] { return map_style != first_style; }},
      {[&] {
         relief_view = view_checksum();
         host_queue_key(0, KEY_F2);
       },
       [&] { return map_style == first_style; }},
      {[&] {
         plain_again_view = view_checksum();
         home = view_centre();
         click_at(small_map_south_east.x, small_map_south_east.y);
       },
       [&] { return view_centre() != home; }},
      // Back: the hex the view was centred on shows again, and the jump's
      // centre is remembered in its place.
      {[&] {
         jumped = view_centre();
         click_at(rosette_centre.x, rosette_centre.y);
       },
       [&] { return hex_fully_in_view(home.first, home.second) && remembered_view() == jumped; }},
      {[&] {
         back = view_centre();
         click_at(rosette_centre.x, rosette_centre.y);
       },
       [&] { return hex_fully_in_view(jumped.first, jumped.second) && remembered_view() == back; }},
  };
  std::size_t views_taken = 0;
  bool view_given = false;
  int view_pumps = 0, view_effect_pumps = 0;
  auto take_views = [&] {
    if (!view_given) {
      views[views_taken].act();
      view_given = true;
      view_pumps = view_effect_pumps = 0;
      return;
    }
    view_effect_pumps = views[views_taken].took_effect() ? view_effect_pumps + 1 : 0;
    if (view_effect_pumps >= 3) {
      ++views_taken;
      view_given = false;
    } else if (++view_pumps > 500) {
      ADD_FAILURE() << "view step " << views_taken << " had no effect";
      views_taken = views.size();
    }
  };

  // The destruction.
  const stack_rec* destroyed = nullptr;
  int destroyed_nation = 0, pool_before = 0, destroyer_side = 0;
  bool destruction_asked = false, taken_off = false, eliminated = false;

  stall_watch watch(STALLED, 5 * 60 * 1000);
  auto in_game = [&] {
    watch.step_changed();
    if (input_pending()) return;
    if (saving) {
      save_script& s = saves[save_index];
      if (s.play() && s.done()) {
        saving = false;
        ++save_index;
      }
      return;
    }
    if (save_index < saves.size() && save_question_up() && box_line_shows(0, SAVE_QUESTION)) {
      saving = true;
      if (save_index == 4) {
        before_given_up[0] = file_bytes("mvsave00.mvg");
        before_given_up[1] = file_bytes("mvsave01.mvg");
      }
      saves[save_index].play();
      return;
    }
    if (save_index == saves.size()) dos_exit(TEST_STOP);
    const bool quiet_step = dialog_mode == 0 && current_mode == MODE_DIPLOMACY;
    if (quiet_step && current_sub_mode == SUB_DIPLOMACY_DECLARE_WAR && views_taken < views.size()) {
      take_views();
      return;
    }
    if (quiet_step && current_sub_mode == SUB_DIPLOMACY_UNIT_DESTRUCTION && !destroyed) {
      for (int x = 0; x < MAP_COLUMNS && !destroyed; ++x)
        for (int y = 0; y < MAP_ROWS && !destroyed; ++y) {
          const stack_rec* top = hex_at(x, y).units;
          if (!hex_on_map(x, y) || !top || top->kind != KIND_GROUND || top->nationality > LAST_MAJOR ||
              nation_table[top->nationality].setup_order != phasing_side)
            continue;
          destroyed = top;
          destroyed_nation = top->nationality;
          destroyer_side = phasing_side;
          pool_before = pool_units(destroyed_nation);
          click_hex_on_screen(x, y);
        }
      return;
    }
    if (destroyed && !destruction_asked && dialog_mode == DIALOG_YES_NO &&
        box_line_shows(0, "Do you wish to destroy this")) {
      destruction_asked = true;
      press_key('y');
      return;
    }
    if (destruction_asked && !taken_off && dialog_mode == 0) taken_off = !unit_on_map(destroyed);
    if (taken_off && !eliminated && phasing_side != destroyer_side && current_mode == MODE_DIPLOMACY)
      eliminated = pool_units(destroyed_nation) == pool_before + 1;
    answer_or_press_done();
  };
  // The file and the game as each "Game saved" message stands.
  auto hook = [&] {
    if (saving && dialog_mode == DIALOG_MESSAGE && box_line_shows(0, "Game saved to file 'mvsave00.mvg'") &&
        save_index == 3) {
      written_at_message = file_bytes("mvsave00.mvg");
      at_last_save = summary_now();
      EXPECT_EQ(written_at_message, saved_game_bytes("Later"));
    }
    in_game();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, hook));
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << watch.where();
  EXPECT_EQ(save_index, saves.size());

  EXPECT_EQ(views_taken, views.size()) << "F2 switches the map and back; the centre button goes back and forth";
  EXPECT_NE(relief_view, first_view);
  EXPECT_EQ(plain_again_view, first_view) << "F2 twice shows the map as it was";
  EXPECT_NE(jumped, home);

  EXPECT_TRUE(destruction_asked);
  EXPECT_TRUE(taken_off) << "the unit leaves the map at once";
  EXPECT_TRUE(eliminated) << "and goes to its force pool as the player turn ends";

  EXPECT_EQ(description_in("mvsave00.mvg"), "Later");
  EXPECT_EQ(description_in("mvsave01.mvg"), "Second turn");
  EXPECT_FALSE(std::filesystem::exists("mvsave02.mvg"));
  EXPECT_EQ(file_bytes("mvsave00.mvg"), before_given_up[0]) << "a save given up leaves the files alone";
  EXPECT_EQ(file_bytes("mvsave01.mvg"), before_given_up[1]);
  ASSERT_FALSE(written_at_message.empty());
  EXPECT_EQ(file_bytes("mvsave00.mvg"), written_at_message);

  // Loaded from the set-up screen, the game is the one saved; it goes on at
  // once from the end of the player turn it was saved in.
  game_summary loaded;
  std::string loaded_from;
  bool listed_load = false;
  auto load = [&] {
    if (input_pending()) return;
    if (current_mode != 0) {
      loaded = summary_now();
      loaded_from = save_file_name;
      dos_exit(TEST_STOP);
    }
    if (dialog_mode == DIALOG_LIST && !listed_load) {
      listed_load = true;
      click_entry("Sc1942: Sum42 - Later");
    } else if (!listed_load) {
      press_setup_button_when_up(LOAD_GAME);
    }
  };
  end = run_whole_program({}, load);
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(loaded_from, "mvsave00.mvg");
  EXPECT_TRUE(loaded == at_last_save);
}

// A saved game under a longer name than the game gives its own files, as a
// player may rename one: the Load list shows it, and the game loaded from it
// saves back to that very file, both over it and from the save list, and to
// no file the Load list would not show.
TEST_F(save_dialog_play, AGameLoadedFromALongNameSavesBackToIt) {
  const char* const long_name = "mvsave-before-d-day.mvg";
  remove_saved_games();
  auto write_first = [long_name] {
    if (current_mode != MODE_DIPLOMACY) {
      answer_or_press_done();
      return;
    }
    std::vector<std::uint8_t> bytes = saved_game_bytes("Before D-Day");
    std::ofstream(long_name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    dos_exit(TEST_STOP);
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, write_first));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;

  const std::string label = std::string(long_name) + ": 1942Scen, Spr42 - Over it";
  std::vector<save_script> saves;
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), ask(overwrite(long_name), "y"), described("Before D-Day", "\x1bOver it"),
                               told(std::string("Game saved to file '") + long_name + "'")}));
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), ask(overwrite(long_name), "n"), listed({NEW_ENTRY, label}, label),
                               described("Over it", " again"), told(std::string("Game saved to file '") + long_name + "'")}));
  std::size_t save_index = 0;
  bool listed_load = false, saving = false;
  stall_watch watch(STALLED, 5 * 60 * 1000);
  auto load_and_play = [&] {
    watch.step_changed();
    if (input_pending()) return;
    if (current_mode == 0) {
      if (dialog_mode == DIALOG_LIST && !listed_load) {
        listed_load = true;
        click_entry("Sc1942: Spr42 - Before D-Day");
      } else if (!listed_load) {
        press_setup_button_when_up(LOAD_GAME);
      }
      return;
    }
    if (saving) {
      if (saves[save_index].play() && saves[save_index].done()) {
        saving = false;
        if (++save_index == saves.size()) dos_exit(TEST_STOP);
      }
    } else if (save_question_up() && box_line_shows(0, SAVE_QUESTION)) {
      saving = true;
      saves[save_index].play();
    } else {
      answer_or_press_done();
    }
  };
  end = run_whole_program({}, load_and_play);
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << watch.where();
  EXPECT_EQ(description_in(long_name), "Over it again");
  EXPECT_EQ(saved_games(), std::vector<std::string>{long_name}) << "no other file written";
  remove_saved_games();
}

// The save dialog never writes over one of the game's own files: offered
// one as the current saved-game file (as a load under its name leaves it),
// the player is told so before any description is asked for, and the file
// stays as it was.
TEST_F(save_dialog_play, TheGamesOwnFileIsNeverSavedOver) {
  const std::vector<std::uint8_t> before = file_bytes("42scen.bin");
  save_script script({ask(overwrite("42scen.bin"), "y"),
                      told("'42scen.bin' is one of the game's own files.  Game not saved")});
  bool saving = false;
  stall_watch watch(STALLED, 5 * 60 * 1000);
  auto in_game = [&] {
    watch.step_changed();
    if (input_pending()) return;
    if (script.done()) dos_exit(TEST_STOP);
    if (saving) {
      script.play();
    } else if (save_question_up() && box_line_shows(0, SAVE_QUESTION)) {
      saving = true;
      std::snprintf(save_file_name, sizeof save_file_name, "%s", "42scen.bin");
      save_file_known = 1;
      press_key('y');
    } else {
      answer_or_press_done();
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(file_bytes("42scen.bin"), before);
}

// A save the disk will not take: the person picks from the list a saved game
// he marked read-only. He is told the file could not be opened and that the
// game is not saved; the old file stays as it was, and the next save asks as
// if this one had never been tried: the list again, there being no file of
// this game to overwrite, and a new file takes the game.
TEST_F(save_dialog_play, ASaveOverAReadOnlyFileIsRefusedAndTheNextSaveAsksAfresh) {
  auto saved_files = [] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename().string().rfind("mvsave", 0) == 0) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
  };
  for (const std::string& file : saved_files()) std::filesystem::remove(file);
  const char* const read_only = "mvsave00.mvg";
  const std::string read_only_label = "mvsave00.mvg: 1942Scen, Spr42 - Kept";
  std::vector<save_script> saves;
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), listed({NEW_ENTRY, read_only_label}, read_only_label),
                               described("Kept", "\x1bLost"), told("Could not open file 'mvsave00.mvg' to save game"),
                               told("Game not saved")}));
  saves.push_back(save_script({ask(SAVE_QUESTION, "y"), listed({NEW_ENTRY, read_only_label}, NEW_ENTRY),
                               described("", "Next"), told("Game saved to file 'mvsave01.mvg'")}));
  std::vector<std::uint8_t> kept;
  std::size_t save_index = 0;
  bool saving = false;
  stall_watch watch(STALLED, 5 * 60 * 1000);
  auto in_game = [&] {
    watch.step_changed();
    if (input_pending()) return;
    if (saving) {
      if (saves[save_index].play() && saves[save_index].done()) {
        saving = false;
        if (++save_index == saves.size()) dos_exit(TEST_STOP);
      }
    } else if (save_question_up() && box_line_shows(0, SAVE_QUESTION)) {
      if (save_index == 0) {
        kept = saved_game_bytes("Kept");
        std::ofstream(read_only, std::ios::binary)
            .write(reinterpret_cast<const char*>(kept.data()), static_cast<std::streamsize>(kept.size()));
        std::filesystem::permissions(read_only, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
      }
      saving = true;
      saves[save_index].play();
    } else {
      answer_or_press_done();
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << watch.where();
  EXPECT_EQ(file_bytes(read_only), kept) << "the read-only file is left as it was";
  EXPECT_EQ(description_in("mvsave01.mvg"), "Next");
  EXPECT_EQ(saved_files(), (std::vector<std::string>{"mvsave00.mvg", "mvsave01.mvg"})) << "nothing else written beside them";
  for (const std::string& file : saved_files()) std::filesystem::remove(file);
}

}  // namespace
