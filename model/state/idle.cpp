#include "model/state/idle.h"

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"

namespace {

constexpr int BANNER_FRAMES = 6;
constexpr int BANNER_WIDTH = 35;
constexpr int BANNER_HEIGHT = 44;

// The banner moves on eleven of every eighteen ticks: all even residues and
// 13 and 17.
bool banner_rests_on(int tick) {
  switch (tick % 18) {
    case 1: case 3: case 5: case 7: case 9: case 11: case 15:
      return true;
    default:
      return false;
  }
}

}  // namespace

void timer_tick() { tick_count++; }

int ms_until_banner_moves() {
  if (banner_frame == BANNER_STOPPED) return -1;
  int ticks = 1;
  while (banner_rests_on(tick_count + ticks)) ticks++;
  return ms_until_timer_calls(ticks);
}

void idle_tick() {
  // Long planning and scanning loops call this: the window stays alive and
  // the timer runs while they work (at most one pump a millisecond). Without
  // a window there is nothing to keep alive.
  static std::uint64_t last_pump_ms = ~std::uint64_t{0};
  if (!host_is_headless()) {
    const std::uint64_t now = host_clock_ms();
    if (now != last_pump_ms) {
      last_pump_ms = now;
      host_pump();
    }
  }
  if (tick_count == last_idle_tick) return;
  if (banner_rests_on(tick_count)) return;
  if (tick_count > 1800) tick_count = 0;
  last_idle_tick = tick_count;
  if (banner_frame == BANNER_STOPPED) return;
  if (banner_frame >= BANNER_FRAMES) banner_frame = 0;
  const std::uint8_t* frame = banner_frames[banner_frame];
  if (frame && gfx_screen_seen()) {
    gfx_move_to(424, 462);
    gfx_put_block(frame, BANNER_WIDTH, BANNER_HEIGHT);
  }
  banner_frame = static_cast<std::uint8_t>((banner_frame + 1) % BANNER_FRAMES);
}
