// The line the spin report makes inside a signal's handler: numbers and
// the digest written as the result line's printf would write them, and a
// line too long for its buffer cut, never overrun.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "program/fixed_line.h"

namespace {

TEST(FixedLine, WritesNumbersAndDigestsAsPrintfWould) {
  for (std::int64_t value : {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}, std::int64_t{1000},
                             std::int64_t{4294967295}, INT64_MAX, INT64_MIN}) {
    fixed_line line;
    line.add_number(value);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%" PRId64, value);
    EXPECT_STREQ(line.text, expected);
  }
  for (std::uint64_t digest : {std::uint64_t{0}, std::uint64_t{0xabc}, UINT64_MAX, std::uint64_t{0x0ce1d8f64ce9339a}}) {
    fixed_line line;
    line.add_hex16(digest);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%016" PRIx64, digest);
    EXPECT_STREQ(line.text, expected);
  }
}

TEST(FixedLine, ALineTooLongIsCutWithinItsBuffer) {
  fixed_line line;
  const std::string words(fixed_line::CAPACITY * 2, 'x');
  line.add("result ");
  line.add(words.c_str());
  line.add_number(123);
  EXPECT_EQ(line.length, fixed_line::CAPACITY - 1);
  EXPECT_EQ(std::string(line.text), "result " + words.substr(0, fixed_line::CAPACITY - 8));
}

}  // namespace
