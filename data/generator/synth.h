// A small sound synthesiser for the game's samples: tones, noise, filters
// and envelopes mixed into a buffer of floating-point samples at the
// samples' rate, then written as 8-bit unsigned mono.
#pragma once

#include <cstdint>
#include <vector>

constexpr int SAMPLE_RATE = 11025;

enum class wave { sine, triangle, square, saw };

// A buffer of samples in -1..1 (before the final level is set).
struct sound {
  std::vector<float> s;

  explicit sound(double seconds = 0) : s(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f) {}
  double seconds() const { return static_cast<double>(s.size()) / SAMPLE_RATE; }
  // Adds `other` scaled by `gain` starting at `at` seconds, growing as needed.
  void mix(const sound& other, double at, double gain = 1.0);
};

// Repeatable pseudo-random numbers, so every build writes the same samples.
struct noise_source {
  std::uint32_t state;
  explicit noise_source(std::uint32_t seed) : state(seed ? seed : 1) {}
  float next();  // -1..1
};

// A tone gliding from `from` to `to` Hz, with harmonics rolled off for the
// brighter waves so nothing aliases into a whistle.
sound tone(wave shape, double from, double to, double seconds);
// A tone with several partials: frequency ratios and their levels.
sound partials(double base, const std::vector<double>& ratios, const std::vector<double>& levels,
               const std::vector<double>& decays, double seconds);
sound white_noise(double seconds, std::uint32_t seed);

// Envelopes: linear attack, then hold, then an exponential fall with the
// given time constant; and a plain fade at both ends.
void envelope(sound& x, double attack, double hold, double decay);
void fade(sound& x, double in, double out);
// Multiplies by a slow tremolo or pulse train: 1 - depth * (1 - wave).
void tremolo(sound& x, double rate, double depth);

// Filters (frequencies in Hz): one-pole low pass; resonant band pass whose
// centre glides from `from` to `to` over the sound.
void low_pass(sound& x, double cutoff);
void band_pass(sound& x, double from, double to, double q);

// Scales to a peak of `level` (so parts can be mixed at known levels).
void normalise(sound& x, double level);

// Scales to a peak of `level`, and writes 8-bit unsigned samples (128 = silence).
std::vector<std::uint8_t> to_unsigned_8bit(sound x, double level);
