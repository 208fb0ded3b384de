// The runner's watch on a game thread that loops without coming back to
// the event loop.
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>

#include "program/spin_watch.h"

namespace {

std::atomic<bool> spin_seen{false};
pthread_t reported_on;
void on_spin() {
  reported_on = pthread_self();
  spin_seen = true;
}

// Busy for up to `ms` of wall time, pumping now and then when asked; true
// when the watch reported a spin meanwhile.
bool busy_for(int ms, bool pumping) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  volatile unsigned sink = 0;
  while (std::chrono::steady_clock::now() < end && !spin_seen) {
    for (int i = 0; i < 100000; ++i) sink = sink + static_cast<unsigned>(i);
    if (pumping) note_pump();
  }
  return spin_seen;
}

// A thread that pumps is never reported however long it runs; one that
// stops pumping is reported once it has run the limit of processor time,
// and the report runs on that thread, where the game's state may be read.
TEST(SpinWatch, ReportsAThreadThatRunsWithoutPumping) {
  start_spin_watch(300, on_spin);
  EXPECT_FALSE(busy_for(1500, true));
  ASSERT_TRUE(busy_for(20000, false));
  EXPECT_TRUE(pthread_equal(reported_on, pthread_self()));
}

}  // namespace
