/*
 * Two start-up checks, each printing why on the error output and ending the program with status 1:
 * one when the host finds no display to open the window on, one when the headless host has nothing
 * giving the game its input.
 */
#include "program/display_needed.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/host.h"

void stop_without_display() {
  if (!host_window_missing()) return;
  std::fprintf(stderr,
               "Morvane cannot open its window: no display was found. Start it from a desktop session "
               "(MORVANE_HOST=headless runs it with no window).\n");
  dos_exit(1);
}

void stop_when_nobody_can_answer() {
  // Passes unless both hold: with a window the person answers, and when headless a fed host
  // supplies the answers.
  if (!host_is_headless() || host_fed()) return;
  std::fprintf(stderr,
               "Morvane has no window with MORVANE_HOST=headless, so nobody could answer its set-up screen. "
               "Start it from a desktop session, or play a computer game (morvane --help).\n");
  dos_exit(1);
}
