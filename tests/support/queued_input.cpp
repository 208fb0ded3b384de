/*
 * Renders the input queue as one text line per event, in queue order, for comparing what was
 * queued; take_queue also empties the queue.
 */
#include "tests/support/queued_input.h"

#include "ui/toolkit/input_queue.h"

std::vector<std::string> take_queue() {
  std::vector<std::string> events = queued_events();
  clear_input_queue();
  return events;
}

std::vector<std::string> queued_events() {
  std::vector<std::string> events;
  for (const input_event_rec* e = input_queue; e; e = e->next) {
    switch (e->kind) {
      case EVENT_KEY:
        // A key event with a zero x is written as ext followed by its y instead of as a character.
        events.push_back(e->x ? "key " + std::string(1, static_cast<char>(e->x)) : "ext " + std::to_string(e->y));
        break;
      case EVENT_MOUSE_CLICK: events.push_back("click " + std::to_string(e->x) + "," + std::to_string(e->y)); break;
      case EVENT_HEX_CLICK: events.push_back("hex " + std::to_string(e->x) + "," + std::to_string(e->y)); break;
      case EVENT_SELECT: events.push_back("pick " + std::to_string(e->value)); break;
      default: events.push_back("?"); break;
    }
  }
  return events;
}
