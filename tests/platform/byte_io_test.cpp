/*
 * Writes fields with byte_writer and reads them back with byte_reader. Multi-byte values are
 * little-endian, so 0x3456 is stored as 0x56 then 0x34, and a fixed string fills its given width.
 * Reads past the end give zeros for the missing bytes and make ok() false.
 */
#include "platform/byte_io.h"

#include <gtest/gtest.h>

TEST(ByteIo, WritesAndReadsLittleEndianFields) {
  byte_writer w;
  w.u8(0x12);
  w.u16(0x3456);
  w.u32(0x789abcdeu);
  w.s16(-2);
  w.fixed_string("Poland", 8);
  ASSERT_EQ(w.out.size(), 1u + 2 + 4 + 2 + 8);
  EXPECT_EQ(w.out[1], 0x56);
  EXPECT_EQ(w.out[2], 0x34);

  byte_reader r(w.out);
  EXPECT_EQ(r.u8(), 0x12);
  EXPECT_EQ(r.u16(), 0x3456);
  EXPECT_EQ(r.u32(), 0x789abcdeu);
  EXPECT_EQ(r.s16(), -2);
  char name[8];
  r.bytes(name, sizeof name);
  EXPECT_STREQ(name, "Poland");
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.at_end());
}

TEST(ByteIo, ReadingPastTheEndFailsWithZeros) {
  const std::uint8_t three[] = {1, 2, 3};
  byte_reader r(three, sizeof three);
  EXPECT_EQ(r.u16(), 0x0201);
  // The high byte is missing and reads as 0, leaving 0x0003.
  EXPECT_EQ(r.u16(), 0x0003);  // one real byte, one missing
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.u32(), 0u);

  byte_reader s(three, sizeof three);
  std::uint8_t out[5] = {9, 9, 9, 9, 9};
  s.bytes(out, sizeof out);
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(out[4], 0);
  EXPECT_FALSE(s.ok());

  byte_reader t(three, sizeof three);
  // Seeking beyond the three bytes fails too.
  t.seek(4);
  EXPECT_FALSE(t.ok());
}
