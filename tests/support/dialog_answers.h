// Answers every dialog and notice the game puts up while a test runs game
// code directly: message boxes with Ok, questions from a list of answers,
// the number chooser with a list of values, radio grids with a column, and
// the full-screen notices with a key. Each one answered is kept as its kind and the checksum of the
// screen it showed, so that a test can tell which texts appeared (compare
// with screen_of_message_box on the same background).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

enum class shown_kind { message, question, number, notice, grid };

struct shown_dialog {
  shown_kind kind;
  std::uint32_t screen;
};

class dialog_answers {
 public:
  dialog_answers();
  ~dialog_answers();
  dialog_answers(const dialog_answers&) = delete;
  dialog_answers& operator=(const dialog_answers&) = delete;

  // Answers given in order; a question with none left is answered No, a
  // number chooser 0.
  std::deque<bool> yes_no;
  std::deque<int> numbers;
  // Columns (1-based) chosen in the first row of a radio grid; with none
  // left the grid closes with its preset choice.
  std::deque<int> grid_columns;
  std::vector<shown_dialog> shown;
  // Called when the game waits with no dialog up; when it returns true it
  // has given the input (a queued hex click, say) and no notice is taken.
  std::function<bool()> waiting;
  // The first lines a test expects of the message boxes and questions: each
  // one answered adds to `lines_read` the one of these its first line shows
  // ("" for none), so the texts can be told apart on any background.
  std::vector<std::string> known_lines;
  std::vector<std::string> lines_read;

  int count(shown_kind kind) const;
  // The screens of the message boxes, in order.
  std::vector<std::uint32_t> message_screens() const;
  // What the answerer does on one pump of the host. A caller whose loop sets
  // a pump hook of its own (run_game_until's condition) calls it from there.
  void pump();

 private:
  // The hook of an outer answerer, given back when this one ends.
  std::function<void()> outer_hook_;
  std::uint32_t last_screen_ = 0;
  int stable_pumps_ = 0;
  std::uint64_t quiet_until_ = 0;
  void read_first_line();
  void answer(std::uint32_t screen);
};

// The screen a message box with the text shows on the current background.
std::uint32_t screen_of_message_box(const char* text);
