// A chart with a series laid out as the price chart lays it out, for tests of
// the studies: bar i at x = i * 578 / Count, labels at column 75.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "studies/bar_values.h"
#include "studies/study_context.h"
#include "support/chart/chart_fixture.h"

namespace kes::studies {

struct StudyFixture : test::ChartFixture {
  StudyFixture() = default;
  explicit StudyFixture(int16_t indicator_rows);

  // The bars, their ranges and the horizontal scale of the price chart.
  void SetSeries(const std::vector<test::Bar>& bars);
  // The context the chart draws a study with, made from the chart as it is now.
  StudyContext study();
  // The pixel column of bar i.
  int Column(int i);
  platform::Screen& screen() { return run.screen(); }
  // The text of a row, trailing blanks removed.
  std::string Row(int row) const { return run.Row(row); }
  // The first pixel row from y1 towards y2 (either direction) in column x with `colour`.
  std::optional<int> FirstPixel(int x, int y1, int y2, uint8_t colour) const;
  // The leftmost and the rightmost column up to `last_x` with a pixel of
  // `colour` between rows top and bottom; {-1, -1} when there is none.
  std::pair<int, int> ColumnsWith(uint8_t colour, int top, int bottom, int last_x = 639) const;
};

// One line of a study's values: its first bar and the values there and at
// the last bar, `last`; the slot before the first holds 0.
struct FirstAndLast {
  const char* what;
  const BarValues& values;
  int first;
  float first_value, last_value;
};
void ExpectFirstAndLast(const FirstAndLast& line, int last);

// The number of the error an action raises, or nothing.
std::optional<int> ErrorNumber(const std::function<void()>& action);

// Bars of one shape: each bar's open, high, low and close.
std::vector<test::Bar> Bars(const std::vector<std::array<float, 4>>& ohlc);

// Seven bars whose highest high is 110 and lowest low 90, the last closing at `close`.
std::vector<test::Bar> SevenBars(float close);

// n bars zig-zagging between 100 and 110, each 4 wide, closing near the middle.
std::vector<test::Bar> Wave(int n);

// The daily bars of the shared stock series (Date,Open,High,Low,Close,Volume).
std::vector<test::Bar> StockBars();

}  // namespace kes::studies
