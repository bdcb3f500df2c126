#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "chart/price_chart.h"
#include "studies/moving_average.h"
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
double Value(AverageType type, const test::Bar& bar) {
  return type == AverageType::Midpoint ? (static_cast<double>(bar.high) + bar.low) / 2.0 : bar.close;
}
double Weight(AverageType type, int k) { return type == AverageType::Weighted ? k + 1.0 : 1.0; }

struct Window {
  double average, deviation;
};

// The average and the sample standard deviation of the p bars ending at bar
// i, taken straight from their definitions; the exponential average from its
// recursion with the factor 2 / p of the period asked for.
Window WindowOf(AverageType type, const std::vector<test::Bar>& bars, int i, int p, int asked = 0) {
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
  double average = weighted / weights;
  if (type == AverageType::Exponential) {
    const double factor = 2.0 / (asked == 0 ? p : asked);
    average = bars[0].close;
    for (int k = 1; k < i; ++k) average += (bars[k].close - average) * factor;
  }
  return {average, p > 1 ? std::sqrt(squares / (p - 1)) : 0.0};
}

const char* NameOf(AverageType type) {
  switch (type) {
    case AverageType::Midpoint: return "M";
    case AverageType::Simple: return "S";
    case AverageType::Exponential: return "E";
    case AverageType::Weighted: return "W";
    case AverageType::None: break;
  }
  return "none";
}

MovingAverage AverageOf(const std::vector<test::Bar>& bars, AverageType type, int period) {
  StudyFixture f;
  f.SetSeries(bars);
  return ComputeMovingAverage(f.chart.series, f.chart.derived.BarRange, type, period);
}

// Closes 1 to 10, each bar from close - 1 to close + 1, so that the midpoints
// are the closes too.
std::vector<test::Bar> OneToTen() {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= 10; ++i) ohlc.push_back({float(i), i + 1.0f, i - 1.0f, float(i)});
  return Bars(ohlc);
}

// The first bar with a value, that value and the last one, of the average and
// of its band, worked out by hand for closes 1 to 10: every window of p
// consecutive whole numbers has the mean of its ends and the deviation of
// 1..p, (p (p + 1) / 12)^0.5. The weighted average of 1, 2, 3 is 14 / 6.
TEST(MovingAverage, FirstBarFirstAndLastValuesOfEveryType) {
  struct Case {
    AverageType type;
    int period;
    int first_line;
    float first_average, last_average;
    float band;  // of every window
    int period_used;
  };
  const Case cases[] = {
      {AverageType::Simple, 3, 3, 2.0f, 9.0f, 1.0f, 3},
      {AverageType::Midpoint, 3, 3, 2.0f, 9.0f, 1.0f, 3},
      {AverageType::Weighted, 3, 3, 14.0f / 6.0f, 56.0f / 6.0f, 1.0f, 3},
      // 1, then 1 + (2 - 1) * 2 / 3, ..., 10 - (1 - 3^-9) / 2 at bar 10.
      {AverageType::Exponential, 3, 1, 1.0f, 9.500025f, 1.0f, 3},
      {AverageType::Simple, 4, 4, 2.5f, 8.5f, std::sqrt(5.0f / 3.0f), 4},
      {AverageType::Simple, 10, 10, 5.5f, 5.5f, std::sqrt(55.0f / 6.0f), 10},
      {AverageType::Simple, 14, 10, 5.5f, 5.5f, std::sqrt(55.0f / 6.0f), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << NameOf(c.type) << ", period " << c.period);
    const MovingAverage a = AverageOf(OneToTen(), c.type, c.period);
    EXPECT_EQ(a.period, c.period_used);
    EXPECT_FALSE(a.divides_by_zero);
    EXPECT_EQ(a.line.first, c.first_line);
    EXPECT_EQ(a.line.last, 10);
    EXPECT_FLOAT_EQ(a.line[c.first_line], c.first_average);
    EXPECT_FLOAT_EQ(a.line[10], c.last_average);
    EXPECT_EQ(a.band.first, MovingAverageLookback(c.period_used) + 1);
    EXPECT_EQ(a.band.last, 10);
    EXPECT_NEAR(a.band[a.band.first], c.band, 1e-5);
    EXPECT_NEAR(a.band[10], c.band, 1e-5);
  }
}

TEST(MovingAverage, MatchesTheDefinitionsOfEveryType) {
  struct Case {
    AverageType type;
    int bars, period;
  };
  for (const Case c : {Case{AverageType::Simple, 40, 9}, Case{AverageType::Midpoint, 40, 9},
                       Case{AverageType::Weighted, 40, 9}, Case{AverageType::Exponential, 40, 9},
                       Case{AverageType::Simple, 400, 399}, Case{AverageType::Midpoint, 400, 2},
                       Case{AverageType::Weighted, 400, 400}, Case{AverageType::Exponential, 400, 14}}) {
    SCOPED_TRACE(testing::Message() << "type " << NameOf(c.type) << ", " << c.bars << " bars, period " << c.period);
    const std::vector<test::Bar> bars = UnevenWave(c.bars);
    const MovingAverage a = AverageOf(bars, c.type, c.period);
    const bool exponential = c.type == AverageType::Exponential;
    for (int i = 1; i < c.period; ++i) {
      if (!exponential) {
        ASSERT_EQ(a.line[i], 0.0f) << "bar " << i;
      }
      ASSERT_EQ(a.band[i], 0.0f) << "bar " << i;
    }
    for (int i = exponential ? 1 : c.period; i <= c.bars; ++i) {
      const Window w = WindowOf(c.type, bars, i, std::min(i, c.period), c.period);
      ASSERT_NEAR(a.line[i], w.average, 2e-4) << "bar " << i;
      if (i >= c.period) {
        ASSERT_NEAR(a.band[i], w.deviation, 2e-3) << "bar " << i;
      }
    }
    EXPECT_EQ(a.period, c.period);
  }
}

// The shared stock series, every type with the chart's start period of 14:
// the first and the last values against the definitions.
TEST(MovingAverage, RealSeriesFromTheFirstToTheLastBar) {
  const std::vector<test::Bar> bars = StockBars();
  const int count = static_cast<int>(bars.size());
  for (const AverageType type :
       {AverageType::Simple, AverageType::Midpoint, AverageType::Weighted, AverageType::Exponential}) {
    SCOPED_TRACE(NameOf(type));
    const MovingAverage a = AverageOf(bars, type, 14);
    EXPECT_EQ(a.band.first, 14);
    EXPECT_EQ(a.line.first, type == AverageType::Exponential ? 1 : 14);
    EXPECT_NEAR(a.line[a.line.first], WindowOf(type, bars, a.line.first, std::min(a.line.first, 14), 14).average, 1e-3);
    EXPECT_NEAR(a.line[count], WindowOf(type, bars, count, 14).average, 1e-3);
    EXPECT_NEAR(a.band[14], WindowOf(type, bars, 14, 14).deviation, 1e-3);
    EXPECT_NEAR(a.band[count], WindowOf(type, bars, count, 14).deviation, 1e-3);
  }
}

// The smoothing factor comes from the period asked for (2 / 4), also when
// the series is shorter and the period is lowered to 3.
TEST(MovingAverage, ExponentialStartsAtTheFirstClose) {
  for (const int n : {30, 3}) {
    SCOPED_TRACE(testing::Message() << n << " bars");
    const std::vector<test::Bar> bars = UnevenWave(n);
    const MovingAverage a = AverageOf(bars, AverageType::Exponential, 4);
    EXPECT_EQ(a.line.first, 1);
    EXPECT_EQ(a.line[1], bars[0].close);
    EXPECT_FLOAT_EQ(a.line[2], (bars[1].close + bars[0].close) / 2);
    EXPECT_FLOAT_EQ(a.line[3], (bars[2].close + a.line[2]) / 2);
  }
}

// Equal values leave p * squares - sum^2 a hair below 0 after rounding; the
// band must be 0, not the root of a negative number.
TEST(MovingAverage, EqualValuesGiveAZeroBand) {
  for (const AverageType type :
       {AverageType::Simple, AverageType::Midpoint, AverageType::Weighted, AverageType::Exponential}) {
    SCOPED_TRACE(NameOf(type));
    const MovingAverage a =
        AverageOf(std::vector<test::Bar>(30, test::Bar{920901, 100.1f, 100.3f, 99.9f, 100.1f}), type, 7);
    for (int i = 7; i <= 30; ++i) ASSERT_EQ(a.band[i], 0.0f) << "bar " << i;
    EXPECT_FLOAT_EQ(a.line[30], 100.1f);
  }
}

// 0 leaves the average without a divisor, 1 the band's (p - 1) * p; a
// negative period has no window and is refused the same way, with the period
// 0 for what reads the average from bar MaPeriod on. The average of period 1
// is computed all the same.
TEST(MovingAverage, PeriodsWithoutABandDivideByZero) {
  const std::vector<test::Bar> bars = UnevenWave(20);
  for (const AverageType type :
       {AverageType::Simple, AverageType::Midpoint, AverageType::Weighted, AverageType::Exponential}) {
    for (const int period : {0, 1, -3}) {
      SCOPED_TRACE(testing::Message() << "type " << NameOf(type) << ", period " << period);
      const MovingAverage a = AverageOf(bars, type, period);
      EXPECT_TRUE(a.divides_by_zero);
      EXPECT_EQ(a.period, std::max(period, 0));
      EXPECT_TRUE(a.band.Empty());
      EXPECT_EQ(a.band.value, Series{});
      if (period == 1) {
        EXPECT_NEAR(a.line[20], WindowOf(type, bars, 20, 1, 1).average, 1e-3);
      } else {
        EXPECT_TRUE(a.line.Empty());
        EXPECT_EQ(a.line.value, Series{});
      }
    }
  }
}

TEST(MovingAverage, TypeIsReadWithoutRegardToCase) {
  const struct {
    const char* setting;
    AverageType type;
  } cases[] = {{"S", AverageType::Simple},      {"s", AverageType::Simple},   {"m", AverageType::Midpoint},
               {"E", AverageType::Exponential}, {"w", AverageType::Weighted}, {"X", AverageType::None},
               {"", AverageType::None},         {"SS", AverageType::None},    {" S", AverageType::None}};
  for (const auto& c : cases) EXPECT_EQ(AverageTypeOf(c.setting), c.type) << '"' << c.setting << '"';
}

// The period is kept, longer than the series too; only one below 0 becomes 0.
TEST(MovingAverage, UnknownTypeComputesNothing) {
  const struct {
    int period, period_after;
  } periods[] = {{0, 0}, {30, 30}, {-4, 0}};
  for (const auto& p : periods) {
    SCOPED_TRACE(testing::Message() << "period " << p.period);
    const MovingAverage a = AverageOf(UnevenWave(20), AverageType::None, p.period);
    EXPECT_FALSE(a.divides_by_zero);
    EXPECT_EQ(a.period, p.period_after);
    EXPECT_EQ(a.line.value, Series{});
    EXPECT_EQ(a.band.value, Series{});
  }
}

// The chart keeps the period used as its MaPeriod and replaces its average
// and band whole; a period without a band fails once the average of period 1
// is kept, which the price read-outs and the printout then show.
TEST(ChartMovingAverage, KeepsThePeriodUsedAndTheAverageBeforeAFailure) {
  const struct {
    const char* type;
    int16_t period;
    int bars;
    std::optional<int> error;
    int16_t period_after;
    bool line_kept;
  } cases[] = {
      {"M", 14, 30, std::nullopt, 14, true}, {"S", 40, 30, std::nullopt, 30, true}, {"M", 1, 30, 11, 1, true},
      {"E", 14, 1, 11, 1, true},              {"W", -3, 30, 11, 0, false},           {"s", 0, 30, 11, 0, false},
      {"X", 40, 30, std::nullopt, 40, false}, {"", -2, 30, std::nullopt, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type \"" << c.type << "\", period " << c.period << ", " << c.bars << " bars");
    StudyFixture f;
    f.SetSeries(UnevenWave(c.bars));
    f.chart.derived.MaLine.fill(5.0f);
    f.chart.derived.MaBand.fill(5.0f);
    f.chart.settings.MovingAverageType = c.type;
    f.chart.MaPeriod = c.period;
    EXPECT_EQ(ErrorNumber([&] { chart::FillMovingAverage(f.chart); }), c.error);
    EXPECT_EQ(f.chart.MaPeriod, c.period_after);
    EXPECT_EQ(f.chart.derived.MaLine[c.bars] != 0.0f, c.line_kept);
    EXPECT_EQ(f.chart.derived.MaBand[1], 0.0f);
    EXPECT_EQ(f.chart.derived.MaBand[c.bars] != 0.0f, !c.error && c.line_kept);
  }
}

}  // namespace
}  // namespace kes::studies
