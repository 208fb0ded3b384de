// Every dialog driven as the players drive it: the computer opponent by
// queued keys and clicks replayed through the event loop, a person by the
// mouse and keyboard of the host.
#include "ui/toolkit/dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Window corners as these tests compare them; the defaulted equality compares all four edges, so
// one EXPECT_EQ checks a whole placement.
struct rect {
  int x0, y0, x1, y1;
  bool operator==(const rect&) const = default;
};

// The window 1 of the dialog as it was while the dialog was up.
rect seen_dialog{};

// The record is cleared first, so a dialog that never opens leaves seen_dialog equal to rect{}.
// The hook then copies window 1's corners on every host pump while that window exists. Once the
// dialog closes and window 1 is gone, the last copy stays, which is the placement the dialog had
// when it was taken down.
void watch_dialog_window() {
  seen_dialog = {};
  host_set_pump_hook([] {
    if (window_rec* w = find_window(1)) seen_dialog = {w->x0, w->y0, w->x1, w->y1};
  });
}

// Replays the queued events as the computer opponent does.
template <typename F>
auto replayed(F dialog) {
  // The flag is set back to 0, not to its earlier value, so these helpers are called with
  // replaying off. The dialog's result is passed through unchanged.
  replaying_input = 1;
  auto result = dialog();
  replaying_input = 0;
  return result;
}

// Recomputes the width the tests expect of a message box: the widest line in message_font plus 40.
// Lines of 150 and 210 pixels give 250, and a count of 0 gives 40.
int message_box_width(const char* const* lines, int count) {
  int widest = 0;
  for (int i = 0; i < count; i++) widest = std::max(widest, text_width_in(message_font, lines[i]));
  return widest + 40;
}

// Queues a press of mouse button 1 at screen (x, y) for the replay to deliver; the number chooser
// test below uses button 1 for its left clicks.
void click(int x, int y) { queue_mouse_click(1, 1, x, y); }

class dialogs : public ui_test {};

}  // namespace

// The box is centred on x = 320, with its left edge at 320 - width / 2 and its right edge width
// further on. Integer division puts an odd pixel on the right, so a width of 241 spans 200 to 441.
// The tops and bottoms are given per row.
TEST_F(dialogs, MessageBoxGeometryAndPlacement) {
  const char* one[] = {"The Allies move first."};
  const char* two[] = {"Germany declares war", "on Poland."};
  struct row {
    const char* const* lines;
    int count;
    int top, bottom;
  } rows[] = {
      {one, 1, 286, 351},  // a box this small is moved down, off the middle of the map
      {two, 2, 195, 285},
  };
  for (const row& r : rows) {
    // The watch is restarted for each row, so the previous row's box is not left on record.
    watch_dialog_window();
    // The 'o' is queued before the box opens, and the replay hands it to the box as a press of Ok.
    queue_key('o', 0);
    replayed([&] {
      show_message_box_lines(r.lines, r.count, 7, 0);
      return 0;
    });
    int width = message_box_width(r.lines, r.count);
    EXPECT_EQ(seen_dialog, (rect{320 - width / 2, r.top, 320 - width / 2 + width, r.bottom})) << r.count;
    // After the call, window 1 is gone and dialog_mode is back at 0, so the box has taken itself
    // down.
    EXPECT_EQ(find_window(1), nullptr);
    EXPECT_EQ(dialog_mode, 0);
  }
}

// Each row closes the same one-line box in a different way. The clicks aim at Ok, which sits on
// the box's middle column, 51 below the top of 286 that a one-line box is moved to. One click
// lands 20 left of and 6 above that point, to show the button still takes it.
TEST_F(dialogs, MessageBoxClosesByKeyOrByItsButton) {
  const char* text = "Sound Off";
  int width = message_box_width(&text, 1);
  int left = 320 - width / 2;
  struct row {
    const char* how;
    int ascii;
    int click_x, click_y;
  } rows[] = {
      {"o", 'o', 0, 0},
      {"O", 'O', 0, 0},
      {"Enter", KEY_ENTER, 0, 0},
      {"click on Ok", 0, left + width / 2, 286 + 51},
      {"click on Ok's corner", 0, left + width / 2 - 20, 286 + 45},
  };
  for (const row& r : rows) {
    // The checksum taken before the box opens must come back after it closes, which shows the box
    // restored what it covered.
    std::uint32_t before = page_checksum();
    if (r.ascii) queue_key(r.ascii, 0);
    if (!r.ascii) click(r.click_x, r.click_y);
    replayed([&] {
      show_message_box(text);
      return 0;
    });
    // An empty queue shows the box took the one queued event as its answer.
    EXPECT_EQ(input_queue, nullptr) << r.how << ": the answer was taken";
    EXPECT_EQ(page_checksum(), before) << r.how << ": the screen under the box is back";
    EXPECT_EQ(window_list, nullptr) << r.how;
  }
}

// The box ignores 'y', 'n' and 'd', which answer other dialogs, and closes only because the replay
// has emptied the queue.
TEST_F(dialogs, KeysMeantForOtherDialogsDoNotCloseAMessageBox) {
  const char* text = "Italy surrenders.";
  queue_key('y', 0);
  queue_key('n', 0);
  queue_key('d', 0);
  watch_dialog_window();
  replayed([&] {
    show_message_box(text);
    return 0;
  });
  // A non-zero rect shows window 1 existed on at least one pump.
  EXPECT_NE(seen_dialog, rect{}) << "the box was up";
  EXPECT_EQ(input_queue, nullptr) << "the loop ran the queue dry and closed the box";
}

TEST_F(dialogs, YesNoAnswersTable) {
  const char* lines[] = {"If you exit now, the game will not be saved.", "Do you wish to exit?"};
  int width = message_box_width(lines, 2);
  // For two lines the box is 90 high, and its top is 240 - 45 + 78 = 273, below the middle. The
  // buttons sit 2 * 25 + 26 = 76 lower, at y = 349, with Yes 40 left and No 40 right of the box's
  // centre.
  int left = 320 - width / 2, top = 240 - 90 / 2 + 78;
  int button_y = top + 2 * 25 + 26;
  struct row {
    const char* how;
    int ascii;
    int x, y;
    int expected;
  } rows[] = {
      {"y", 'y', 0, 0, 1},        {"Y", 'Y', 0, 0, 1},
      {"n", 'n', 0, 0, 0},        {"N", 'N', 0, 0, 0},
      {"o", 'o', 0, 0, 1},        {"Enter", KEY_ENTER, 0, 0, 1},
      {"click Yes", 0, left + width / 2 - 40, button_y, 1},
      {"click No", 0, left + width / 2 + 40, button_y, 0},
  };
  for (const row& r : rows) {
    // The stored choice starts as the opposite of the row's answer, so a row passes only if its
    // key or click sets the answer itself.
    dialog_choice = 1 - r.expected;
    if (r.ascii) queue_key(r.ascii, 0);
    if (!r.ascii) click(r.x, r.y);
    watch_dialog_window();
    int answer = replayed([&] { return ask_yes_no(lines, 2); });
    EXPECT_EQ(answer, r.expected) << r.how;
    EXPECT_EQ(seen_dialog, (rect{left, top, left + width, top + 90})) << r.how << ": a question is always moved down";
    EXPECT_EQ(dialog_mode, 0);
  }
}

TEST_F(dialogs, QuestionAnsweredByThePersonAtTheMachine) {
  const char* lines[] = {"Do you wish to save the game?"};
  int width = message_box_width(lines, 1);
  int left = 320 - width / 2;
  // The host queues stand for the person's own mouse and keyboard, and replaying_input stays 0, so
  // each ask_yes_no waits for host input. This press lands 30 right of centre, on No.
  host_queue_mouse_press(1, left + width / 2 + 30, 286 + 50);
  EXPECT_EQ(ask_yes_no(lines, 1), 0);
  host_queue_key('y', 0);
  EXPECT_EQ(ask_yes_no(lines, 1), 1);
  // O is Ok: a question has none, and waits for its answer.
  host_queue_key('o', 0);
  host_queue_key('n', 0);
  EXPECT_EQ(ask_yes_no(lines, 1), 0);
}

TEST_F(dialogs, OneRowGridOkayIsWhereTheComputerClicks) {
  const char* columns[] = {"West", "East", "Med", "Air", "Sea"};
  const char* rows[] = {"Front", "Germany"};
  // Byte 5 is binary 101, so columns 0 and 2 open checked, and their buttons have ids 1 and 3.
  std::uint8_t bytes[1] = {5};
  std::vector<int> checked;
  // The hook returns false until the grid is up, then records the checked ids on one pump and
  // returns true.
  on_next_pumps([&] {
    if (dialog_mode != DIALOG_CHECK_GRID) return false;
    for (int id = 1; id <= 5; id++)
      if (button_rec* b = find_button(1, static_cast<unsigned>(id)); b && b->checked) checked.push_back(id);
    return true;
  });
  // A click at (325, 270) lands on Okay of this one-row grid; no box is flipped, so the byte is
  // still 5 afterwards.
  click(325, 270);
  replayed([&] {
    check_grid_dialog(5, 1, bytes, columns, rows, "Choose");
    return 0;
  });
  EXPECT_EQ(checked, (std::vector<int>{1, 3})) << "byte 5 opens with columns 0 and 2 checked";
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(input_queue, nullptr);
}

TEST_F(dialogs, CheckGridClicksFlipBitsAndOkayCloses) {
  const char* columns[] = {"A", "B", "C"};
  const char* rows[] = {"Nation", "France", "Britain", "USSR"};
  std::uint8_t bytes[3] = {0, 7, 2};
  // The geometry mirrors the grid's. A column is cw wide, at least 20, with 6 between columns. The
  // box is rw + cw + 3 * (cw + 6) + 21 wide unless the title needs more, and each row adds 21 to a
  // base height of 61.
  int cw = std::max(20, std::max({text_width_in(message_font, "A"), text_width_in(message_font, "B"),
                                  text_width_in(message_font, "C")}));
  int rw = std::max({text_width_in(message_font, "Nation"), text_width_in(message_font, "France"),
                     text_width_in(message_font, "Britain"), text_width_in(message_font, "USSR")});
  int width = std::max(rw + cw + 3 * (cw + 6) + 21, text_width_in(message_font, "Choose") + 2);
  int height = 3 * 21 + 61;
  int left = 320 - width / 2, top = 240 - height / 2;
  // box(r, c) is the centre of the check box in data row r, column c.
  auto box = [&](int r, int c) { return std::pair{left + c * (cw + 6) + cw / 2 - 2 + 10, top + r * 21 + 35 + 10}; };
  // Each click flips one bit. Row 0, column 1 turns 0 into 2; row 1, column 0 turns 7 into 6; row
  // 2, column 2 turns 2 into 6.
  auto [x1, y1] = box(0, 1);
  auto [x2, y2] = box(1, 0);
  auto [x3, y3] = box(2, 2);
  click(x1, y1);
  click(x2, y2);
  click(x3, y3);
  // The 'o' then presses Okay, which keeps the flipped bits.
  queue_key('o', 0);
  replayed([&] {
    check_grid_dialog(3, 3, bytes, columns, rows, "Choose");
    return 0;
  });
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 6);
  EXPECT_EQ(bytes[2], 6);
  EXPECT_EQ(input_queue, nullptr) << "'o' pressed Okay of a grid of three rows";
  EXPECT_EQ(window_list, nullptr);
}

TEST_F(dialogs, RadioGridKeepsOneChoiceARow) {
  const char* columns[] = {"Off", "Pass", "Att"};
  const char* rows[] = {"Front", "West", "East"};
  // A byte holds the chosen column counted from 1, so 2 is Pass and 1 is Off. The buttons are
  // numbered 1 to 6 row by row, three to a row, which makes the opening state {0, 1, 0, 1, 0, 0}.
  std::uint8_t bytes[2] = {2, 1};
  int cw = 20;
  for (const char* c : columns) cw = std::max(cw, text_width_in(message_font, c));
  int rw = 0;
  for (const char* r : rows) rw = std::max(rw, text_width_in(message_font, r));
  int width = rw + cw + 3 * (cw + 6) + 21, height = 2 * 21 + 61;
  int left = 320 - width / 2, top = 240 - height / 2;
  auto box = [&](int r, int c) { return std::pair{left + c * (cw + 6) + cw / 2 + 8, top + r * 21 + 45}; };
  std::vector<std::vector<int>> states;
  // The hook records the six checked flags only when all six buttons are found and the flags
  // differ from the last record, so states holds each distinct look of the grid in order.
  host_set_pump_hook([&] {
    std::vector<int> now;
    for (int id = 1; id <= 6; id++)
      if (button_rec* b = find_button(1, static_cast<unsigned>(id))) now.push_back(b->checked);
    if (now.size() == 6 && (states.empty() || states.back() != now)) states.push_back(now);
  });
  auto [ax, ay] = box(0, 2);  // row 0 moves from Pass to Att
  auto [bx, by] = box(1, 0);  // row 1 presses its chosen box again
  click(ax, ay);
  click(bx, by);
  queue_key('o', 0);
  replayed([&] {
    radio_grid_dialog(3, 2, bytes, columns, rows, "Front options");
    return 0;
  });
  // Row 0 now holds 3 (Att). Clicking row 1's chosen box again leaves it at 1 rather than clearing
  // it.
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 1);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), (std::vector<int>{0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(states.back(), (std::vector<int>{0, 0, 1, 1, 0, 0}));
}

namespace {

// Records each page the list chooser shows. On every pump while window 1 is up in DIALOG_LIST
// mode, it reads each button's picture as a C string and keeps the labels when they differ from
// the last page recorded, so going back to an earlier page adds that page again.
struct list_page_watch {
  std::vector<std::vector<std::string>> pages;
  void start() {
    pages.clear();
    host_set_pump_hook([this] {
      window_rec* w = find_window(1);
      if (!w || dialog_mode != DIALOG_LIST) return;
      std::vector<std::string> labels;
      for (button_rec* b = w->buttons; b; b = b->next) labels.emplace_back(reinterpret_cast<char*>(b->picture));
      if (pages.empty() || pages.back() != labels) pages.push_back(labels);
    });
  }
};

// Labels from "Entry first" to "Entry last", both ends included; the result is empty when first is
// greater than last.
std::vector<std::string> numbered(int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; i++) out.push_back("Entry " + std::to_string(i));
  return out;
}

// The labels a page is expected to show, in button order: the optional previous button, the
// entries, the optional next button, and Done always last.
std::vector<std::string> page(bool prev, int first, int last, bool more) {
  std::vector<std::string> out;
  if (prev) out.push_back("<PREVIOUS CHOICES>");
  for (const std::string& s : numbered(first, last)) out.push_back(s);
  if (more) out.push_back("<NEXT CHOICES>");
  out.push_back("Done");
  return out;
}

}  // namespace

TEST_F(dialogs, ListChooserPagesAndChoices) {
  std::vector<std::string> names = numbered(1, 30);
  std::vector<const char*> entries;
  for (const std::string& n : names) entries.push_back(n.c_str());
  int width = 0;
  for (const char* e : entries) width = std::max(width, text_width_in(small_font, e));
  // The list box is as wide as the widest entry in small_font or the title in message_font,
  // whichever is wider, plus 36.
  width = std::max(width, text_width_in(message_font, "Pick")) + 36;
  int left = 320 - width / 2;
  // The place of button i (from 0) on a page of n buttons besides Done.
  auto button = [&](int n, int i) {
    // A page of n buttons besides Done is n * 20 + 80 high and centred on y = 240. With n = 13 the
    // top is 70, and button 12 lies at 70 + 30 + 240 + 5 = 345.
    int height = n * 20 + 80;
    return std::pair{left + 20, 240 - height / 2 + 30 + 20 * i + 5};
  };
  // Done is counted as button n + 1, which leaves one empty slot after the last button.
  auto done = [&](int n) { return button(n, n + 1); };

  // Each row queues all its clicks before the chooser opens. With 15 entries, the first page holds
  // entries 1 to 12 and next (13 buttons, next at index 12), and the second page holds previous
  // and entries 13 to 15. With 30 entries the pages are 1 to 12, 13 to 23 and 24 to 30; the last
  // row goes forward twice, back twice, then takes index 5, entry 6.
  struct row {
    const char* what;
    int count;
    std::vector<std::pair<int, int>> clicks;  // (n, i) of each page's button
    int expected;
    std::vector<std::vector<std::string>> pages;
  } rows[] = {
      {"14 entries fit one page", 14, {{14, 13}}, 14, {page(false, 1, 14, false)}},
      {"done on one page", 14, {{-14, 0}}, 0, {page(false, 1, 14, false)}},
      {"15 entries: 12, then previous and 3",
       15,
       {{13, 12}, {4, 1}},
       13,
       {page(false, 1, 12, true), page(true, 13, 15, false)}},
      {"a page that would leave one entry takes it in",
       24,
       {{13, 12}, {-13, 0}},
       0,
       {page(false, 1, 12, true), page(true, 13, 24, false)}},
      {"later pages hold 11, and back again",
       30,
       {{13, 12}, {13, 12}, {8, 0}, {13, 0}, {13, 5}},
       6,
       {page(false, 1, 12, true), page(true, 13, 23, true), page(true, 24, 30, false), page(true, 13, 23, true),
        page(false, 1, 12, true)}},
  };
  for (row& r : rows) {
    for (auto [n, i] : r.clicks) {
      // A negative n stands for Done on a page of -n buttons.
      auto [x, y] = n < 0 ? done(-n) : button(n, i);
      click(x, y);
    }
    list_page_watch watch;
    watch.start();
    // The chooser reads and writes first and last through pointers. Here both start at 1; in the
    // next test they open the chooser on its second page.
    std::int16_t first = 1, last = 1;
    int choice = replayed([&] { return choose_from_list("Pick", entries.data(), r.count, &first, &last); });
    EXPECT_EQ(choice, r.expected) << r.what;
    EXPECT_EQ(watch.pages, r.pages) << r.what;
    EXPECT_EQ(input_queue, nullptr) << r.what;
    // Leftover clicks from a failing row are dropped so they cannot answer the next row's chooser.
    clear_input_queue();
  }
}

TEST_F(dialogs, ListChooserDoneKeyAndTheFirstEntryOfTheSecondPage) {
  std::vector<std::string> names = numbered(1, 15);
  std::vector<const char*> entries;
  for (const std::string& n : names) entries.push_back(n.c_str());
  std::int16_t first = 13, last = 15;  // open on the second page
  queue_key('d', 0);
  EXPECT_EQ(replayed([&] { return choose_from_list("Pick", entries.data(), 15, &first, &last); }), 0);
  EXPECT_EQ(first, 13);
  EXPECT_EQ(last, 15);
  // The second page holds previous and entries 13 to 15, four buttons, so it is 160 high with its
  // top at 160. Index 1 therefore lies at y = 160 + 30 + 20 + 5 = 215.
  int width = 0;
  for (const char* e : entries) width = std::max(width, text_width_in(small_font, e));
  width = std::max(width, text_width_in(message_font, "Pick")) + 36;
  int height = 4 * 20 + 80;
  click(320 - width / 2 + 20, 240 - height / 2 + 30 + 20 + 5);
  EXPECT_EQ(replayed([&] { return choose_from_list("Pick", entries.data(), 15, &first, &last); }), 13)
      << "the entry's number in the whole list, not 1";
}

// The replay running dry answers what nobody was asked: No, Done, 0; never
// the answer the last question or list was given (a stale Yes opened what
// the computer had not meant to).
TEST_F(dialogs, ReplayRunningDryDeclinesTheQuestionAndClosesTheList) {
  const char* lines[] = {"Continue?"};
  for (int held : {0, 1}) {
    // The queue runs dry with either stored answer, 0 or 1, and the result must be No both times.
    dialog_choice = held;
    EXPECT_EQ(replayed([&] { return ask_yes_no(lines, 1); }), 0) << "the last answer was " << held;
  }
  const char* entries[] = {"One", "Two", "Three"};
  std::int16_t first = 1, last = 3;
  // The list opens with a stored choice of 2 and nothing queued, and still returns 0.
  dialog_choice = 2;
  EXPECT_EQ(replayed([&] { return choose_from_list("Pick", entries, 3, &first, &last); }), 0);
  std::vector<std::string> names = numbered(1, 15);
  std::vector<const char*> many;
  for (const std::string& n : names) many.push_back(n.c_str());
  first = last = 1;
  int width = 0;
  for (const char* e : many) width = std::max(width, text_width_in(small_font, e));
  width = std::max(width, text_width_in(message_font, "Pick")) + 36;
  // Only this click is queued, so the second page opens with nothing left to answer it.
  click(320 - width / 2 + 20, 240 - (13 * 20 + 80) / 2 + 30 + 20 * 12 + 5);  // the first page's next
  EXPECT_EQ(replayed([&] { return choose_from_list("Pick", many.data(), 15, &first, &last); }), 0)
      << "the second page left unanswered, not the entry the first page's button points at";
  // A number chooser left without input returns 0.
  EXPECT_EQ(replayed([] { return choose_number("Title", "Text", 9); }), 0);
}

TEST_F(dialogs, NumberChooserStepsAndLimits) {
  const char* title = "Germany Grants to Italy";
  const char* text = "Select number of BRPS (12 Maximum)";
  int width = std::max(text_width_in(message_font, title) + 20, 2 * text_width_in(small_font, text) + 30);
  int left = 320 - width / 2;
  // Plus and minus sit three quarters of the way across, at y = 222 and 245; Done sits in the
  // middle at y = 264.
  int plus_x = left + 3 * width / 4, plus_y = 197 + 25, minus_y = 197 + 48;
  auto press = [](int button, int x, int y) { queue_mouse_click(button, 1, x, y); };
  // Button 1 steps by one and button 2 by ten, and the value is kept between 0 and max. In the
  // third row, +10, -1 and -10 give 10, 9, then 0 rather than -1. With max 3, +10 gives 3, +1
  // stays at 3, and -1 gives 2.
  struct row {
    const char* what;
    int max;
    std::vector<std::tuple<int, int, int>> presses;
    int expected;
  } rows[] = {
      {"left clicks add one", 12, {{1, plus_x, plus_y}, {1, plus_x, plus_y}}, 2},
      {"a right click adds ten, capped", 12, {{2, plus_x, plus_y}, {2, plus_x, plus_y}}, 12},
      {"minus by one and ten, not below 0", 12, {{2, plus_x, plus_y}, {1, plus_x, minus_y}, {2, plus_x, minus_y}}, 0},
      {"max 0 takes nothing", 0, {{1, plus_x, plus_y}, {2, plus_x, plus_y}}, 0},
      {"plus at max does nothing", 3, {{2, plus_x, plus_y}, {1, plus_x, plus_y}, {1, plus_x, minus_y}}, 2},
  };
  for (const row& r : rows) {
    for (auto [b, x, y] : r.presses) press(b, x, y);
    // The 'd' closes every row's chooser with its current value.
    queue_key('d', 0);
    EXPECT_EQ(replayed([&] { return choose_number(title, text, r.max); }), r.expected) << r.what;
    EXPECT_EQ(input_queue, nullptr) << r.what << ": 'd' pressed Done";
  }
  // One left press makes the value 1, and a click at the box's centre, 67 below 197, presses Done.
  press(1, plus_x, plus_y);
  click(left + width / 2, 197 + 67);
  EXPECT_EQ(replayed([&] { return choose_number(title, text, 5); }), 1) << "a click on Done";
}

TEST_F(dialogs, TextEntryEditsFromTheKeyboard) {
  struct row {
    const char* typed;
    int size;
    const char* start;
    const char* expected;
  } rows[] = {
      {"abc\r", 20, "", "abc"},
      {"ab\bc\r", 20, "", "ac"},
      {"xyz\x1b" "de\r", 20, "old", "de"},
      {"\x1b\r", 20, "old", ""},
      {"abcdef\r", 4, "", "abc"},  // the buffer's size bounds the text
      {"\b\b\bq\r", 20, "ab", "q"},
  };
  // Each row types its keys into the host queue. \r ends the entry and \b deletes the last
  // character. Esc empties the whole text, including what the buffer held, and backspaces on an
  // empty text do nothing. A size of 4 keeps 3 characters and the terminator.
  for (const row& r : rows) {
    char buffer[20] = {};
    // The buffer is zero-filled and strncpy copies at most 19 characters, so the start text always
    // ends in a terminator.
    std::strncpy(buffer, r.start, sizeof buffer - 1);
    for (const char* p = r.typed; *p; p++) host_queue_key(static_cast<unsigned char>(*p), 0);
    std::uint32_t before = page_checksum();
    EXPECT_EQ(enter_text("Name of the saved game:", buffer, r.size), 1);
    EXPECT_STREQ(buffer, r.expected) << r.typed;
    // The unchanged checksum shows the entry box restored the screen under it.
    EXPECT_EQ(page_checksum(), before);
  }
}

TEST_F(dialogs, NationFallsNoticeWaitsForAKeyOrAClick) {
  std::uint32_t before = page_checksum();
  // A key typed before the notice is thrown away; the answer comes later.
  host_queue_key('x', 0);
  int pumps = 0;
  // The hook lets 20 pumps pass before queuing the key that closes the notice, so the 'x' typed
  // earlier cannot be what closes it.
  on_next_pumps([&] {
    if (++pumps < 20) return false;
    host_queue_key(' ', 0);
    return true;
  });
  show_nation_falls_screen("Poland", SIDE_ALLIES, 15, 0);
  EXPECT_EQ(page_checksum(), before);
  pumps = 0;
  on_next_pumps([&] {
    if (++pumps < 20) return false;
    host_queue_mouse_press(1, 100, 100);
    return true;
  });
  show_nation_falls_screen("Italy", SIDE_AXIS, 6, 1);
  EXPECT_EQ(page_checksum(), before);
  // Both are set to 1 first, so reading 0 shows the poll itself found no key left.
  unsigned char ascii = 1, extended = 1;
  gfx_poll_key(&ascii, &extended);
  EXPECT_EQ(ascii, 0) << "the key that closed the notice was taken";
}

TEST_F(dialogs, ADialogInsideADialogKeepsTheGamesWindows) {
  create_window(WIN_HEX_INFO, 0, 370, 120, 470, 7, nullptr, nullptr);
  create_window(WIN_PHASE_NAME, 500, 460, 639, 479, 7, nullptr, nullptr);
  const char* outer[] = {"Outer question?"};
  const char* inner = "Inner notice";
  bool inner_shown = false;
  window_rec* phase_seen = nullptr;
  // hex_seen starts as a non-null marker, so the null expected below can only come from the hook's
  // own lookup.
  window_rec* hex_seen = reinterpret_cast<window_rec*>(1);
  host_set_pump_hook([&] {
    if (dialog_mode == DIALOG_YES_NO && !inner_shown) {
      inner_shown = true;
      phase_seen = find_window(WIN_PHASE_NAME);
      hex_seen = find_window(WIN_HEX_INFO);
      // The inner box takes the queued 'o'. The 'y' is queued only after the inner box returns, so
      // it answers the outer question.
      queue_key('o', 0);
      show_message_box(inner);
      EXPECT_EQ(dialog_mode, DIALOG_YES_NO) << "the outer question is up again";
      queue_key('y', 0);
    }
  });
  replaying_input = 1;
  // A key of 0 queued before the question keeps the replay from running dry before the hook has
  // queued its answers.
  queue_key(0, 0);  // keeps the replay going until the hook has answered
  int answer = ask_yes_no(outer, 1);
  replaying_input = 0;
  EXPECT_TRUE(inner_shown);
  EXPECT_EQ(answer, 1);
  EXPECT_NE(phase_seen, nullptr) << "the phase name stays reachable behind a dialog";
  EXPECT_EQ(hex_seen, nullptr) << "other game windows do not";
  // After both dialogs, both windows are found again and no window list is left parked.
  EXPECT_NE(find_window(WIN_HEX_INFO), nullptr);
  EXPECT_NE(find_window(WIN_PHASE_NAME), nullptr);
  EXPECT_EQ(parked_window_lists(), 0);
}

TEST_F(dialogs, RadioRowWithoutAChoiceLeavesOtherRowsAlone) {
  const char* columns[] = {"One", "Two"};
  const char* rows[] = {"Row", "First", "Second"};
  std::uint8_t bytes[2] = {2, 0};  // the second row holds no choice yet
  int cw = 20;
  for (const char* c : columns) cw = std::max(cw, text_width_in(message_font, c));
  int rw = 0;
  for (const char* r : rows) rw = std::max(rw, text_width_in(message_font, r));
  int width = rw + cw + 2 * (cw + 6) + 21, height = 2 * 21 + 61;
  int left = 320 - width / 2, top = 240 - height / 2;
  int first_row_choice = -1;
  // Buttons are numbered two to a row, so button 2 is the first row's second column, the one byte
  // 2 chooses. The hook keeps its checked flag from the last pump.
  host_set_pump_hook([&] {
    if (button_rec* b = find_button(1, 2)) first_row_choice = b->checked;
  });
  // The click lands in column index 1 of data row index 1, the second row, turning its 0 into 2.
  click(left + 1 * (cw + 6) + cw / 2 + 8, top + 1 * 21 + 45);  // row 1, column 1
  queue_key('o', 0);
  replayed([&] {
    radio_grid_dialog(2, 2, bytes, columns, rows, "Pick");
    return 0;
  });
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(first_row_choice, 1) << "the first row's box stays chosen";
}

TEST_F(dialogs, DoneKeysOfTheChoosers) {
  // B and H act as D while a dialog is up; Y and N mean nothing to a chooser.
  for (int key : {'d', 'D', 'b', 'h'}) {
    // The chooser reads 'y' and 'n' and ignores them. The Done key closes it, and 'x' is left in
    // the queue, which the assertion checks before the queue is cleared for the next key.
    queue_key('y', 0);
    queue_key('n', 0);
    queue_key(key, 0);
    queue_key('x', 0);  // left over when the key closed the chooser
    replayed([] { return choose_number("Title", "Text", 5); });
    ASSERT_NE(input_queue, nullptr) << static_cast<char>(key);
    clear_input_queue();
  }
}
