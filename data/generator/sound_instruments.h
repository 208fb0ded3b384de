// Instruments for the game's samples, built from the synthesiser's tones,
// noise, filters and envelopes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "generator/synth.h"

// Frequency of a note counted in semitones from the A below middle C.
double note(double semitones);

// A short bright tick for buttons and map clicks.
sound tick(double frequency, double seconds, std::uint32_t seed);
// A horn with a soft attack and a little vibrato; `brightness` sets how many
// harmonics pass (a multiple of the frequency).
sound horn(double frequency, double seconds, double brightness);
// A run of horn notes: (semitones, seconds) pairs, each sounded with the
// given intervals under it (0 = the note itself).
sound fanfare(const std::vector<std::pair<double, double>>& notes, const std::vector<double>& voices,
              double brightness);
// A kettle drum: a low tone that sags in pitch, with a thump of noise.
sound kettle_drum(double frequency, double seconds, std::uint32_t seed);
// Kettle-drum strokes at `rate` a second, growing louder.
sound drum_roll(double frequency, double seconds, double rate, std::uint32_t seed);
// A bell: inharmonic partials that die away at different rates.
sound bell(double frequency, double seconds);
// An explosion: a falling low thump (`body` Hz) under a burst of noise that
// darkens from `brightness` Hz.
sound explosion(double seconds, double body, double brightness, std::uint32_t seed);
// An engine: pulses of noise at the firing rate (gliding) over a low buzz.
sound engine(double firing, double to_firing, double seconds, std::uint32_t seed);
// The sea: slow swells of soft noise.
sound sea_wash(double seconds, std::uint32_t seed);
// Paper: a rustle of noise whose band glides from `from` to `to` Hz.
sound rustle(double seconds, double from, double to, std::uint32_t seed);
