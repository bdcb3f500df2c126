/*
 * Supplies the studies' tests with price series, a chart scaled to them and searches over the
 * drawn pixels. A test makes bars with one of the builders, passes them to SetSeries, draws
 * through study() and then looks for colours at the columns that Column computes from the same
 * scale.
 */
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

#include "chart/chart_studies.h"
#include "chart/load_step.h"
#include "shared/errors.h"
#include "shared/rounding.h"
#include "studies/study_area.h"
#include "study_fixture.h"
#include "support/temp_dir.h"

namespace kes::studies {

StudyFixture::StudyFixture(int16_t indicator_rows) {
  chart.layout.IndicatorRows = indicator_rows;
  chart.layout.Compute();
}

void StudyFixture::SetSeries(const std::vector<test::Bar>& bars) {
  SetBars(bars);
  chart::FillBarRanges(chart);
  chart::PriceScale& scale = chart.scale;
  scale.ChartLeftX = 0;
  scale.ChartRightX = 583;
  // Needs at least one bar, as the count is the divisor. Seven bars stand 82.57 pixels apart, and
  // the last bar of a series of any length stands at 578.
  scale.PixelsPerBar = 578.0f / static_cast<float>(bars.size());
  scale.BarsPerPixel = 1.0f / scale.PixelsPerBar;
  scale.LabelColumn = 75;
}

StudyContext StudyFixture::study() { return chart::StudyContextOf(chart); }

int StudyFixture::Column(int i) { return static_cast<int>(RoundEven(BarPosition(study(), static_cast<float>(i)))); }

std::optional<int> StudyFixture::FirstPixel(int x, int y1, int y2, uint8_t colour) const {
  const int step = y2 >= y1 ? 1 : -1;
  // The loop has no condition because y2 itself must be tested before giving up; equal y1 and y2
  // test one pixel.
  for (int y = y1;; y += step) {
    if (run.console.screen().pixel(x, y) == colour) return y;
    if (y == y2) return std::nullopt;
  }
}

std::pair<int, int> StudyFixture::ColumnsWith(uint8_t colour, int top, int bottom, int last_x) const {
  int left = -1;
  int right = -1;
  for (int x = 0; x <= last_x; ++x) {
    if (!FirstPixel(x, top, bottom, colour)) continue;
    if (left < 0) left = x;
    right = x;
  }
  return {left, right};
}

std::vector<test::Bar> SevenBars(float close) {
  return Bars({{100, 101, 95, 100},
               {100, 105, 92, 100},
               {100, 110, 97, 100},
               {100, 103, 98, 100},
               {100, 102, 96, 100},
               {100, 104, 99, 100},
               {100, 110, 90, close}});
}

void ExpectFirstAndLast(const FirstAndLast& line, int last) {
  SCOPED_TRACE(line.what);
  EXPECT_EQ(line.values.first, line.first);
  EXPECT_EQ(line.values.last, last);
  EXPECT_EQ(line.values[line.first - 1], 0.0f);
  EXPECT_FLOAT_EQ(line.values[line.first], line.first_value);
  EXPECT_FLOAT_EQ(line.values[last], line.last_value);
}

std::optional<int> ErrorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    // Only Error is turned into a number; another exception passes through and fails the test.
    return e.number();
  }
  return std::nullopt;
}

std::vector<test::Bar> Bars(const std::vector<std::array<float, 4>>& ohlc) {
  std::vector<test::Bar> bars;
  // Dates just count up and need not exist in the calendar: bar 40 gets 920940. A float holds
  // these whole numbers exactly.
  float date = 920901;
  for (const auto& [open, high, low, close] : ohlc) bars.push_back(test::Bar{date++, open, high, low, close});
  return bars;
}

std::vector<test::Bar> Wave(int n) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    // 7 and 11 share no factor, so the middle takes all 11 values from 100 to 110 before
    // repeating: 107, 103, 110 and so on.
    const float mid = 100.0f + static_cast<float>((i * 7) % 11);
    ohlc.push_back({mid, mid + 2.0f, mid - 2.0f, mid + static_cast<float>(i % 3 - 1)});
  }
  return Bars(ohlc);
}

std::vector<test::Bar> StockBars() {
  std::ifstream in(test::SharedData("stock2003.csv"));
  // A missing file fails the test but does not stop it; the caller then gets an empty series.
  EXPECT_TRUE(in) << test::SharedData("stock2003.csv");
  std::vector<test::Bar> bars;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    int yyyy = 0, mm = 0, dd = 0;
    test::Bar bar;
    if (std::sscanf(line.c_str(), "%d-%d-%d,%f,%f,%f,%f,%f", &yyyy, &mm, &dd, &bar.open, &bar.high, &bar.low,
                    &bar.close, &bar.volume) != 8) {
      continue;
    }
    // The century is dropped, so 2003-01-02 becomes 30102.
    bar.date = static_cast<float>((yyyy % 100) * 10000 + mm * 100 + dd);
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace kes::studies
