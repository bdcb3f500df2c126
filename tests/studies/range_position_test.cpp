// The stochastic and Williams %R as values: where each close lies in the
// range of its window, the three-bar average, the widened flat bars and the
// window without range.
#include <gtest/gtest.h>

#include <algorithm>

#include "studies/range_position.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

using Compute = RangePosition (*)(const PriceSeries&, int);
using Draw = StudyFunction;

RangePosition PositionOf(Compute compute, const std::vector<test::Bar>& bars, int p) {
  StudyFixture f;
  f.SetSeries(bars);
  return compute(f.chart.series, p);
}

// Six bars worked by hand: with p = 3 the windows of bars 1-3, 2-4, 3-5 and
// 4-6 span 8..14, 9..15, 9..15 and 7..15, so K is 5/6, 2/6, 1/6 and 4/8 of
// 100 and %R -1/6, -4/6, -5/6 and -4/8 of 100; D is the mean of three values
// from bar 5 on. With p = 1 each bar is its own window.
std::vector<test::Bar> SixBars() {
  return Bars({{10, 12, 8, 11}, {11, 13, 9, 12}, {12, 14, 10, 13}, {13, 15, 11, 11}, {11, 12, 9, 10}, {10, 11, 7, 11}});
}

TEST(RangePosition, KAndDFromTheirFirstBarToTheLast) {
  struct Case {
    const char* what;
    Compute compute;
    std::vector<test::Bar> bars;
    int p;
    int k_first;
    float k_first_value, k_last_value;
    int d_first;
    float d_first_value, d_last_value;  // when D has a value
  };
  const Case cases[] = {
      {"stochastic, three-bar windows", ComputeStochastic, SixBars(), 3, 3, 500.0f / 6, 50.0f, 5, 400.0f / 9,
       100.0f / 3},
      {"stochastic, one-bar windows", ComputeStochastic, SixBars(), 1, 1, 75.0f, 100.0f, 3, 75.0f, 400.0f / 9},
      {"stochastic, one window of seven bars", ComputeStochastic, SevenBars(95), 7, 7, 25.0f, 25.0f, 9, 0, 0},
      {"stochastic, a close at the highest high", ComputeStochastic, SevenBars(110), 7, 7, 100.0f, 100.0f, 9, 0, 0},
      {"%R, three-bar windows", ComputeWilliamsR, SixBars(), 3, 3, -100.0f / 6, -50.0f, 5, -500.0f / 9,
       -200.0f / 3},
      {"%R, one-bar windows", ComputeWilliamsR, SixBars(), 1, 1, -25.0f, 0.0f, 3, -25.0f, -500.0f / 9},
      {"%R, one window of seven bars", ComputeWilliamsR, SevenBars(95), 7, 7, -75.0f, -75.0f, 9, 0, 0},
      {"%R, a close at the lowest low", ComputeWilliamsR, SevenBars(90), 7, 7, -100.0f, -100.0f, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RangePosition r = PositionOf(c.compute, c.bars, c.p);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_FALSE(r.divides_by_zero);
    EXPECT_EQ(r.position.first, RangePositionLookback(c.p) + 1);
    EXPECT_EQ(r.position.first, c.k_first);
    EXPECT_EQ(r.position.last, count);
    EXPECT_FLOAT_EQ(r.position[c.k_first], c.k_first_value);
    EXPECT_FLOAT_EQ(r.position[count], c.k_last_value);
    EXPECT_EQ(r.average.first, c.d_first);
    EXPECT_EQ(r.average.Empty(), c.d_first > count);
    if (!r.average.Empty()) {
      EXPECT_FLOAT_EQ(r.average[c.d_first], c.d_first_value);
      EXPECT_FLOAT_EQ(r.average[count], c.d_last_value);
      EXPECT_EQ(r.average[c.d_first - 1], 0.0f);
    }
  }
}

// K and D of the shared stock series (no bar without range) at every bar,
// against the textbook formulas in double precision.
TEST(RangePosition, RealSeriesStochasticMatchesTheTextbookAtEveryBar) {
  const std::vector<test::Bar> bars = StockBars();
  ASSERT_TRUE(std::none_of(bars.begin(), bars.end(), [](const test::Bar& b) { return b.high == b.low; }));
  const int count = static_cast<int>(bars.size());
  for (const int p : {7, 14}) {
    SCOPED_TRACE(testing::Message() << "p " << p);
    const RangePosition s = PositionOf(ComputeStochastic, bars, p);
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
// bar before it is widened, each study by its own rule, the one after it is
// not, and no average is taken. The study keeps the widened bars in the
// series and then fails.
TEST(RangePosition, WindowWithoutRangeStopsTheWindows) {
  const std::vector<test::Bar> bars = Bars({{100, 100, 100, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                            {20, 22, 18, 20}, {50, 50, 50, 50}, {20, 22, 18, 20}});
  const struct {
    const char* what;
    Compute compute;
    Draw draw;
    float widened_high, widened_low;
  } studies[] = {
      {"stochastic: 0.2% of the high up, 0.2% of the raised high down", ComputeStochastic, DrawStochastic, 100.2f,
       99.7996f},
      {"%R: 0.15% up and down", ComputeWilliamsR, DrawWilliamsR, 100.15f, 99.85f},
  };
  for (const auto& c : studies) {
    SCOPED_TRACE(c.what);
    const RangePosition r = PositionOf(c.compute, bars, 3);
    EXPECT_TRUE(r.divides_by_zero);
    EXPECT_EQ(r.position.last, 3);
    EXPECT_TRUE(r.average.Empty());
    EXPECT_FLOAT_EQ(r.high[1], c.widened_high);
    EXPECT_FLOAT_EQ(r.low[1], c.widened_low);
    EXPECT_EQ(r.high[6], 50.0f);

    StudyFixture f;
    f.SetSeries(bars);
    f.chart.settings.StochasticPeriod = 3;
    EXPECT_EQ(ErrorNumber([&] { c.draw(f.study()); }), 11);
    EXPECT_FLOAT_EQ(f.chart.series.High[1], c.widened_high);
    EXPECT_FLOAT_EQ(f.chart.series.Low[1], c.widened_low);
    EXPECT_EQ(f.chart.series.High[6], 50.0f);
    EXPECT_EQ(f.chart.series.Low[6], 50.0f);
  }
}

TEST(RangePosition, PeriodIsTheSettingOrTheMovingAveragePeriodAtMostCount) {
  const struct {
    int setting, ma_period, count, period;
  } cases[] = {{7, 14, 30, 7}, {0, 14, 30, 14}, {9, 14, 7, 7}, {0, 40, 30, 30}, {-2, 14, 30, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(RangePositionPeriod(c.setting, c.ma_period, c.count), c.period)
        << c.setting << ", " << c.ma_period << ", " << c.count;
  }
}

}  // namespace
}  // namespace kes::studies
