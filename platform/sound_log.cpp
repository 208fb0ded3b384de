/*
 * Keeps the sound log for tests: sound_log_add appends an entry stamped with host_clock_ms,
 * copying any sample bytes, only while the log is switched on; clearing empties the entries but
 * leaves the switch as it stands.
 */
#include "platform/sound_log.h"

#include "platform/host.h"

namespace {
bool log_on = false;
std::vector<sound_log_entry> entries;
}  // namespace

void sound_log_switch(bool on) { log_on = on; }
bool sound_log_on() { return log_on; }
const std::vector<sound_log_entry>& sound_log() { return entries; }
void sound_log_clear() { entries.clear(); }

void sound_log_add(sound_log_entry::kind_t kind, const std::uint8_t* data, std::uint32_t length, int frequency) {
  if (!log_on) return;
  sound_log_entry e{kind, {}, frequency, host_clock_ms()};
  if (data) e.sample.assign(data, data + length);
  entries.push_back(std::move(e));
}
