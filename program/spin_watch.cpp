#include "program/spin_watch.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <time.h>

namespace {

std::atomic<std::uint64_t> pumps{0};
// The report runs where the game's state belongs: on the game thread,
// which the watcher only interrupts.
constexpr int SPIN_SIGNAL = SIGUSR1;
void (*spin_report)() = nullptr;

void on_spin_signal(int) { spin_report(); }

double cpu_ms(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Processor time rather than the wall clock, so that a machine busy with
// other work does not make a slow turn look like a loop.
void watch(pthread_t game_thread, clockid_t game_clock, double limit_ms) {
  // The signal may come from outside the program too (a person or a test
  // sending it to the process): the watcher never takes it, so the game
  // thread does.
  sigset_t spin;
  sigemptyset(&spin);
  sigaddset(&spin, SPIN_SIGNAL);
  pthread_sigmask(SIG_BLOCK, &spin, nullptr);
  std::uint64_t seen = pumps.load(std::memory_order_relaxed);
  double since = cpu_ms(game_clock);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::uint64_t now = pumps.load(std::memory_order_relaxed);
    const double cpu = cpu_ms(game_clock);
    if (now != seen) {
      seen = now;
      since = cpu;
    } else if (cpu - since > limit_ms) {
      pthread_kill(game_thread, SPIN_SIGNAL);
      return;
    }
  }
}

}  // namespace

void start_spin_watch(double limit_ms, void (*on_spin)()) {
  clockid_t game_clock;
  if (pthread_getcpuclockid(pthread_self(), &game_clock) != 0) return;
  spin_report = on_spin;
  struct sigaction action = {};
  action.sa_handler = on_spin_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SPIN_SIGNAL, &action, nullptr);
  std::thread(watch, pthread_self(), game_clock, limit_ms).detach();
}

void note_pump() { pumps.fetch_add(1, std::memory_order_relaxed); }
