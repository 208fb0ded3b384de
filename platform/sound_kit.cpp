// The digital sound system and the speaker over the host's audio device.
#include "platform/sound_kit.h"

#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/sound_log.h"

namespace {
// snd_driver_init refuses to open until snd_system_start has set this; stopping or resetting
// clears it.
bool system_started = false;
bool driver_open = false;
// Opened on the first speaker_tone rather than here.
bool speaker_open = false;  // the speaker sounds even without the sound driver
// The only handle given out and the only one the driver calls accept.
constexpr int driver_handle = 1;
constexpr int voice_channel = 0;
// The one error code snd_driver_init returns, whether the system is stopped, the rate is wrong or
// no device opens.
constexpr int no_device_error = 7;
}  // namespace

int snd_system_start(const char*) {
  system_started = true;
  return 0;
}

void snd_system_stop() {
  if (driver_open && !host_is_headless()) sdl_audio_close();
  driver_open = false;
  system_started = false;
}

int snd_driver_init(int, const snd_settings*, snd_driver_setup* setup, int* handle) {
  if (!system_started || (setup && setup->sample_rate != 11025)) return no_device_error;
  // Headless, the device exists only while the sound log is switched on; otherwise SDL audio must
  // open. A null setup is accepted; one asking for a rate other than 11025 is refused.
  if (host_is_headless() ? !sound_log_on() : !sdl_audio_open()) return no_device_error;
  driver_open = true;
  if (handle) *handle = driver_handle;
  return 0;
}

void snd_driver_uninit(int handle, int, int) {
  if (handle != driver_handle || !driver_open) return;
  if (!host_is_headless()) sdl_audio_close();
  driver_open = false;
}

int snd_sample_start(int driver, const snd_sample* sample) {
  if (!driver_open || driver != driver_handle || !sample || !sample->data || sample->length == 0)
    return -1;
  if (host_is_headless())
    sound_log_add(sound_log_entry::SAMPLE_START, sample->data, sample->length, 0);
  else
    sdl_audio_play(sample->data, sample->length);
  // Success always returns channel 0, since there is one voice.
  return voice_channel;
}

void snd_sample_stop(int driver, int channel) {
  if (!driver_open || driver != driver_handle || channel != voice_channel) return;
  if (host_is_headless())
    sound_log_add(sound_log_entry::SAMPLE_STOP, nullptr, 0, 0);
  else
    sdl_audio_stop();
}

// Headless, the tone is only logged: speaker_open stays false, so no SDL call is made. Under SDL,
// a failed open is tried again on each later tone.
void speaker_tone(int frequency) {
  if (host_is_headless()) sound_log_add(sound_log_entry::TONE, nullptr, 0, frequency);
  if (!speaker_open && !host_is_headless()) speaker_open = sdl_audio_open();
  if (speaker_open) sdl_audio_tone(frequency);
}

void speaker_silence() {
  // Silence is logged as a tone of 0 Hz.
  if (host_is_headless()) sound_log_add(sound_log_entry::TONE, nullptr, 0, 0);
  if (speaker_open) sdl_audio_tone(0);
}

// Closes what is open, switches the log off and empties it, returning the kit to its starting
// state.
void reset_sound_kit() {
  if (driver_open && !host_is_headless()) sdl_audio_close();
  if (speaker_open) sdl_audio_close();
  sound_log_switch(false);
  sound_log_clear();
  driver_open = speaker_open = false;
  system_started = false;
}
