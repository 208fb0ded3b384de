// Drawing a window put off until something could see it.
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/kit_state.h"

void (*kit_waiting_drawing)() = nullptr;
gfx_area kit_waiting_areas[GFX_PAGES]{};

void gfx_put_off_drawing(void (*drawing)(), gfx_area on_page_0, gfx_area on_page_1) {
  if (kit_waiting_drawing != drawing) kit_catch_up();
  kit_waiting_drawing = drawing;
  kit_waiting_areas[0] = on_page_0;
  kit_waiting_areas[1] = on_page_1;
}

bool gfx_drawing_waits(void (*drawing)()) { return drawing && kit_waiting_drawing == drawing; }

void gfx_forget_waiting_drawing(void (*drawing)()) {
  if (kit_waiting_drawing == drawing) kit_waiting_drawing = nullptr;
}

void gfx_make_waiting_drawing() {
  void (*drawing)() = kit_waiting_drawing;
  if (!drawing) return;
  // Taken first: the drawing's own pixels must not make it again.
  kit_waiting_drawing = nullptr;
  const kit_state saved = kit;
  const font_choice font = font_chosen();
  drawing();
  kit = saved;
  font_choose(font);
}
