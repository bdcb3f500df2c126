#include <gtest/gtest.h>

#include <algorithm>

#include "studies/range_position.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// With the start size the lower window's band is pixel rows 296 to 349 and
// its bottom edge, K% = 0, lies on row 348.
constexpr int kBandTop = 296;
constexpr int kBandBottom = 349;

RangePosition StochasticOf(const std::vector<test::Bar>& bars, int p) {
  StudyFixture f;
  f.SetSeries(bars);
  return ComputeStochastic(f.chart.series, p);
}

// Six bars worked by hand: with p = 3 the windows of bars 1-3, 2-4, 3-5 and
// 4-6 span 8..14, 9..15, 9..15 and 7..15, so K is 5/6, 2/6, 1/6 and 4/8 of
// 100; D is the mean of three K values from bar 5 on. With p = 1 each bar is
// its own window.
std::vector<test::Bar> SixBars() {
  return Bars({{10, 12, 8, 11}, {11, 13, 9, 12}, {12, 14, 10, 13}, {13, 15, 11, 11}, {11, 12, 9, 10}, {10, 11, 7, 11}});
}

TEST(Stochastic, KAndDFromTheirFirstBarToTheLast) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int p;
    int k_first;
    float k_first_value, k_last_value;
    int d_first;
    float d_first_value, d_last_value;  // when D has a value
  };
  const Case cases[] = {
      {"three-bar windows", SixBars(), 3, 3, 500.0f / 6, 50.0f, 5, 400.0f / 9, 100.0f / 3},
      {"one-bar windows", SixBars(), 1, 1, 75.0f, 100.0f, 3, 75.0f, 400.0f / 9},
      {"one window of seven bars", SevenBars(95), 7, 7, 25.0f, 25.0f, 9, 0.0f, 0.0f},
      {"a close at the highest high", SevenBars(110), 7, 7, 100.0f, 100.0f, 9, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RangePosition s = StochasticOf(c.bars, c.p);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_FALSE(s.divides_by_zero);
    EXPECT_EQ(s.position.first, RangePositionLookback(c.p) + 1);
    EXPECT_EQ(s.position.first, c.k_first);
    EXPECT_EQ(s.position.last, count);
    EXPECT_FLOAT_EQ(s.position[c.k_first], c.k_first_value);
    EXPECT_FLOAT_EQ(s.position[count], c.k_last_value);
    EXPECT_EQ(s.average.first, c.d_first);
    EXPECT_EQ(s.average.Empty(), c.d_first > count);
    if (!s.average.Empty()) {
      EXPECT_FLOAT_EQ(s.average[c.d_first], c.d_first_value);
      EXPECT_FLOAT_EQ(s.average[count], c.d_last_value);
      EXPECT_EQ(s.average[c.d_first - 1], 0.0f);
    }
  }
}

// K and D of the shared stock series (no bar without range) at every bar,
// against the textbook formulas in double precision.
TEST(Stochastic, RealSeriesMatchesTheTextbookAtEveryBar) {
  const std::vector<test::Bar> bars = StockBars();
  ASSERT_TRUE(std::none_of(bars.begin(), bars.end(), [](const test::Bar& b) { return b.high == b.low; }));
  const int count = static_cast<int>(bars.size());
  for (const int p : {7, 14}) {
    SCOPED_TRACE(testing::Message() << "p " << p);
    const RangePosition s = StochasticOf(bars, p);
    std::vector<double> k(static_cast<std::size_t>(count) + 1, 0.0);
    for (int e = p; e <= count; ++e) {
      double highest = -1e30, lowest = 1e30;
      for (int i = e - p + 1; i <= e; ++i) {
        highest = std::max<double>(highest, bars[i - 1].high);
        lowest = std::min<double>(lowest, bars[i - 1].low);
      }
      k[e] = (bars[e - 1].close - lowest) / (highest - lowest) * 100;
      ASSERT_NEAR(s.position[e], k[e], 1e-3) << "bar " << e;
      if (e >= p + 2) {
        ASSERT_NEAR(s.average[e], (k[e - 2] + k[e - 1] + k[e]) / 3, 1e-3) << "bar " << e;
      }
    }
    EXPECT_EQ(s.position.first, p);
    EXPECT_EQ(s.average.first, p + 2);
    EXPECT_EQ(s.average.last, count);
    EXPECT_DOUBLE_EQ(s.last_window.highest, *std::max_element(&s.high[count - p + 1], &s.high[count] + 1));
    EXPECT_DOUBLE_EQ(s.last_window.lowest, *std::min_element(&s.low[count - p + 1], &s.low[count] + 1));
  }
}

// The windows stop at the first without range (all its bars 0): the flat
// bar before it is widened, the one after it is not, and D is not taken.
TEST(Stochastic, WindowWithoutRangeStopsTheWindows) {
  std::vector<test::Bar> bars = Bars({{100, 100, 100, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                      {20, 22, 18, 20}, {50, 50, 50, 50}, {20, 22, 18, 20}});
  const RangePosition s = StochasticOf(bars, 3);
  EXPECT_TRUE(s.divides_by_zero);
  EXPECT_EQ(s.position.last, 3);
  EXPECT_FLOAT_EQ(s.position[3], 0.0f);
  EXPECT_TRUE(s.average.Empty());
  EXPECT_FLOAT_EQ(s.high[1], 100.2f);
  EXPECT_EQ(s.high[6], 50.0f);

  StudyFixture f;
  f.SetSeries(bars);
  f.chart.settings.StochasticPeriod = 3;
  EXPECT_EQ(ErrorNumber([&] { DrawStochastic(f.chart); }), 11);
  EXPECT_FLOAT_EQ(f.chart.series.High[1], 100.2f);
  EXPECT_FLOAT_EQ(f.chart.series.Low[1], 99.7996f);
  EXPECT_EQ(f.chart.series.High[6], 50.0f);
}

TEST(Stochastic, KStartsAtThePeriodAndDTwoBarsLaterRisingFromTheFoot) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.chart.settings.StochasticPeriod = 7;
  DrawStochastic(f.chart);
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom), std::make_pair(f.Column(7), f.Column(30)));
  EXPECT_EQ(f.ColumnsWith(3, kBandTop, kBandBottom).first, f.Column(8));
  EXPECT_EQ(f.screen().pixel(f.Column(8), 348), 3);
}

TEST(Stochastic, TitleGivesThePeriodTheEightyAndTwentyLevelsAndTheLastValue) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int16_t stochastic_period, ma_period;
    const char* title;
  };
  const std::vector<test::Bar> far_above_start(10, test::Bar{920901, 40005, 40010, 40000, 40005});
  const Case cases[] = {
      {"close inside the window", SevenBars(95), 7, 14,
       "Stochastic -   7 MA   80% =  106  20% =  94  last St= 25   K%  D%"},
      {"close at the highest high", SevenBars(110), 7, 14,
       "Stochastic -   7 MA   80% =  106  20% =  94  last St= 100   K%  D%"},
      {"close at the lowest low", SevenBars(90), 7, 14,
       "Stochastic -   7 MA   80% =  106  20% =  94  last St= 0   K%  D%"},
      {"period 0 takes the moving-average period", SevenBars(95), 0, 5,
       "Stochastic -   5 MA   80% =  106  20% =  94  last St= 25   K%  D%"},
      {"a period longer than the series becomes Count", SevenBars(95), 9, 14,
       "Stochastic -   7 MA   80% =  106  20% =  94  last St= 25   K%  D%"},
      {"lows above 30000 leave the lowest at its start value", far_above_start, 7, 14,
       "Stochastic -   7 MA   80% =  38008  20% =  32002  last St= 99.95   K%  D%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.chart.settings.StochasticPeriod = c.stochastic_period;
    f.chart.MaPeriod = c.ma_period;
    DrawStochastic(f.chart);
    EXPECT_EQ(f.Row(37), c.title);
  }
}

TEST(Stochastic, TitleColours) {
  StudyFixture f;
  f.SetSeries(SevenBars(95));
  DrawStochastic(f.chart);
  const std::string row = f.Row(37);
  EXPECT_EQ(f.screen().cell(37, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(row.find("80%"))).fg, 15);
  EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(row.find("K%"))).fg, 12);
  EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(row.find("D%"))).fg, 3);
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

TEST(Stochastic, ReferenceLinesAtTwentyAndEightyWithTheirLabels) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  DrawStochastic(f.chart);
  EXPECT_EQ(f.screen().pixel(2, 338), 8);
  EXPECT_EQ(f.screen().pixel(2, 310), 8);
  EXPECT_EQ(f.Row(39).substr(74), " 80");
  EXPECT_EQ(f.Row(43).substr(74), " 20");
}

// The widened bar stays widened in the series, for the next drawing of the chart.
TEST(Stochastic, BarWithoutRangeIsWidenedInPlace) {
  StudyFixture f;
  std::vector<test::Bar> bars = Wave(10);
  bars[2] = test::Bar{920903, 100, 100, 100, 100};
  f.SetSeries(bars);
  DrawStochastic(f.chart);
  EXPECT_FLOAT_EQ(f.chart.series.High[3], 100.2f);
  EXPECT_FLOAT_EQ(f.chart.series.Low[3], 99.7996f);
  EXPECT_EQ(f.chart.series.High[4], bars[3].high);
  EXPECT_EQ(f.chart.series.Low[4], bars[3].low);
}

TEST(Stochastic, WindowOfZeroBarsRaisesDivisionByZero) {
  StudyFixture f;
  f.SetSeries(std::vector<test::Bar>(10, test::Bar{920901, 0, 0, 0, 0}));
  EXPECT_EQ(ErrorNumber([&] { DrawStochastic(f.chart); }), 11);
}

TEST(Stochastic, PeriodBelowOneIsRefusedInsideTheWindow) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.chart.settings.StochasticPeriod = -2;
  DrawStochastic(f.chart);
  EXPECT_EQ(f.Row(40), "    " + std::string(kNeedsMoreInformation));
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom).second, -1);
}

}  // namespace
}  // namespace kes::studies
