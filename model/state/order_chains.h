// Orders of the computer player hung on units: a singly linked chain per
// unit, null when the unit has none. Orders are never saved.
#pragma once

#include <cstdint>

struct stack_rec;

enum : std::uint8_t {
  AI_ORDER_ROUTE = 0,
  AI_ORDER_ATTACK = 3,
  AI_ORDER_EXPLOIT = 8,
  AI_ORDER_INTERCEPT = 10,
  AI_ORDER_NAVAL_INVASION = 12,
  AI_ORDER_SEA_MOVE = 13,
  AI_ORDER_EMBARK = 14,
  AI_ORDER_AIR_COVER = 15,
  AI_ORDER_NAVAL_INTERCEPT = 16,
  AI_ORDER_COUNTER_AIR = 18,
  AI_ORDER_SR = 19,
};

constexpr int ORDER_POINTS = 7;

struct ai_order_point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct ai_order_rec {
  std::uint8_t kind = AI_ORDER_ROUTE;
  ai_order_point points[ORDER_POINTS];
  ai_order_rec* next = nullptr;
};

// A new zero-filled order; fatal 73 when memory is exhausted.
ai_order_rec* new_order();
// Frees every record of a chain (may be null).
void free_order_chain(ai_order_rec* first);
// A deep copy of a chain, null for null; fatal 73 when memory is exhausted.
ai_order_rec* copy_order_chain(const ai_order_rec* first);
// Frees the unit's chain and clears its field; nothing for a null unit.
void free_unit_orders(stack_rec* unit);
// Replaces the unit's chain (freeing it) by one order of the kind, at point
// 0 (x0, y0) and point 1 (x1, y1).
void new_single_order(stack_rec* unit, int kind, int x0, int y0, int x1 = 0, int y1 = 0);
// Replaces the unit's chain (freeing it) by one AI_ORDER_SR marker, the
// sign that the unit is a candidate for strategic redeployment.
void new_sr_order(stack_rec* unit);
// Frees the chains of every unit on the map (force pools are not visited).
void clear_all_orders();
