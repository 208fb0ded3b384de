// The queue of synthetic input the computer opponent acts through: events
// appended at the tail and replayed from the head by the event loop, through
// the same handlers as a person's mouse and keyboard.
#pragma once

#include <cstdint>

constexpr int EVENT_SELECT = 5;
constexpr int EVENT_HEX_CLICK = 6;
constexpr int EVENT_MOUSE_CLICK = 11;
constexpr int EVENT_KEY = 12;
// The computer player ends a choice made by clicks.
constexpr int EVENT_END_CHOICE = 13;

struct input_event_rec {
  std::int32_t kind;
  std::int32_t value;    // EVENT_SELECT: force-pool slot; EVENT_MOUSE_CLICK: mouse button
  std::int32_t clicked;  // EVENT_MOUSE_CLICK: nonzero when the click is to be delivered
  std::int32_t x;        // screen x, hex x, or the key's ASCII code
  std::int32_t y;        // screen y, hex y, or the key's extended code
  input_event_rec* next;
};

extern input_event_rec* input_queue;

void queue_select(int slot);
void queue_hex_click(int x, int y);
void queue_mouse_click(int mouse_button, int clicked, int x, int y);
void queue_key(int ascii, int extended);
void queue_end_choice();
// Takes the head event and turns it into a click or a key; every output is 0
// when the queue is empty or the event yields neither. A key event gives
// mouse button 3.
void pop_input_event(int* clicked, int* mouse_button, int* x, int* y, int* ascii, int* extended);
// Drops every queued event.
void clear_input_queue();
