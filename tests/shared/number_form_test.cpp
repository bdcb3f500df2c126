/*
 * Pins down the text of a float: a sign place that is blank or a minus, up to seven significant
 * digits, no zero before the point, and an exponent where plain digits won't do. PrintedNumber
 * gives the same text with a blank after it.
 */
#include "shared/number_form.h"

#include <gtest/gtest.h>

#include <limits>

namespace kes {
namespace {

struct NumberCase {
  float value;
  const char* text;
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesTheShortForm) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

// The form changes at both ends: 9999999 is still plain and 10000000 becomes 1E+07; .0001 is plain
// and .00001 becomes 1E-05. Negative zero must read as zero, without a minus.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(NumberCase{0.0f, " 0"}, NumberCase{-0.0f, " 0"}, NumberCase{14.0f, " 14"},
                    NumberCase{-3.0f, "-3"}, NumberCase{0.5f, " .5"}, NumberCase{-0.5f, "-.5"},
                    NumberCase{410.5f, " 410.5"}, NumberCase{101.16f, " 101.16"}, NumberCase{921030.0f, " 921030"},
                    NumberCase{1.0f / 3.0f, " .3333333"}, NumberCase{2.0f / 3.0f, " .6666667"},
                    NumberCase{1234567.0f, " 1234567"}, NumberCase{9999999.0f, " 9999999"},
                    NumberCase{12345678.0f, " 1.234568E+07"}, NumberCase{10000000.0f, " 1E+07"},
                    NumberCase{-25000000.0f, "-2.5E+07"}, NumberCase{0.0001f, " .0001"},
                    NumberCase{0.00012345f, " .00012345"}, NumberCase{0.00001f, " 1E-05"},
                    NumberCase{0.000015f, " 1.5E-05"}, NumberCase{1234.5f, " 1234.5"},
                    NumberCase{0.1f, " .1"}, NumberCase{99.99999f, " 99.99999"}, NumberCase{100.0f, " 100"},
                    NumberCase{2.345f, " 2.345"}, NumberCase{1e20f, " 1E+20"}, NumberCase{-1.5e-20f, "-1.5E-20"}));

TEST(NumberText, RoundsToSevenSignificantDigits) {
  EXPECT_EQ(NumberText(123.456789f), " 123.4568");
  // Floats of this size are whole numbers, so the literal is already 10000000 before NumberText
  // sees it.
  EXPECT_EQ(NumberText(9999999.6f), " 1E+07");
}

TEST(PrintedNumber, AddsTheTrailingBlank) {
  EXPECT_EQ(PrintedNumber(5.0f), " 5 ");
  EXPECT_EQ(PrintedNumber(-5.25f), "-5.25 ");
}

TEST(NumberText, NeverWritesNanOrInfinity) {
  EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), " 0");
  // Just the sign of an infinity is fixed here, not which digits stand for it.
  EXPECT_EQ(NumberText(-std::numeric_limits<float>::infinity())[0], '-');
  EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()).find("inf"), std::string::npos);
}

}  // namespace
}  // namespace kes
