// Ends a whole-game run that stays in one step of the game (mode, sub-mode
// and side) for too long a while of the headless host's virtual clock, so
// that a game that never ends fails fast and says where it stood.
#pragma once

#include <cstdint>
#include <string>

class stall_watch {
 public:
  explicit stall_watch(int exit_status, std::uint64_t limit_ms = 20 * 60 * 1000)
      : exit_status_(exit_status), limit_ms_(limit_ms) {}
  // Called on each pump: true when the step changed since the last call;
  // exits the program with the status once the step stood still too long.
  bool step_changed();
  // Where the game stood when it was stopped ("" while it has not been).
  const std::string& where() const { return where_; }

 private:
  int exit_status_;
  std::uint64_t limit_ms_;
  int last_step_ = -1;
  std::uint64_t changed_at_ = 0;
  std::string where_;
};
