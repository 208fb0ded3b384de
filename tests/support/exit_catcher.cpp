/*
 * Makes dos_exit throw an exit_request for the length of one call, catches it, returns its status,
 * and then reinstalls the hook that was there before.
 */
#include "tests/support/exit_catcher.h"

#include "platform/dos.h"

namespace {
struct exit_request {
  int status;
};
[[noreturn]] void throw_exit(int status) { throw exit_request{status}; }
}  // namespace

std::optional<int> run_catching_exit(const std::function<void()>& body) {
  dos_exit_hook previous = dos_set_exit_hook(throw_exit);
  std::optional<int> status;
  try {
    body();
  } catch (const exit_request& e) {
    status = e.status;
  }
  dos_set_exit_hook(previous);
  return status;
}
