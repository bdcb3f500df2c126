// The price chart of a real market: a year of daily bars of one stock.
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::chart {
namespace {

using test::Bar;
using test::ChartFixture;

// Date,Open,High,Low,Close,Volume lines with ISO dates, as yymmdd bars.
std::vector<Bar> ReadStockBars() {
  std::ifstream in(test::SharedData("stock2003.csv"));
  std::vector<Bar> bars;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    int y = 0, m = 0, d = 0;
    Bar bar;
    if (std::sscanf(line.c_str(), "%d-%d-%d,%f,%f,%f,%f,%f", &y, &m, &d, &bar.open, &bar.high, &bar.low, &bar.close,
                    &bar.volume) != 8) {
      continue;
    }
    bar.date = static_cast<float>((y % 100) * 10000 + m * 100 + d);
    bar.open_interest = 0;
    bars.push_back(bar);
  }
  return bars;
}

class StockChart : public testing::TestWithParam<int16_t> {};

TEST_P(StockChart, ShowsTheLastBarAndKeepsEveryMarkInsideTheFrame) {
  const std::vector<Bar> bars = ReadStockBars();
  ASSERT_EQ(bars.size(), 253u);
  ChartFixture f;
  f.SetBars(bars, "STOCK.DC");
  f.chart.ChartType = GetParam();
  f.Prepare();
  EXPECT_EQ(f.run.Row(27).substr(0, 56), "STOCK.DC  C= 96.64 H= 97.38 L= 96.1 chg= -.15 Mid= 96.74");
  const PriceScale& s = f.chart.scale;
  for (int i = 1; i <= f.chart.series.Count; ++i) {
    ASSERT_GT(s.PriceY(f.chart.series.High[i]), 0.0f) << i;
    ASSERT_LT(s.PriceY(f.chart.series.Low[i]), 204.0f) << i;
  }
  // Between the frame and the labels only the ticks.
  const platform::Screen& screen = f.run.screen();
  for (int y = 0; y <= 204; ++y) {
    for (int x = s.ChartRightX + 3; x < 8 * (s.LabelColumn - 1); ++x) {
      const uint8_t p = screen.pixel(x, y);
      ASSERT_TRUE(p == 0 || p == 7) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, StockChart,
                         testing::Values(chart_type::kCandlebar, chart_type::kBar, chart_type::kEquivolume));

TEST(StockChart, MarksEveryMonthOfTheYear) {
  ChartFixture f;
  f.SetBars(ReadStockBars(), "STOCK.DC");
  f.Prepare();
  // March 2003 to February 2004; the new year's step 031231 -> 040102 is 8871.
  ASSERT_EQ(f.chart.month_starts.size(), 12u);
  EXPECT_EQ(f.chart.series.Date[f.chart.month_starts.front()], 30303.0f);
  EXPECT_EQ(f.chart.series.Date[f.chart.month_starts[10]], 40102.0f);
}

// The equivolume chart is scaled to the bars it keeps, so that its first
// drawing and every later redraw (which finds the bars already cut) agree.
TEST(StockChart, EquivolumeRedrawShowsTheSameChart) {
  ChartFixture f;
  f.SetBars(ReadStockBars(), "STOCK.DC");
  f.chart.ChartType = chart_type::kEquivolume;
  f.Prepare();
  ASSERT_LT(f.chart.series.Count, 253);
  EXPECT_LE(f.chart.equivolume.last_box_end, f.chart.scale.ChartRightX + 2.0f);
  const auto first = f.run.screen().pixels();
  const std::vector<uint8_t> drawn(first.begin(), first.end());
  f.Prepare();
  const auto again = f.run.screen().pixels();
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), again.begin()));
}

}  // namespace
}  // namespace kes::chart
