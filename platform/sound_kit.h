// The sound kit: periodic timer callbacks, the digital sound system with one
// driver playing 11025 Hz 8-bit unsigned mono samples, and the PC speaker.
//
// Timer callbacks are run by the platform whenever the game polls input or
// waits (gfx_poll_key, gfx_mouse_*, gfx_wait_ticks, delay_ms, ...), never
// from another thread, so they may touch game state freely. They run whether
// or not sound works.
#pragma once

#include <cstdint>

// Timer service; the periodic callbacks run with or without it.
int snd_timer_start(unsigned rate, int flags);
void snd_timer_stop();
// Registers `callback` to run `rate_hz` times a second. 0 and a handle, or
// -1 when the rate is not positive or the table is full.
int snd_event_register(int rate_hz, void (*callback)(), int* handle);
void snd_event_remove(int handle);

// Digital sound system. `directory` 0 means the current directory.
int snd_system_start(const char* directory);
void snd_system_stop();

// The card settings handed to the driver (kept for the kit's interface).
struct snd_settings {
  int port = 0;
  int interrupt = 0;
  int dma = 0;
  int reserved = 0;
};
// The driver set-up record.
struct snd_driver_setup {
  int buffer_size = 4096;
  int flags = 1;
  int sample_rate = 11025;
};
// Opens the audio output once the sound system is started. 0 and a driver
// handle, or a non-zero error code when there is no audio device (then every
// sample start fails).
int snd_driver_init(int device_id, const snd_settings* settings, snd_driver_setup* setup,
                    int* handle);
void snd_driver_uninit(int handle, int, int);

// A sample to play: the caller's bytes stay untouched and must live until the
// sample is stopped or has finished.
struct snd_sample {
  const std::uint8_t* data = nullptr;
  std::uint32_t length = 0;  // bytes
  std::uint32_t flags = 2;
};
// Starts a sample on the driver's one voice, cutting off the one playing.
// Channel 0..31, or -1 when it cannot start (no driver, empty sample).
int snd_sample_start(int driver, const snd_sample* sample);
void snd_sample_stop(int driver, int channel);

// PC speaker: a square-wave tone until speaker_silence. Silent without audio.
void speaker_tone(int frequency);
void speaker_silence();
