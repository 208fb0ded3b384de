// Timing a piece of drawing beside a memcpy of one 640x480 page, in the
// same run, so that the figures read as ratios whatever the machine.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// Seconds that `times` runs of the body take.
inline double seconds_of(const std::function<void()>& body, int times) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds that `times` copies of one page take.
inline double page_memcpy_seconds(int times) {
  static std::vector<std::uint8_t> page(640 * 480, 7), copy(640 * 480);
  return seconds_of([&] {
    std::memcpy(copy.data(), page.data(), page.size());
    benchmark::ClobberMemory();
  }, times);
}
