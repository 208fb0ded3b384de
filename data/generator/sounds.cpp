// The game's sound samples, synthesised: headerless 8-bit unsigned mono at
// 11025 samples a second, the whole file played as it stands.  Interface
// sounds are a few hundredths of a second; combat and announcements stay
// under two seconds, since a replayed turn plays many of them.
#include <cmath>
#include <functional>

#include "generator/generator.h"
#include "generator/intro.h"
#include "generator/sound_instruments.h"

namespace {

// The two clicks differ only in pitch, length and seed.
sound button_sound() { return tick(1500, 0.035, 11); }
sound good_click_sound() { return tick(2300, 0.03, 12); }

sound bad_click_sound() {
  // The second, lower note starts at 0.09 s, just as the first ends, so the two make a falling
  // pair.
  sound x = tone(wave::triangle, 196, 185, 0.09);
  low_pass(x, 1200);
  envelope(x, 0.003, 0.04, 0.025);
  sound y = tone(wave::triangle, 147, 140, 0.12);
  low_pass(y, 1000);
  envelope(y, 0.003, 0.05, 0.035);
  x.mix(y, 0.09);
  return x;
}

sound no_scroll_sound() {
  sound x = tone(wave::sine, 150, 70, 0.09);
  envelope(x, 0.002, 0.0, 0.03);
  x.mix(tick(900, 0.02, 13), 0, 0.4);
  return x;
}

sound map_sound() {
  // A band rising from 1200 to 3500 Hz, with a tick near its end as the paper settles.
  sound x = rustle(0.28, 1200, 3500, 21);
  x.mix(tick(700, 0.04, 22), 0.22, 0.5);
  return x;
}

sound chart_sound() {
  // A falling rustle, then from 0.12 s a rising one over its tail.
  sound x = rustle(0.16, 2500, 1500, 23);
  x.mix(rustle(0.12, 1800, 3000, 24), 0.12, 0.8);
  return x;
}

sound rare_chart_sound() {
  sound x = chart_sound();
  // note(27) is about 1046.5 Hz.
  x.mix(bell(note(27), 0.6), 0.25, 0.5);  // a typewriter's bell over the papers
  return x;
}

sound intro_music() {
  // The notes fill 3.06 s, and the octave-down voice doubles each one; note(-2) is 196 Hz over 98
  // Hz.
  sound x = fanfare({{-2, 0.32}, {3, 0.32}, {6, 0.32}, {10, 0.7}, {8, 0.25}, {6, 0.25}, {10, 0.9}},
                    {0, -12}, 5);
  // The roll runs 1.3 s, and the final kettle stroke enters as it ends.
  sound drums = drum_roll(55, 1.3, 14, 31);
  drums.mix(kettle_drum(55, 1.2, 32), 1.3);
  x.mix(drums, 0, 0.8);
  return x;
}

sound eyes_sound() {
  sound x = drum_roll(49, 1.1, 18, 41);
  x.mix(kettle_drum(41, 1.0, 42), 1.1, 1.2);
  sound cymbal = white_noise(1.0, 43);
  band_pass(cymbal, 5000, 4000, 0.8);
  envelope(cymbal, 0.002, 0.0, 0.3);
  x.mix(cymbal, 1.1, 0.5);
  return x;
}

sound salvo_sound() {
  sound x;
  // Three blasts at 0, 0.22 and 0.41 s, each darker than the last; the sound ends at 1.21 s.
  x.mix(explosion(0.7, 55, 2400, 51), 0.0);
  x.mix(explosion(0.7, 50, 2000, 52), 0.22, 0.8);
  x.mix(explosion(0.8, 45, 1800, 53), 0.41, 0.9);
  return x;
}

sound allied_falls_sound() {
  // Each note is doubled five semitones below and runs 1.78 s in all.
  return fanfare({{3, 0.22}, {3, 0.11}, {8, 0.45}, {12, 0.3}, {15, 0.7}}, {0, -5}, 6);
}

sound axis_falls_sound() {
  sound x = fanfare({{0, 0.3}, {3, 0.3}, {7, 0.3}, {3, 0.3}, {-2, 0.8}}, {0, -12}, 4);
  // The drum lands at 1.2 s under the last note and ends with the fanfare at 2.0 s.
  x.mix(kettle_drum(49, 0.8, 61), 1.2, 0.7);
  return x;
}

sound soviet_surrender_sound() {
  // Three voices: the note, an octave below and five semitones below.
  sound x = fanfare({{5, 0.45}, {3, 0.45}, {1, 0.45}, {-4, 1.0}}, {0, -12, -5}, 3);
  return x;
}

sound assembly_sound() {
  // A bugle call: the notes of the open horn only.
  return fanfare({{3, 0.14}, {3, 0.14}, {10, 0.28}, {15, 0.14}, {10, 0.14}, {15, 0.14}, {19, 0.14}, {22, 0.55}},
                 {0}, 7);
}

sound naval_sound() {
  // The horns, a fifth apart at 98 and 147 Hz, enter at 0.15 s over the sea. The fade comes after
  // the mix, so the horns fade with the sea.
  sound x = sea_wash(1.2, 71);
  sound horn1 = horn(98, 0.75, 4);
  horn1.mix(horn(147, 0.75, 4), 0, 0.6);
  x.mix(horn1, 0.15, 1.6);
  fade(x, 0.1, 0.25);
  return x;
}

sound move_sound() {
  // The firing rate climbs from 18 to 26 a second as the unit sets off.
  sound x = engine(18, 26, 0.9, 81);
  envelope(x, 0.15, 0.45, 0.12);
  return x;
}

sound air_sound() {
  sound x = engine(60, 45, 1.2, 91);
  band_pass(x, 300, 180, 0.8);
  envelope(x, 0.4, 0.3, 0.3);
  // Six ticks 70 ms apart from 0.35 s, heard over the drone.
  for (int i = 0; i < 6; ++i) x.mix(tick(900, 0.04, 92 + static_cast<std::uint32_t>(i)), 0.35 + 0.07 * i, 0.5);
  return x;
}

sound explode_sound(int variant) {
  // Variant 0 and every number without its own case give the default blast.
  switch (variant) {
    case 1: return explosion(0.9, 40, 1500, 101);
    case 2: {
      sound x = explosion(0.35, 80, 4000, 102);
      x.mix(explosion(0.6, 45, 1200, 103), 0.12, 0.9);
      return x;
    }
    case 3: {
      sound x = explosion(0.5, 50, 1000, 104);
      x.mix(explosion(0.45, 45, 900, 105), 0.3, 0.7);
      return x;
    }
    default: return explosion(0.75, 50, 2500, 100);
  }
}

sound war_sound() {
  sound x = drum_roll(49, 0.6, 12, 111);
  // One note, note(-9) at about 130.8 Hz, is voiced with the notes 3 and 7 semitones above it and
  // the octave below.
  sound chord = fanfare({{-9, 1.3}}, {0, 3, 7, -12}, 3);
  x.mix(chord, 0.5, 1.2);
  x.mix(kettle_drum(41, 1.0, 112), 0.5, 1.2);
  return x;
}

sound russia_sound() { return fanfare({{-2, 0.3}, {1, 0.3}, {5, 0.3}, {3, 0.8}}, {0, -12}, 4); }

sound build_sound() {
  sound x;
  for (int i = 0; i < 3; ++i) {
    // Three strikes 0.2 s apart, rising from 820 to 940 Hz, each with a 20 ms thud of noise.
    sound hit = partials(820 + 60 * i, {1, 2.7, 4.1}, {1, 0.5, 0.3}, {0.08, 0.05, 0.03}, 0.22);
    sound thud = white_noise(0.02, 121 + static_cast<std::uint32_t>(i));
    low_pass(thud, 2000);
    hit.mix(thud, 0, 0.7);
    x.mix(hit, 0.2 * i);
  }
  return x;
}

sound cash_sound() {
  sound x = bell(note(31), 0.55);
  for (int i = 0; i < 5; ++i) {
    // Five coins 45 ms apart from 0.18 s, each 310 Hz higher than the last.
    sound coin = partials(2600 + 310 * i, {1, 1.5}, {1, 0.4}, {0.03, 0.02}, 0.08);
    x.mix(coin, 0.18 + 0.045 * i, 0.35);
  }
  return x;
}

sound year_start_sound() {
  sound x = bell(note(10), 1.3);
  x.mix(bell(note(3), 1.0), 0.35, 0.8);
  return x;
}

sound winter_sound() {
  sound x = white_noise(1.6, 141);
  // The narrow bands glide in opposite directions, 400 up to 1100 Hz and 900 down to 500 Hz.
  band_pass(x, 400, 1100, 6);
  sound y = white_noise(1.6, 142);
  band_pass(y, 900, 500, 5);
  x.mix(y, 0, 0.8);
  tremolo(x, 0.8, 0.5);
  envelope(x, 0.45, 0.5, 0.25);
  return x;
}

sound first_turn_sound() {
  sound x = drum_roll(62, 0.55, 16, 151);
  x.mix(kettle_drum(52, 0.5, 152), 0.55, 1.2);
  return x;
}

sound warning_sound() {
  sound x;
  for (int i = 0; i < 3; ++i) {
    sound hi = tone(wave::triangle, 880, 880, 0.14);
    sound lo = tone(wave::triangle, 660, 660, 0.14);
    envelope(hi, 0.005, 0.11, 0.02);
    envelope(lo, 0.005, 0.11, 0.02);
    // Each pair is 0.14 s high, then 0.14 s low, so a 20 ms gap is left before the next pair at
    // 0.3 s.
    x.mix(hi, 0.3 * i);
    x.mix(lo, 0.3 * i + 0.14);
  }
  return x;
}

sound us_sound() {
  return fanfare({{10, 0.16}, {10, 0.16}, {14, 0.16}, {17, 0.45}, {14, 0.2}, {17, 0.2}, {22, 0.7}}, {0, -8}, 6);
}

struct sample_recipe {
  const char* file;
  std::function<sound()> make;
  // The final peak passed to to_unsigned_8bit.
  double level;  // peak, 1 = full scale
};

}  // namespace

void generate_sounds(const generator_context& ctx) {
  const sample_recipe recipes[] = {
      {"mvbut.raw", button_sound, 0.45},
      {"goodclck.raw", good_click_sound, 0.4},
      {"badclick.raw", bad_click_sound, 0.45},
      {"noscroll.raw", no_scroll_sound, 0.5},
      {"map.raw", map_sound, 0.45},
      {"chart.raw", chart_sound, 0.45},
      {"rawchrt.raw", rare_chart_sound, 0.5},
      {"krintro.raw", intro_music, 0.8},
      {"heil.raw", eyes_sound, 0.8},
      {"fire.raw", salvo_sound, 0.85},
      {"allies.raw", allied_falls_sound, 0.7},
      {"axis.raw", axis_falls_sound, 0.7},
      {"surren.raw", soviet_surrender_sound, 0.7},
      {"assembly.raw", assembly_sound, 0.65},
      {"naval.raw", naval_sound, 0.7},
      {"move.raw", move_sound, 0.7},
      {"air.raw", air_sound, 0.7},
      {"explode.raw", [] { return explode_sound(0); }, 0.85},
      {"explode1.raw", [] { return explode_sound(1); }, 0.85},
      {"explode2.raw", [] { return explode_sound(2); }, 0.85},
      {"explode3.raw", [] { return explode_sound(3); }, 0.85},
      {"gwar.raw", war_sound, 0.8},
      {"russia.raw", russia_sound, 0.7},
      {"build.raw", build_sound, 0.6},
      {"cash.raw", cash_sound, 0.6},
      {"yss.raw", year_start_sound, 0.6},
      {"winter.raw", winter_sound, 0.7},
      {"turn1.raw", first_turn_sound, 0.75},
      {"warning.raw", warning_sound, 0.55},
      {"us.raw", us_sound, 0.7},
  };
  // Each recipe is rendered, set to its own peak, converted to 8-bit and written under its file
  // name. The intro follows once all the samples are written.
  for (const sample_recipe& r : recipes) write_game_file(ctx, r.file, to_unsigned_8bit(r.make(), r.level));
  generate_intro(ctx);
}
