/*
 * Checks the conversion of four-byte MBF numbers to single floats, first against fixed byte
 * patterns and the top of the range, then against the bytes the fixture writer makes.
 */
#include "data/mbf.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fixture_writers.h"

namespace kes::data {
namespace {

// Four pairs of digits and three blanks take 11 characters, which fit in the buffer with the
// closing NUL.
std::string Hex(const std::array<uint8_t, 4>& bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

struct MbfCase {
  std::array<uint8_t, 4> bytes;
  float value;
};

// The last byte is the exponent, offset by 0x81; the top bit of the third is the sign. For 00 00
// 20 83: 2^2 * (1 + 0x20 / 0x80) = 5.
TEST(MbfToSingle, ReadsTheStoredPatterns) {
  const MbfCase cases[] = {
      {{0x00, 0x00, 0x00, 0x00}, 0.0f},
      // Exponent bytes 0 to 2 are 0 whatever the fraction and sign say.
      {{0xFF, 0xFF, 0xFF, 0x00}, 0.0f},
      {{0x12, 0x34, 0xD6, 0x01}, 0.0f},
      {{0xFF, 0xFF, 0x7F, 0x02}, 0.0f},
      {{0x00, 0x00, 0x00, 0x81}, 1.0f},
      {{0x00, 0x00, 0x20, 0x83}, 5.0f},
      {{0x00, 0x00, 0xA0, 0x83}, -5.0f},
      {{0x00, 0x00, 0x80, 0x81}, -1.0f},
      {{0x00, 0x00, 0x00, 0x80}, 0.5f},
      {{0x00, 0x00, 0x44, 0x93}, 401408.0f},  // 1.53125 * 2^18
      // The smallest exponent that is not 0 is the smallest normal single.
      {{0x00, 0x00, 0x00, 0x03}, 1.17549435e-38f},
  };
  for (const MbfCase& c : cases) EXPECT_EQ(MbfToSingle(c.bytes), c.value) << Hex(c.bytes);
}

// Exponent byte 0xFF is an ordinary 2^126 here, not infinity.
TEST(MbfToSingle, TopExponentStaysFinite) {
  const float largest = MbfToSingle({0xFF, 0xFF, 0x7F, 0xFF});
  EXPECT_TRUE(std::isfinite(largest));
  EXPECT_EQ(largest, std::ldexp(16777215.0f, 126 - 23));  // (2 - 2^-23) * 2^126
}

TEST(MbfToSingle, ReadsBackWhatTheFixtureWriterWrites) {
  for (const float value : {921030.0f, 101.5f, -0.015625f, 12.25f, 3.0e-30f, 1.0e37f}) {
    const std::array<uint8_t, 4> bytes = test::ToMbf(value);
    EXPECT_EQ(MbfToSingle(bytes), value) << Hex(bytes);
  }
}

}  // namespace
}  // namespace kes::data
