#include "model/setup_scripts.h"

// not built yet: the setup scripts; no script is chosen and none is run.
void choose_setup_script(char* name, int, int) { name[0] = '\0'; }
void run_setup_script(const char*) {}

#include "platform/gfx.h"

void reload_palette() {
  gfx_set_page(1);
  gfx_show_pcx("palette.pcx", GFX_PCX_AT_POSITION);
  gfx_set_page(0);
}
