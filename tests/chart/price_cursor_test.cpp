/*
 * Presses arrow keys on a drawn chart of known scale and checks where the price cursor ends up:
 * its level, its line and its label. Each case builds a new fixture, draws the chart with the
 * start level and then types the keys, so no level or leftover line carries over. The first test
 * counts green pixels to catch lines that were not erased; the second reads the label cells beside
 * the chart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cursor_chart.h"

namespace kes::chart {
namespace {

using test::ChartFixture;

constexpr uint8_t kGreen = 2;

// Green pixels left of the price labels.
int GreenInChart(const platform::Screen& screen) {
  int n = 0;
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    for (int x = 0; x <= 583; ++x) n += screen.pixel(x, y) == kGreen;
  }
  return n;
}

struct LevelCase {
  float start;
  const char* keys;
  float level;
  int bells;
};

// Levels are halves and quarters, so the scale steps of 0.5 add up exactly.
TEST(PriceCursor, MovesByScaleStepsAndWrapsAtThePriceRangeWithTheBell) {
  // {^Up} moves 15 steps, 15 * 0.5 = 7.5. From 113 that gives 120.5, past the top, so the cursor
  // jumps to the low end; landing exactly on 120 does not wrap.
  const LevelCase cases[] = {
      {100, "{Up}", 100.5f, 0},
      {100, "{Down}", 99.5f, 0},
      {100, "{^Up}", 107.5f, 0},
      {100, "{^Down}", 92.5f, 0},
      {100, "{Up}{Up}{Down}", 100.5f, 0},
      {119.5f, "{Up}", 120, 0},
      {119.75f, "{Up}", test::kPriceLow, 1},
      {113, "{^Up}", test::kPriceLow, 1},
      {80.5f, "{Down}", 80, 0},
      {80.25f, "{Down}", test::kPriceHigh, 1},
      {87, "{^Down}", test::kPriceHigh, 1},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + c.keys);
    ChartFixture f;
    test::SetDrawnChart(f, chart_type::kCandlebar, c.start);
    f.Press(c.keys);
    EXPECT_EQ(f.chart.price_cursor.level, c.level);
    EXPECT_EQ(f.run.backend.bells(), c.bells);
    // The scale puts price 78 at y 204 with four pixels to a point: 100.5 lands at 204 - 22.5 * 4
    // = 114.
    const float y = 204 - (c.level - 78) * 4;
    EXPECT_FLOAT_EQ(f.chart.price_cursor.y, y);
    // One line on the whole screen: every earlier line was erased.
    const int row = static_cast<int>(std::nearbyint(y));
    EXPECT_EQ(test::ColumnsOf(f.run.screen(), row, kGreen), test::Span(1, 582));
    EXPECT_EQ(GreenInChart(f.run.screen()), 582);
  }
}

struct LabelCase {
  int16_t type;
  float start;
  const char* keys;
  int row;
  const char* label;  // columns 75 to 79
};

TEST(PriceCursor, LabelShowsTheLevelCutToHundredthsAndFiveCharacters) {
  const LabelCase cases[] = {
      {chart_type::kCandlebar, 99.5f, "{Up}", 24, "100  "},
      {chart_type::kCandlebar, 100.9567f, "{Up}", 24, "101.4"},  // 101.45 cut to five characters
      {chart_type::kBar, 99.9999f, "{Up}", 24, "100.4"},          // 100.4999 truncated, not rounded
      {chart_type::kCandlebar, 100, "{Up}{Down}", 24, "100  "},   // blanks over the longer label
      {chart_type::kFullScreenCandle, 99.5f, "{Up}", 27, "100  "},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + c.keys);
    ChartFixture f;
    test::SetDrawnChart(f, c.type, c.start);
    f.Press(c.keys);
    EXPECT_EQ(f.run.screen().RowText(c.row).substr(74, 5), c.label);
    EXPECT_EQ(f.run.screen().cell(c.row, 75).fg, kGreen);
    EXPECT_EQ(f.run.graphics().colour(), 15);
  }
}

}  // namespace
}  // namespace kes::chart
