// A record of what the sound kit was asked to play under the headless host,
// for tests. While it is switched on, the headless host has a sound device
// that plays nothing and writes down every sample start and stop and every
// speaker tone; switched off (the default), the headless host has no sound
// device, as on a machine without a sound card.
#pragma once

#include <cstdint>
#include <vector>

struct sound_log_entry {
  enum kind_t { SAMPLE_START, SAMPLE_STOP, TONE } kind;
  std::vector<std::uint8_t> sample;  // SAMPLE_START: the bytes started
  int frequency = 0;                 // TONE: Hz, 0 for silence
  std::uint64_t at_ms = 0;           // platform clock
};

void sound_log_switch(bool on);
bool sound_log_on();
const std::vector<sound_log_entry>& sound_log();
void sound_log_clear();
// Called by the sound kit.
void sound_log_add(sound_log_entry::kind_t kind, const std::uint8_t* data, std::uint32_t length, int frequency);
