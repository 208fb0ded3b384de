/*
 * Keeps input events in a singly linked first-in, first-out list headed by input_queue. Each
 * queue_ function appends a heap node at the tail. pop_input_event unlinks the head, copies its
 * fields to the caller's outputs and frees the node. Events other than mouse clicks and keys are
 * popped and dropped without output. clear_input_queue frees every node that is left.
 */
#include "ui/input_queue.h"

#include <new>

#include "ui/messages.h"

input_event_rec* input_queue = nullptr;

namespace {

void append(int kind, int value, int clicked, int x, int y) {
  input_event_rec* e = new (std::nothrow) input_event_rec{kind, value, clicked, x, y, nullptr};
  // A failed allocation ends the program through abort_with_message instead of returning, so the
  // queue never holds a null node.
  if (!e) abort_with_message("Out of memory for an input event.");
  // Walks to the last next pointer so events come out in the order they were queued; each append
  // takes one step for every event already waiting.
  input_event_rec** tail = &input_queue;
  while (*tail) tail = &(*tail)->next;
  *tail = e;
}

}  // namespace

void queue_select(int slot) { append(EVENT_SELECT, slot, 0, 0, 0); }
void queue_hex_click(int x, int y) { append(EVENT_HEX_CLICK, 0, 0, x, y); }
void queue_mouse_click(int mouse_button, int clicked, int x, int y) {
  append(EVENT_MOUSE_CLICK, mouse_button, clicked, x, y);
}
// Only the low byte of each key code is kept, and it is stored in the x and y fields that
// pop_input_event reads back as ascii and extended.
void queue_key(int ascii, int extended) { append(EVENT_KEY, 0, 0, ascii & 0xff, extended & 0xff); }

void pop_input_event(int* clicked, int* mouse_button, int* x, int* y, int* ascii, int* extended) {
  *clicked = *mouse_button = *x = *y = *ascii = *extended = 0;
  input_event_rec* e = input_queue;
  if (!e) return;
  input_queue = e->next;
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
    default:
      // not built yet: force-pool picks and hex clicks need the map and the
      // set-up panel; until they exist such events are dropped.
      break;
  }
  delete e;
}

void clear_input_queue() {
  while (input_queue) {
    input_event_rec* e = input_queue;
    input_queue = e->next;
    delete e;
  }
}
