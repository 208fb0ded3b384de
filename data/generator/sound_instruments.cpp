/*
 * Builds named instruments by layering the synthesiser's primitives: a tone or noise buffer is
 * shaped with filters and envelopes, parts are normalised to known peaks, and then they are mixed
 * at offsets. The compound pieces reuse simpler ones: fanfare strings horn notes together, and
 * drum_roll repeats kettle_drum. Each noise source takes a seed, so the same arguments always give
 * the same samples.
 */
#include "generator/sound_instruments.h"

#include <algorithm>
#include <cmath>

// Semitone 0 is 220 Hz and each 12 semitones double it; note(27) is about 1046.5 Hz.
double note(double semitones) { return 220.0 * std::pow(2.0, semitones / 12.0); }

sound tick(double frequency, double seconds, std::uint32_t seed) {
  // The sine slides down to 0.8 of the frequency and dies with a time constant of a fifth of the
  // length. The noise burst is always 6 ms, band-passed at 1.5 times the frequency.
  sound x = tone(wave::sine, frequency, frequency * 0.8, seconds);
  envelope(x, 0.001, 0.0, seconds / 5);
  sound n = white_noise(0.006, seed);
  band_pass(n, frequency * 1.5, frequency * 1.5, 2);
  normalise(n, 0.5);
  x.mix(n, 0);
  return x;
}

sound horn(double frequency, double seconds, double brightness) {
  sound x = tone(wave::saw, frequency, frequency, seconds);
  // The second saw drifts from 0.4% sharp to 0.2% flat, so its beating against the first gives the
  // vibrato.
  sound vib = tone(wave::saw, frequency * 1.004, frequency * 0.998, seconds);
  x.mix(vib, 0, 0.5);
  low_pass(x, frequency * brightness);
  low_pass(x, frequency * brightness * 1.5);
  // The hold ends 65 ms before `seconds`, leaving that time for the fall.
  envelope(x, 0.035, seconds - 0.1, 0.05);
  return x;
}

sound fanfare(const std::vector<std::pair<double, double>>& notes, const std::vector<double>& voices,
              double brightness) {
  sound x;
  double at = 0;
  for (auto [pitch, length] : notes) {
    // Each voice is an offset in semitones under the note; voice 0 plays at full gain and the
    // others at 0.45. Each note sounds for 95% of its slot, leaving a short gap before the next
    // one.
    for (double v : voices) x.mix(horn(note(pitch + v), length * 0.95, brightness), at, v == 0 ? 1.0 : 0.45);
    at += length;
  }
  return x;
}

sound kettle_drum(double frequency, double seconds, std::uint32_t seed) {
  // The pitch falls from 1.3 times the frequency to the frequency itself.
  sound x = tone(wave::sine, frequency * 1.3, frequency, seconds);
  envelope(x, 0.002, 0.0, seconds / 3);
  sound n = white_noise(seconds, seed);
  low_pass(n, 900);
  envelope(n, 0.001, 0.0, 0.03);
  normalise(n, 0.5);
  x.mix(n, 0);
  return x;
}

sound drum_roll(double frequency, double seconds, double rate, std::uint32_t seed) {
  sound x(seconds);
  // The count is truncated: 1.3 s at 14 a second gives 18 strokes. The 0.25 s strokes can run past
  // `seconds`, and mix then grows the buffer.
  int strokes = static_cast<int>(seconds * rate);
  for (int i = 0; i < strokes; ++i) {
    // Loudness rises from 0.35 to 1; max(1, ...) keeps a roll of one stroke from dividing by zero.
    double rise = 0.35 + 0.65 * i / std::max(1, strokes - 1);
    x.mix(kettle_drum(frequency, 0.25, seed + static_cast<std::uint32_t>(i)), i / rate, rise * 0.6);
  }
  return x;
}

sound bell(double frequency, double seconds) {
  // Ratios, levels and decay time constants in seconds, in matching order; the lower partials ring
  // longest.
  return partials(frequency, {0.5, 1.0, 1.19, 1.56, 2.0, 2.51, 3.0},
                  {0.5, 1.0, 0.35, 0.3, 0.45, 0.25, 0.15}, {0.9, 0.7, 0.45, 0.35, 0.3, 0.2, 0.12}, seconds);
}

sound explosion(double seconds, double body, double brightness, std::uint32_t seed) {
  sound thump = tone(wave::sine, body * 2.2, body * 0.6, seconds);
  envelope(thump, 0.004, 0.02, seconds / 4);
  sound blast = white_noise(seconds, seed);
  band_pass(blast, brightness, brightness / 6, 0.7);
  low_pass(blast, brightness);
  envelope(blast, 0.003, 0.03, seconds / 3.5);
  // A different seed from the blast's, so the crackle is not the same noise.
  sound crackle = white_noise(seconds, seed * 7 + 3);
  low_pass(crackle, 3000);
  tremolo(crackle, 23, 0.9);
  envelope(crackle, 0.01, 0.0, seconds / 6);
  // Peaks of 0.55, 1.0 and 0.3 fix the balance before the sum.
  normalise(thump, 0.55);
  normalise(blast, 1.0);
  normalise(crackle, 0.3);
  thump.mix(blast, 0);
  thump.mix(crackle, 0);
  return thump;
}

sound engine(double firing, double to_firing, double seconds, std::uint32_t seed) {
  sound buzz = tone(wave::square, firing, to_firing, seconds);
  low_pass(buzz, 300);
  sound grind = white_noise(seconds, seed);
  band_pass(grind, firing * 6, to_firing * 6, 1.2);
  sound pulses = tone(wave::sine, firing, to_firing, seconds);
  // The sine becomes a gain from 0 to 1 at the firing rate. Both buffers have the same length, so
  // the indexes match.
  for (std::size_t i = 0; i < grind.s.size(); ++i) grind.s[i] *= 0.5f + 0.5f * pulses.s[i];
  normalise(buzz, 0.5);
  normalise(grind, 1.0);
  buzz.mix(grind, 0);
  return buzz;
}

sound sea_wash(double seconds, std::uint32_t seed) {
  sound x = white_noise(seconds, seed);
  low_pass(x, 700);
  low_pass(x, 900);
  // The gain swells between 0.3 and 1 about once a second.
  tremolo(x, 0.9, 0.7);
  return x;
}

sound rustle(double seconds, double from, double to, std::uint32_t seed) {
  sound x = white_noise(seconds, seed);
  band_pass(x, from, to, 0.9);
  tremolo(x, 37, 0.6);
  envelope(x, seconds / 4, 0.0, seconds / 4);
  return x;
}
