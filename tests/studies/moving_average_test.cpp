#include "studies/moving_average.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "study_fixture.h"

namespace kes::studies {
namespace {

// n bars of an uneven wave around 100 with ranges of several widths.
std::vector<test::Bar> UnevenWave(int n) {
  std::vector<test::Bar> bars;
  for (int i = 1; i <= n; ++i) {
    const float close = 100.0f + 7.0f * std::sin(i * 0.7f) + i * 0.1f;
    bars.push_back(test::Bar{static_cast<float>(920900 + i), close, close + 1.0f + (i % 3) * 0.5f,
                             close - 1.0f - (i % 4) * 0.25f, close});
  }
  return bars;
}

// The value an average of each type is taken of, and its weight at position
// k of a window of p bars (k = 0 the oldest).
double Value(const std::string& type, const test::Bar& bar) {
  return type == "M" ? (static_cast<double>(bar.high) + bar.low) / 2.0 : bar.close;
}
double Weight(const std::string& type, int k) { return type == "W" ? k + 1.0 : 1.0; }

struct Window {
  double average, deviation;
};

// The average and the sample standard deviation of the p bars ending at bar
// i, taken straight from their definitions.
Window WindowOf(const std::string& type, const std::vector<test::Bar>& bars, int i, int p) {
  double weighted = 0, weights = 0, sum = 0;
  for (int k = 0; k < p; ++k) {
    const double v = Value(type, bars[i - p + k]);
    weighted += Weight(type, k) * v;
    weights += Weight(type, k);
    sum += v;
  }
  const double mean = sum / p;
  double squares = 0;
  for (int k = 0; k < p; ++k) squares += std::pow(Value(type, bars[i - p + k]) - mean, 2);
  return {weighted / weights, std::sqrt(squares / (p - 1))};
}

TEST(MovingAverage, MatchesTheDefinitionsOfEveryType) {
  struct Case {
    const char* type;
    int bars, period;
  };
  for (const Case c : {Case{"S", 40, 9}, Case{"M", 40, 9}, Case{"W", 40, 9}, Case{"E", 40, 9}, Case{"S", 400, 399},
                       Case{"M", 400, 2}, Case{"W", 400, 400}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.bars << " bars, period " << c.period);
    StudyFixture f;
    const std::vector<test::Bar> bars = UnevenWave(c.bars);
    f.SetSeries(bars);
    f.chart.settings.MovingAverageType = c.type;
    f.chart.MaPeriod = static_cast<int16_t>(c.period);
    ComputeMovingAverage(f.chart);
    const chart::DerivedSeries& d = f.chart.derived;
    const bool exponential = std::string(c.type) == "E";
    for (int i = 1; i < c.period; ++i) {
      if (!exponential) {
        ASSERT_EQ(d.MaLine[i], 0.0f) << "bar " << i;
      }
      ASSERT_EQ(d.MaBand[i], 0.0f) << "bar " << i;
    }
    for (int i = c.period; i <= c.bars; ++i) {
      const Window w = WindowOf(c.type, bars, i, c.period);
      if (!exponential) {
        ASSERT_NEAR(d.MaLine[i], w.average, 2e-4) << "bar " << i;
      }
      ASSERT_NEAR(d.MaBand[i], w.deviation, 2e-3) << "bar " << i;
    }
    EXPECT_EQ(f.chart.MaPeriod, c.period);
  }
}

TEST(MovingAverage, PeriodLongerThanTheSeriesBecomesCount) {
  for (const char* type : {"S", "M", "E", "W"}) {
    SCOPED_TRACE(type);
    StudyFixture f;
    const std::vector<test::Bar> bars = UnevenWave(10);
    f.SetSeries(bars);
    f.chart.settings.MovingAverageType = type;
    f.chart.MaPeriod = 14;
    ComputeMovingAverage(f.chart);
    EXPECT_EQ(f.chart.MaPeriod, 10);
    EXPECT_NEAR(f.chart.derived.MaBand[10], WindowOf(type, bars, 10, 10).deviation, 2e-3);
    EXPECT_EQ(f.chart.derived.MaBand[9], 0.0f);
  }
}

// The smoothing factor comes from the period asked for (2 / 4), also when
// the series is shorter and the period is lowered to 3.
TEST(MovingAverage, ExponentialStartsAtTheFirstClose) {
  for (const int n : {30, 3}) {
    SCOPED_TRACE(testing::Message() << n << " bars");
    StudyFixture f;
    const std::vector<test::Bar> bars = UnevenWave(n);
    f.SetSeries(bars);
    f.chart.settings.MovingAverageType = 'E';
    f.chart.MaPeriod = 4;
    ComputeMovingAverage(f.chart);
    EXPECT_EQ(f.chart.derived.MaLine[1], bars[0].close);
    EXPECT_FLOAT_EQ(f.chart.derived.MaLine[2], (bars[1].close + bars[0].close) / 2);
    EXPECT_FLOAT_EQ(f.chart.derived.MaLine[3], (bars[2].close + f.chart.derived.MaLine[2]) / 2);
  }
}

// Equal values leave p * squares - sum^2 a hair below 0 after rounding; the
// band must be 0, not the root of a negative number.
TEST(MovingAverage, EqualValuesGiveAZeroBand) {
  for (const char* type : {"S", "M", "E", "W"}) {
    SCOPED_TRACE(type);
    StudyFixture f;
    f.SetSeries(std::vector<test::Bar>(30, test::Bar{920901, 100.1f, 100.3f, 99.9f, 100.1f}));
    f.chart.settings.MovingAverageType = type;
    f.chart.MaPeriod = 7;
    ComputeMovingAverage(f.chart);
    for (int i = 7; i <= 30; ++i) ASSERT_EQ(f.chart.derived.MaBand[i], 0.0f) << "bar " << i;
    EXPECT_FLOAT_EQ(f.chart.derived.MaLine[30], 100.1f);
  }
}

// 0 divides the average by zero, 1 the band's (p - 1) * p; a negative period
// has no window and is refused the same way, leaving MaPeriod at 0 for what
// reads the average from bar MaPeriod on.
TEST(MovingAverage, PeriodsWithoutABandRaiseDivisionByZero) {
  for (const char* type : {"S", "M", "E", "W", "m"}) {
    for (const int16_t period : {0, 1, -3}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", period " << period);
      StudyFixture f;
      f.SetSeries(UnevenWave(20));
      f.chart.settings.MovingAverageType = type;
      f.chart.MaPeriod = period;
      EXPECT_EQ(ErrorNumber([&] { ComputeMovingAverage(f.chart); }), 11);
      EXPECT_EQ(f.chart.MaPeriod, std::max<int16_t>(period, 0));
    }
  }
}

TEST(MovingAverage, TypeIsReadWithoutRegardToCase) {
  StudyFixture f;
  f.SetSeries(UnevenWave(20));
  f.chart.MaPeriod = 5;
  f.chart.settings.MovingAverageType = 'S';
  ComputeMovingAverage(f.chart);
  const chart::DerivedSeries upper = f.chart.derived;
  f.chart.settings.MovingAverageType = 's';
  ComputeMovingAverage(f.chart);
  EXPECT_EQ(f.chart.derived.MaLine, upper.MaLine);
  EXPECT_EQ(f.chart.derived.MaBand, upper.MaBand);
}

// The period is kept, longer than the series too; only one below 0 becomes 0.
TEST(MovingAverage, UnknownTypeLeavesAverageAndBandZero) {
  const struct {
    int16_t period, period_after;
  } periods[] = {{0, 0}, {30, 30}, {-4, 0}};
  for (const char* type : {"X", "", "SS"}) {
    for (const auto& p : periods) {
      SCOPED_TRACE(testing::Message() << "type \"" << type << "\", period " << p.period);
      StudyFixture f;
      f.SetSeries(UnevenWave(20));
      f.chart.derived.MaLine.fill(5.0f);
      f.chart.derived.MaBand.fill(5.0f);
      f.chart.settings.MovingAverageType = type;
      f.chart.MaPeriod = p.period;
      EXPECT_EQ(ErrorNumber([&] { ComputeMovingAverage(f.chart); }), std::nullopt);
      EXPECT_EQ(f.chart.derived.MaLine, chart::Series{});
      EXPECT_EQ(f.chart.derived.MaBand, chart::Series{});
      EXPECT_EQ(f.chart.MaPeriod, p.period_after);
    }
  }
}

}  // namespace
}  // namespace kes::studies
