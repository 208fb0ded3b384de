// The BIOS tick count, millisecond delays and the kit's 18.2 Hz ticks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/mouse_keys.h"

namespace {
// Under the headless host the count starts here unless MORVANE_SEED says otherwise.
constexpr std::uint32_t headless_start_ticks = 0x00123456;
constexpr std::uint64_t ticks_per_day = 1573040;  // 18.2065 a second

std::uint32_t start_ticks() {
  if (host_is_headless()) {
    const char* seed = std::getenv("MORVANE_SEED");
    if (seed && *seed) return static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 0));
    return headless_start_ticks;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::uint64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<std::uint32_t>(seconds * ticks_per_day / 86400);
}

bool input_waiting() { return key_waiting() || mouse.presses[1] > 0 || mouse.presses[2] > 0; }

// What ends a wait besides its end: nothing; a key, a mouse press or a timer
// callback that ran; or (a rest) a key, a press or a move of the mouse, with
// the timer callbacks slept through.
enum class wait_end { at_end, input_or_timer, input_or_move };

// Waits until the platform clock reaches `end_us`, keeping the window live.
void wait_until(std::uint64_t end_us, wait_end ends = wait_end::at_end) {
  const int mouse_x = mouse.x, mouse_y = mouse.y;  // where the waiting game last saw it
  host_pump();
  if (host_is_headless()) {
    std::uint64_t now = host_clock_us();
    if (end_us > now) host_advance_clock((end_us - now + 999) / 1000);
    host_pump();
    return;
  }
  // Sleeps until the end, an input or (unless it rests) the next timer
  // callback, whichever comes first: an idle game wakes only when something
  // is due. The idle pass of an input loop also ends once a timer callback
  // ran: the pass draws what the clock's tick moves (the side's banner), so
  // that the game wakes once a tick rather than for the tick and again for
  // the pass.
  const auto ended = [&] {
    if (ends == wait_end::at_end) return false;
    return input_waiting() || (ends == wait_end::input_or_move && (mouse.x != mouse_x || mouse.y != mouse_y));
  };
  for (;;) {
    std::uint64_t now = host_clock_us();
    if (now >= end_us || ended()) break;
    const std::uint64_t due = next_timer_due_us();
    std::uint64_t wake = ends == wait_end::input_or_move ? end_us : std::min(end_us, due);
    if (wake > now) host_sleep_ms(static_cast<int>((wake - now + 999) / 1000));
    host_pump();
    if (ends == wait_end::input_or_timer && next_timer_due_us() != due) break;
  }
}
}  // namespace

namespace {
bool have_base = false;
std::uint32_t base_ticks = 0;
}  // namespace

std::uint32_t dos_bios_ticks() {
  // The count taken at the first call stands for the time the host started.
  if (!have_base) {
    base_ticks = start_ticks();
    have_base = true;
  }
  return base_ticks + static_cast<std::uint32_t>(host_clock_us() * 182 / 10000000);
}

void reset_bios_ticks() { have_base = false; }

void delay_ms(int ms) {
  if (ms <= 0) {
    host_pump();
    return;
  }
  wait_until(host_clock_us() + static_cast<std::uint64_t>(ms) * 1000);
}

void wait_for_input_ms(int ms) {
  if (ms <= 0) {
    host_pump();
    return;
  }
  wait_until(host_clock_us() + static_cast<std::uint64_t>(ms) * 1000, wait_end::input_or_timer);
}

void rest_for_input(int step_ms, int longest_ms) {
  if (host_is_headless()) {
    wait_for_input_ms(step_ms);
    return;
  }
  wait_until(host_clock_us() + static_cast<std::uint64_t>(std::max(longest_ms, 1)) * 1000, wait_end::input_or_move);
}

int ms_until_timer_calls(int calls) {
  const std::uint64_t due = timer_call_due_us(calls);
  if (due == UINT64_MAX) return -1;
  const std::uint64_t now = host_clock_us();
  return due <= now ? 0 : static_cast<int>((due - now + 999) / 1000);
}

void wait_for_timer_call() {
  const std::uint64_t due = next_timer_due_us();
  if (due == UINT64_MAX) {
    delay_ms(1);
    return;
  }
  wait_until(due);
}

void gfx_wait_ticks(int n) {
  if (n <= 0) {
    host_pump();
    return;
  }
  wait_until(host_clock_us() + static_cast<std::uint64_t>(n) * 10000000 / 182);
}
