#include "ui/toolkit/input_queue.h"

#include <new>
#include <utility>

#include "model/rules/mode_machine.h"
#include "model/state/hex_map.h"
#include "platform/gfx.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/screens/pool_picks.h"
#include "ui/toolkit/messages.h"

input_event_rec* input_queue = nullptr;

namespace {

void append(int kind, int value, int clicked, int x, int y) {
  input_event_rec* e = new (std::nothrow) input_event_rec{kind, value, clicked, x, y, nullptr};
  if (!e) abort_with_message("Out of memory for an input event.");
  input_event_rec** tail = &input_queue;
  while (*tail) tail = &(*tail)->next;
  *tail = e;
}

// A force-pool pick of the nation being set up or building: an air unit's
// factors are chosen on the panel at once, any other slot is clicked in the
// panel's unit bar. Without a set-up or construction step under way there is
// no pool to pick from and the pick is dropped.
void replay_select(int slot, int* clicked, int* mouse_button, int* x, int* y) {
  int nation = handled_nation();
  if (nation == 0) return;
  if (pool_slot_is_air(nation, slot)) {
    select_pool_slot_factors(nation, slot);
    return;
  }
  gfx_show_mouse(0);
  pool_slot_screen_pos(nation, slot, x, y);
  gfx_show_mouse(1);
  *clicked = 1;
  *mouse_button = 1;
}

// A left click on a hex, as the map window would pass it on, with the hex
// brought into view first. A hex outside the 51 x 40 grid is dropped.
void replay_hex_click(int x, int y) {
  if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return;
  gfx_show_mouse(0);
  leave_whole_map_view();
  show_hex(x, y);
  step_dispatch.hex_click(1, x, y, 1);
  gfx_show_mouse(1);
}

}  // namespace

void queue_select(int slot) { append(EVENT_SELECT, slot, 0, 0, 0); }
void queue_hex_click(int x, int y) { append(EVENT_HEX_CLICK, 0, 0, x, y); }
void queue_mouse_click(int mouse_button, int clicked, int x, int y) {
  append(EVENT_MOUSE_CLICK, mouse_button, clicked, x, y);
}
void queue_end_choice() { append(EVENT_END_CHOICE, 0, 0, 0, 0); }
void queue_key(int ascii, int extended) { append(EVENT_KEY, 0, 0, ascii & 0xff, extended & 0xff); }

void pop_input_event(int* clicked, int* mouse_button, int* x, int* y, int* ascii, int* extended) {
  *clicked = *mouse_button = *x = *y = *ascii = *extended = 0;
  if (!input_queue) return;
  // The event is freed before it is acted on: a replayed click may end the
  // game, and the program leaves from inside it.
  const input_event_rec event = *input_queue;
  delete std::exchange(input_queue, event.next);
  const input_event_rec* e = &event;
  switch (e->kind) {
    case EVENT_MOUSE_CLICK:
      *clicked = e->clicked;
      *mouse_button = e->value;
      *x = e->x;
      *y = e->y;
      break;
    case EVENT_KEY:
      *mouse_button = 3;
      *ascii = e->x;
      *extended = e->y;
      break;
    case EVENT_SELECT: replay_select(e->value, clicked, mouse_button, x, y); break;
    case EVENT_HEX_CLICK: replay_hex_click(e->x, e->y); break;
    case EVENT_END_CHOICE: step_dispatch.end_choice(); break;
    default: break;
  }
}

void clear_input_queue() {
  while (input_queue) {
    input_event_rec* e = input_queue;
    input_queue = e->next;
    delete e;
  }
}
