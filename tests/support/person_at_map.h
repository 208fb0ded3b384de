// A person at the machine playing a step of the game on its screen: his
// clicks and keys given one at a time, each once the game has answered the
// last, and the dialogs on the way answered and read.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "tests/support/dialog_answers.h"

class person_at_map {
 public:
  person_at_map();

  // Answers and reads the dialogs on the way (no full-screen notices: the
  // map is his).
  dialog_answers answers;
  // His next move: what he sees checked first, then one click or key.
  void then(std::function<void()> move);
  // Plays the moves through the event loop, each once the game waits for
  // him in it with no dialog up and his last input taken, and lets the game
  // answer the last; false when it stopped waiting for him before that.
  // What the checks on the way report is printed with the game's output.
  bool play();
  // How many moves he made.
  std::size_t made() const { return made_; }

 private:
  std::vector<std::function<void()>> moves_;
  std::size_t made_ = 0;
  bool finished_ = false;
};
