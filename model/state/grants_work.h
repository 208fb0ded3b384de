// The grants work record (work buffer type WORKBUF_GRANTS) and the values
// that live only while one grant step is open.
#pragma once

#include <cstdint>

struct stack_rec;

// How a grant to the USSR travels; any other recipient takes the ordinary way.
enum : std::uint8_t { GRANT_ORDINARY = 0, GRANT_LEND_LEASE = 1, GRANT_MURMANSK = 2 };

// Choosing grantor, recipient and amount; waiting for the escorts of a
// grant by sea; gathering the fleets of a Murmansk convoy.
enum : std::uint8_t { GRANT_STAGE_CHOOSE = 0, GRANT_STAGE_ESCORT = 1, GRANT_STAGE_MURMANSK = 2 };

constexpr int GRANT_PAIRS = 24;

struct grants_work_rec {
  // BRPs granted in this step by each grantor to each recipient
  // (grant_pair_index).
  std::int32_t pair_amounts[GRANT_PAIRS] = {};
  std::int32_t flag_nations[4] = {};  // grantors offered, in bar order
  std::int32_t flag_count = 0;
  std::int32_t grantor = 0;    // 0 while none is chosen
  std::int32_t recipient = 0;  // 0 while none is chosen
  std::int32_t convoy_brps = 0;  // the Murmansk convoy's BRPs, sent when the step ends
  stack_rec* held_escort = nullptr;    // first of the two escorts of an ordinary grant
  std::uint8_t stage = GRANT_STAGE_CHOOSE;
  std::uint8_t escorts_needed = 0;  // 0..2
  std::uint8_t method = GRANT_ORDINARY;
};

// The record while the grant step is open, else null.
grants_work_rec* grants_work();

// BRPs chosen for the grant being made.
extern int grant_amount;
// BRPs of a Lend-Lease grant waiting for its escort.
extern int lend_lease_amount;
// The first escort of the current grant passed the own-hex test.
extern int first_escort_checked;
// A convoy was booked in this step.
extern int murmansk_convoy_pending;
