/*
 * Keeps apart several ways to round that agree on most values and differ at halves and below zero,
 * and checks that division by zero and 16-bit overflow throw Error. The error table is looked up
 * by number.
 */
#include "shared/rounding.h"

#include <gtest/gtest.h>

#include "shared/checked_math.h"
#include "shared/errors.h"

namespace kes {
namespace {

TEST(Rounding, HalvesGoToEven) {
  const struct {
    float in;
    float out;
  } cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, -0.0f},
               {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {7.5f, 8.0f}, {6.5f, 6.0f}};
  // EXPECT_EQ compares with ==, for which 0.0 and -0.0 are equal, so the sign of a zero result is
  // not checked.
  for (const auto& c : cases) EXPECT_EQ(RoundEven(c.in), c.out) << "value " << c.in;
}

TEST(Rounding, TruncateAndFloorDifferForNegatives) {
  EXPECT_EQ(Truncate(-1.7f), -1.0f);
  EXPECT_EQ(Floor(-1.7f), -2.0f);
  EXPECT_EQ(Truncate(1.7f), 1.0f);
  EXPECT_EQ(Floor(1.7f), 1.0f);
}

// Rounding comes before the range check: 32767.4 becomes 32767 and fits.
TEST(Rounding, SixteenBitConversionRoundsAndOverflows) {
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.0), -32768);
  EXPECT_EQ(ToInt16(14.5), 14);
  EXPECT_EQ(ToInt16(15.5), 16);
  try {
    ToInt16(32767.5);
    FAIL() << "32767.5 rounds to 32768, which does not fit";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), ErrorCode::Overflow);
  }
}

// For -1.23 to one place, -12.3 + 0.5 = -11.8 is cut to -11, giving -1.1. At 12.5 the result is
// 13, where RoundEven would give 12.
TEST(RoundTo, AddsAHalfAndTruncatesTowardZero) {
  EXPECT_NEAR(RoundTo(2.345f, 2), 2.35f, 1e-6f);
  EXPECT_NEAR(RoundTo(-1.23f, 1), -1.1f, 1e-6f);
  EXPECT_NEAR(RoundTo(0.0449f, 2), 0.04f, 1e-6f);
  EXPECT_EQ(RoundTo(12.5f, 0), 13.0f);
}

TEST(CheckedDivision, ZeroDivisorRaisesErrorEleven) {
  EXPECT_EQ(Divide(1.0f, 4.0f), 0.25f);
  try {
    Divide(1.0f, 0.0f);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 11);
  }
  EXPECT_THROW(IntDivide(5, 0), Error);
  // The quotient is cut toward zero; Floor would give -4.
  EXPECT_EQ(IntDivide(-7, 2), -3);
}

TEST(ErrorMessages, TableByNumber) {
  EXPECT_EQ(ErrorMessage(53), "File not found");
  EXPECT_EQ(ErrorMessage(75), "Path/File access error");
  EXPECT_EQ(ErrorMessage(62), "Input past end of file");
  // A number without a message, inside the table or beyond it, gives an empty text and no error.
  EXPECT_EQ(ErrorMessage(15), "");
  EXPECT_EQ(ErrorMessage(0), "");
  EXPECT_EQ(ErrorMessage(90), "");
  for (int n = 1; n <= 89; ++n) EXPECT_LE(ErrorMessage(n).size(), 33u) << n;
}

}  // namespace
}  // namespace kes
