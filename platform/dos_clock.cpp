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

// Waits until the platform clock reaches `end_us`, keeping the window live;
// with `until_input`, only until a key or a mouse press waits.
void wait_until(std::uint64_t end_us, bool until_input = false) {
  host_pump();
  if (host_is_headless()) {
    std::uint64_t now = host_clock_us();
    if (end_us > now) host_advance_clock((end_us - now + 999) / 1000);
    host_pump();
    return;
  }
  // Sleeps until the end, the next timer callback or an input, whichever
  // comes first: an idle game wakes only when something is due. The idle
  // pass of an input loop also ends once a timer callback ran: the pass
  // draws what the clock's tick moves (the side's banner), so that the game
  // wakes once a tick rather than for the tick and again for the pass.
  for (;;) {
    std::uint64_t now = host_clock_us();
    if (now >= end_us || (until_input && input_waiting())) break;
    const std::uint64_t due = next_timer_due_us();
    std::uint64_t wake = std::min(end_us, due);
    if (wake > now) host_sleep_ms(static_cast<int>((wake - now + 999) / 1000));
    host_pump();
    if (until_input && next_timer_due_us() != due) break;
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
  wait_until(host_clock_us() + static_cast<std::uint64_t>(ms) * 1000, true);
}

void gfx_wait_ticks(int n) {
  if (n <= 0) {
    host_pump();
    return;
  }
  wait_until(host_clock_us() + static_cast<std::uint64_t>(n) * 10000000 / 182);
}
