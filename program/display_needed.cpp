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
