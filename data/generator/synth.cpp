/*
 * Holds the sample buffer and the operations on it: tone, partials and white_noise make new
 * buffers, while envelope, fade, tremolo, the filters and normalise change one in place. mix adds
 * one buffer into another at an offset and grows it as needed. to_unsigned_8bit is the last step:
 * it fades the ends, sets the peak and quantises around 128.
 */
#include "generator/synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TWO_PI = 6.283185307179586;

// One period of a wave at phase p (0..1), built from the harmonics that stay
// below the Nyquist frequency.
double wave_value(wave shape, double p, double frequency) {
  if (shape == wave::sine) return std::sin(TWO_PI * p);
  // Harmonics are limited to those below half the sample rate and capped at 40: 196 Hz gets 28,
  // while 100 Hz would allow 55 and gets 40. Frequencies below 1 Hz count as 1.
  int harmonics = std::max(1, static_cast<int>(SAMPLE_RATE / 2.0 / std::max(frequency, 1.0)));
  harmonics = std::min(harmonics, 40);
  double v = 0;
  for (int n = 1; n <= harmonics; ++n) {
    switch (shape) {
      case wave::saw: v += std::sin(TWO_PI * n * p) / n; break;
      case wave::square: if (n % 2) v += std::sin(TWO_PI * n * p) / n; break;
      case wave::triangle:
        // Odd harmonics at 1/n² with alternating sign give the triangle; the square uses odd
        // harmonics at 1/n, and the saw uses every harmonic.
        if (n % 2) v += ((n / 2) % 2 ? -1.0 : 1.0) * std::sin(TWO_PI * n * p) / (n * n);
        break;
      case wave::sine: break;
    }
  }
  return shape == wave::triangle ? v * 0.81 : v * 0.6;
}

}  // namespace

void sound::mix(const sound& other, double at, double gain) {
  // A negative offset is treated as 0, and the start is truncated to a whole sample.
  std::size_t start = static_cast<std::size_t>(std::max(0.0, at) * SAMPLE_RATE);
  if (s.size() < start + other.s.size()) s.resize(start + other.s.size(), 0.0f);
  for (std::size_t i = 0; i < other.s.size(); ++i) s[start + i] += static_cast<float>(other.s[i] * gain);
}

float noise_source::next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the 32-bit state onto -1..1. A nonzero seed keeps the state nonzero, which is why the
  // constructor replaces 0 with 1.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

sound tone(wave shape, double from, double to, double seconds) {
  sound x(seconds);
  double phase = 0;
  std::size_t n = x.s.size();
  for (std::size_t i = 0; i < n; ++i) {
    double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
    double f = from * std::pow(to / from, t);  // glide evenly in pitch
    x.s[i] = static_cast<float>(wave_value(shape, phase, f));
    // Phase is accumulated, not computed from time, so a changing frequency never makes the wave
    // jump.
    phase += f / SAMPLE_RATE;
    phase -= std::floor(phase);
  }
  return x;
}

sound partials(double base, const std::vector<double>& ratios, const std::vector<double>& levels,
               const std::vector<double>& decays, double seconds) {
  sound x(seconds);
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    double f = base * ratios[k];
    // Partials at or above half the sample rate are dropped. levels and decays must have at least
    // as many entries as ratios.
    if (f >= SAMPLE_RATE / 2.0) continue;
    for (std::size_t i = 0; i < x.s.size(); ++i) {
      double t = static_cast<double>(i) / SAMPLE_RATE;
      x.s[i] += static_cast<float>(levels[k] * std::exp(-t / decays[k]) * std::sin(TWO_PI * f * t));
    }
  }
  return x;
}

sound white_noise(double seconds, std::uint32_t seed) {
  sound x(seconds);
  noise_source random(seed);
  for (float& v : x.s) v = random.next();
  return x;
}

void envelope(sound& x, double attack, double hold, double decay) {
  for (std::size_t i = 0; i < x.s.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double g;
    // A zero attack is skipped, because t < 0 never holds.
    if (t < attack) g = t / attack;
    else if (t < attack + hold) g = 1;
    else g = std::exp(-(t - attack - hold) / decay);
    x.s[i] = static_cast<float>(x.s[i] * g);
  }
}

void fade(sound& x, double in, double out) {
  std::size_t n = x.s.size();
  std::size_t a = static_cast<std::size_t>(in * SAMPLE_RATE), b = static_cast<std::size_t>(out * SAMPLE_RATE);
  for (std::size_t i = 0; i < n; ++i) {
    double g = 1;
    if (i < a) g = static_cast<double>(i) / static_cast<double>(a);
    // The last b samples ramp down to exactly 0 on the final one. A zero `in` means no fade-in.
    if (n - i <= b) g = std::min(g, static_cast<double>(n - i - 1) / static_cast<double>(b));
    x.s[i] = static_cast<float>(x.s[i] * g);
  }
}

void tremolo(sound& x, double rate, double depth) {
  for (std::size_t i = 0; i < x.s.size(); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double w = 0.5 + 0.5 * std::sin(TWO_PI * rate * t);
    // The gain swings between 1 - depth and 1; depth 0.7 gives 0.3 to 1.
    x.s[i] = static_cast<float>(x.s[i] * (1 - depth * (1 - w)));
  }
}

void low_pass(sound& x, double cutoff) {
  // Smoothing factor for the cutoff: 900 Hz gives about 0.40 at this rate.
  double a = 1 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
  double y = 0;
  for (float& v : x.s) {
    y += a * (v - y);
    v = static_cast<float>(y);
  }
}

void band_pass(sound& x, double from, double to, double q) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::size_t n = x.s.size();
  for (std::size_t i = 0; i < n; ++i) {
    double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
    double f = from * std::pow(to / from, t);
    // The coefficients are recomputed for each sample as the centre glides. The centre is held
    // below 0.45 of the sample rate so the filter stays valid.
    double w = TWO_PI * std::min(f, SAMPLE_RATE * 0.45) / SAMPLE_RATE;
    double alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double in = x.s[i];
    // The b1 term is zero in this band-pass form, so only b0 and b2 feed forward.
    double out = b0 * in + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = in;
    y2 = y1;
    y1 = out;
    x.s[i] = static_cast<float>(out);
  }
}

void normalise(sound& x, double level) {
  float peak = 0;
  for (float v : x.s) peak = std::max(peak, std::fabs(v));
  // A silent buffer stays silent instead of dividing by zero.
  double gain = peak > 0 ? level / peak : 0;
  for (float& v : x.s) v = static_cast<float>(v * gain);
}

// The sound is taken by value, so fading and normalising leave the caller's buffer untouched.
std::vector<std::uint8_t> to_unsigned_8bit(sound x, double level) {
  fade(x, 0.002, 0.004);  // no click at either end
  normalise(x, level);
  std::vector<std::uint8_t> out(x.s.size());
  for (std::size_t i = 0; i < x.s.size(); ++i) {
    // A level of 1 maps -1..1 onto 1..255; the clamp catches any rounding past the byte range.
    long v = std::lround(128 + 127 * x.s[i]);
    out[i] = static_cast<std::uint8_t>(std::clamp(v, 0L, 255L));
  }
  return out;
}
