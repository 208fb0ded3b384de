// Periodic callbacks of the sound kit's timer service, run from the host's
// pumps on the one platform clock.
#include <cstdint>

#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/sound_kit.h"

namespace {
// A slot whose callback is null is free; registration takes the lowest free slot.
struct timer_event {
  void (*callback)() = nullptr;
  std::uint64_t period_us = 0;
  std::uint64_t next_due_us = 0;
};
constexpr int max_events = 16;
timer_event events[max_events];
bool running_events = false;
// Under the SDL host a game that was busy for longer than this does not get
// every missed call at once.
constexpr std::uint64_t catch_up_limit_us = 1000000;
}  // namespace

int snd_timer_start(unsigned, int) { return 0; }
void snd_timer_stop() {}

int snd_event_register(int rate_hz, void (*callback)(), int* handle) {
  if (rate_hz <= 0 || !callback) return -1;
  for (int i = 0; i < max_events; ++i) {
    if (events[i].callback) continue;
    events[i].callback = callback;
    // Whole microseconds, truncated: 60 Hz gives 16666. The first call falls one period after
    // registration, and the slot index is the handle.
    events[i].period_us = 1000000 / static_cast<std::uint64_t>(rate_hz);
    events[i].next_due_us = host_clock_us() + events[i].period_us;
    if (handle) *handle = i;
    return 0;
  }
  return -1;
}

void snd_event_remove(int handle) {
  // Out-of-range handles are ignored; clearing the slot frees it.
  if (handle >= 0 && handle < max_events) events[handle] = timer_event{};
}

void run_due_timer_events() {
  // A callback that pumps would re-enter here; the flag makes such a nested call return at once.
  if (running_events) return;
  running_events = true;
  std::uint64_t now = host_clock_us();
  bool real_time = !host_is_headless();
  for (auto& e : events) {
    if (!e.callback) continue;
    // Only under SDL: more than a second behind, the event is moved to now so it runs once.
    // Headless, every missed call runs.
    if (real_time && now > e.next_due_us + catch_up_limit_us) e.next_due_us = now;
    // The callback is checked again because a call may remove its own event.
    while (e.callback && e.next_due_us <= now) {
      e.next_due_us += e.period_us;
      e.callback();
    }
  }
  running_events = false;
}

std::uint64_t next_timer_due_us() {
  // UINT64_MAX means no event is registered.
  std::uint64_t next = UINT64_MAX;
  for (const auto& e : events)
    if (e.callback && e.next_due_us < next) next = e.next_due_us;
  return next;
}

// Replays `calls` calls on a copy of the due times, earliest first (lowest slot on ties), and
// returns when the last would come. Example: one event due 1000 with period 500 and calls 3 gives
// 1000, 1500, 2000, so 2000. With calls 0 or below, the next due time.
std::uint64_t timer_call_due_us(int calls) {
  std::uint64_t due[max_events];
  for (int i = 0; i < max_events; ++i) due[i] = events[i].callback ? events[i].next_due_us : UINT64_MAX;
  std::uint64_t when = next_timer_due_us();
  for (int n = 0; n < calls && when != UINT64_MAX; ++n) {
    int first = 0;
    for (int i = 1; i < max_events; ++i)
      if (due[i] < due[first]) first = i;
    when = due[first];
    due[first] += events[first].period_us;
  }
  return when;
}

void reset_timer_events() {
  for (auto& e : events) e = timer_event{};
}
