#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "studies/macd.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The start size: the upper window's band is pixel rows 232 to 287, the lower
// one's 296 to 349 with its zero line at MidY = 324, 24 pixels from either edge.
constexpr int kUpperTop = 232, kUpperBottom = 287;
constexpr int kLowerTop = 296, kLowerBottom = 349;
constexpr int kLowerMidY = 324;
// Right of the window's frame stand the BUY and SELL labels, also in red.
constexpr int kFrameRight = 586;

struct MacdSettings {
  int16_t short_ma, long_ma, lag;
};

void Configure(StudyFixture& f, const std::vector<test::Bar>& bars, MacdSettings s) {
  f.SetSeries(bars);
  f.chart.settings.MacdShortMa = s.short_ma;
  f.chart.settings.MacdLongMa = s.long_ma;
  f.chart.settings.MacdLag = s.lag;
}

// How far the histogram's red reaches from the zero line, over all columns.
int TallestHistogramBar(StudyFixture& f) {
  int tallest = 0;
  for (int x = 0; x <= kFrameRight; ++x) {
    for (int y = kLowerTop; y <= kLowerBottom; ++y) {
      if (f.screen().pixel(x, y) == 12) tallest = std::max(tallest, std::abs(y - kLowerMidY));
    }
  }
  return tallest;
}

// Bars whose midpoints run 100, 101, 102 ...: every average of them is exact.
std::vector<test::Bar> StraightRise(int n) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    const float mid = 99.0f + static_cast<float>(i);
    ohlc.push_back({mid, mid + 1.0f, mid - 1.0f, mid});
  }
  return Bars(ohlc);
}

struct ComputedMacd {
  MacdLines lines;
  MacdSignal signal;
};

ComputedMacd MacdOf(const std::vector<test::Bar>& bars, const MacdPeriods& p) {
  StudyFixture f;
  f.SetSeries(bars);
  ComputedMacd m{ComputeMacd(f.chart.series, p), {}};
  m.signal = ComputeMacdSignal(m.lines, p, f.chart.series.Count);
  return m;
}

// Midpoints 100, 101, ..., 119 worked by hand with S = 4, L = 8, G = 2: an
// average of p bars ending at bar i is 100 + (i - 1) - (p - 1) / 2, so the
// difference is (8 - 4) / 2 = 2 throughout, its signal 2 and the oscillator 0.
TEST(Macd, EachLineFromItsFirstBarToTheLast) {
  const MacdPeriods p{4, 8, 2};
  const ComputedMacd m = MacdOf(StraightRise(20), p);
  const FirstAndLast lines[] = {
      {"short average", m.lines.short_ma, 4, 101.5f, 117.5f},
      {"long average", m.lines.long_ma, 8, 103.5f, 115.5f},
      {"difference", m.lines.macd, 8, 2.0f, 2.0f},
      {"signal", m.signal.signal, 10, 2.0f, 2.0f},
      {"oscillator", m.signal.oscillator, 10, 0.0f, 0.0f},
  };
  for (const FirstAndLast& line : lines) ExpectFirstAndLast(line, 20);
  EXPECT_EQ(MacdLookback(p), 7);
  EXPECT_FLOAT_EQ(m.lines.price.highest, 117.5f);
  EXPECT_FLOAT_EQ(m.lines.price.lowest, 101.5f);
  EXPECT_FLOAT_EQ(m.lines.difference.highest, 2.0f);
  EXPECT_FLOAT_EQ(m.lines.difference.lowest, 2.0f);
  EXPECT_FLOAT_EQ(m.signal.oscillator_extremes.Extent(), 0.0f);
}

TEST(Macd, SignalPastTheLastBarIsEmptyAndALagOfZeroDividesByZero) {
  const ComputedMacd late = MacdOf(Wave(40), {7, 21, 20});
  EXPECT_TRUE(late.signal.signal.Empty());
  EXPECT_TRUE(late.signal.oscillator.Empty());
  StudyFixture f;
  f.SetSeries(Wave(40));
  const MacdLines lines = ComputeMacd(f.chart.series, {7, 21, 0});
  EXPECT_EQ(ErrorNumber([&] { ComputeMacdSignal(lines, {7, 21, 0}, 40); }), 11);
}

TEST(Macd, DefaultSettingsOverAHundredBarsStartEachCurveWhereItsAveragesExist) {
  StudyFixture f;
  Configure(f, Wave(100), {7, 21, 7});
  DrawMacd(f.study());
  EXPECT_EQ(f.ColumnsWith(9, kUpperTop, kUpperBottom, kFrameRight), std::make_pair(f.Column(8), f.Column(100))) << "short";
  EXPECT_EQ(f.ColumnsWith(2, kUpperTop, kUpperBottom, kFrameRight), std::make_pair(f.Column(21), f.Column(100))) << "long";
  EXPECT_EQ(f.ColumnsWith(11, kLowerTop, kLowerBottom, kFrameRight).first, f.Column(21)) << "MACD";
  EXPECT_EQ(f.ColumnsWith(14, kLowerTop, kLowerBottom, kFrameRight).first, f.Column(28)) << "signal";
  EXPECT_EQ(f.ColumnsWith(12, kLowerTop, kLowerBottom, kFrameRight), std::make_pair(f.Column(28), f.Column(100)))
      << "histogram";
}

TEST(Macd, TallestHistogramBarReachesHalfTheWindowHeight) {
  for (const auto& [what, bars] : {std::pair{"wave", Wave(100)}, std::pair{"real stock", StockBars()}}) {
    SCOPED_TRACE(what);
    StudyFixture f;
    Configure(f, bars, {7, 21, 7});
    DrawMacd(f.study());
    EXPECT_EQ(TallestHistogramBar(f), 24);
  }
}

TEST(Macd, TitlesShowThePeriodsInUseAndTheLabelsStandBesideTheLowerWindow) {
  struct Case {
    const char* what;
    int bars;
    MacdSettings settings;
    const char* upper_title;
  };
  const Case cases[] = {
      {"the default settings", 100, {7, 21, 7}, "MACD - top:   21 & 7  day MA   (gr=long   bl=short)"},
      {"settings of 0 take 20 and 6", 100, {0, 0, 7}, "MACD - top:   20 & 6  day MA   (gr=long   bl=short)"},
      {"a long period above Count becomes Count", 15, {7, 21, 7},
       "MACD - top:   15 & 7  day MA   (gr=long   bl=short)"},
      {"8 bars, one more than the short period", 8, {7, 21, 7}, "MACD - top:   8 & 7  day MA   (gr=long   bl=short)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Configure(f, Wave(c.bars), c.settings);
    DrawMacd(f.study());
    EXPECT_EQ(f.Row(29), c.upper_title);
    EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
    EXPECT_EQ(f.Row(37), "MACD Oscillator in RED -  red= bl - Y   bl= top bl - top gr   Y= averaged bl");
    EXPECT_EQ(f.screen().cell(37, 1).fg, 12);
    EXPECT_EQ(f.Row(39).substr(74), "BUY");
    EXPECT_EQ(f.Row(41).substr(74), "SELL");
    EXPECT_EQ(f.screen().cell(41, 75).fg, 12);
    EXPECT_EQ(f.run.graphics().colour(), 15);
  }
}

// Each divisor that can be 0 raises error 11 at its step, leaving the windows
// as far as they were drawn: no upper title before the signal is taken, no
// lower title before the oscillator is scaled.
TEST(Macd, ZeroDivisorsRaiseDivisionByZeroWhereTheyArise) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    MacdSettings settings;
    bool averages_drawn, upper_title, macd_line_drawn;
  };
  const Case cases[] = {
      {"a flat series has no price span", std::vector<test::Bar>(40, test::Bar{920901, 5, 6, 4, 5}), {7, 21, 7},
       false, false, false},
      {"equal periods give a MACD line of 0", Wave(40), {10, 10, 3}, true, false, false},
      {"a lag of 0", Wave(40), {7, 21, 0}, true, false, false},
      {"a constant MACD line leaves an oscillator of 0", StraightRise(40), {4, 8, 2}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Configure(f, c.bars, c.settings);
    EXPECT_EQ(ErrorNumber([&] { DrawMacd(f.study()); }), 11);
    EXPECT_EQ(f.ColumnsWith(9, kUpperTop, kUpperBottom, kFrameRight).first >= 0, c.averages_drawn);
    EXPECT_EQ(f.Row(29).empty(), !c.upper_title) << f.Row(29);
    EXPECT_EQ(f.ColumnsWith(11, kLowerTop, kLowerBottom, kFrameRight).first >= 0, c.macd_line_drawn);
    EXPECT_EQ(f.Row(37), "");
  }
}

// With L + G past the last bar no signal window is complete: the MACD line is
// drawn alone, and no sum reads beyond the series.
TEST(Macd, LagReachingPastTheLastBarLeavesSignalAndHistogramOut) {
  for (const MacdSettings s : {MacdSettings{7, 21, 20}, MacdSettings{7, 21, 999}, MacdSettings{7, 30, 999}}) {
    SCOPED_TRACE(testing::Message() << s.long_ma << " + " << s.lag);
    StudyFixture f;
    Configure(f, Wave(40), s);
    DrawMacd(f.study());
    EXPECT_EQ(f.ColumnsWith(11, kLowerTop, kLowerBottom, kFrameRight).second, f.Column(40));
    EXPECT_EQ(f.ColumnsWith(14, kLowerTop, kLowerBottom, kFrameRight).first, -1);
    EXPECT_EQ(f.ColumnsWith(12, kLowerTop, kLowerBottom, kFrameRight).first, -1);
    EXPECT_EQ(f.Row(37).find("MACD Oscillator in RED"), 0u);
  }
}

// Negative settings, and series no longer than either period (both averages
// then take the whole series, and their difference is 0), get the message
// the other studies give a series too short for them.
TEST(Macd, NegativeSettingsAndTooShortSeriesAreRefusedInTheUpperWindow) {
  const struct {
    const char* what;
    int bars;
    MacdSettings settings;
  } cases[] = {
      {"a negative short period", 40, {-3, 21, 7}},
      {"a negative long period", 40, {7, -21, 7}},
      {"a negative lag", 40, {7, 21, -1}},
      {"7 bars and the default settings", 7, {7, 21, 7}},
      {"3 bars", 3, {7, 21, 7}},
      {"6 bars and settings of 0, which take 6 and 20", 6, {0, 0, 7}},
      {"as many bars as a long period shorter than the short one", 9, {12, 9, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Configure(f, Wave(c.bars), c.settings);
    EXPECT_EQ(ErrorNumber([&] { DrawMacd(f.study()); }), std::nullopt);
    EXPECT_EQ(f.Row(32), "    " + std::string(kNeedsMoreInformation));
    EXPECT_EQ(f.ColumnsWith(9, kUpperTop, kUpperBottom, kFrameRight).first, -1);
  }
}

// Bars of closes only (high = low) are widened by the stochastic of every
// redraw while their ranges stay 0. The running sums still hold the midpoints
// of their windows: a straight rise keeps a constant MACD line, drawn along
// the lower window's top edge from bar 21 to the first signal at bar 28.
TEST(Macd, WidenedBarsLeaveTheRunningSumsExact) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= 40; ++i) {
    const float close = 99.0f + static_cast<float>(i);
    ohlc.push_back({close, close, close, close});
  }
  StudyFixture f;
  Configure(f, Bars(ohlc), {7, 21, 7});
  DrawStochastic(f.study());
  ASSERT_NE(f.chart.series.High[40], f.chart.series.Low[40]);
  DrawMacd(f.study());
  for (int j = 21; j <= 27; ++j) EXPECT_EQ(f.screen().pixel(f.Column(j), 300), 11) << "bar " << j;
}

TEST(Macd, KeyDrawsBothWindowsAndLeavesTheUpperFramedInYellow) {
  StudyFixture f;
  f.SetSeries(Wave(100));
  f.Press("^T");
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kBoth);
  EXPECT_EQ(f.Row(29).find("MACD - top:"), 0u);
  EXPECT_EQ(f.Row(37).find("MACD Oscillator in RED"), 0u);
  EXPECT_EQ(f.screen().pixel(1, 260), 14);
  EXPECT_EQ(f.screen().pixel(1, 330), 15);
}

// MACD in double precision from the bars themselves: simple averages of the
// midpoints, their difference, its average over the lag, and the oscillator.
struct ReferenceMacd {
  std::vector<double> macd, signal, oscillator;  // indexed by bar number
};

ReferenceMacd ComputeReference(const std::vector<test::Bar>& bars, int s, int l, int g) {
  const int n = static_cast<int>(bars.size());
  const auto mid = [&](int i) { return (static_cast<double>(bars[i - 1].high) + bars[i - 1].low) / 2.0; };
  const auto average = [&](int i, int p) {
    double sum = 0;
    for (int k = i - p + 1; k <= i; ++k) sum += mid(k);
    return sum / p;
  };
  ReferenceMacd r{std::vector<double>(n + 1), std::vector<double>(n + 1), std::vector<double>(n + 1)};
  for (int i = l; i <= n; ++i) r.macd[i] = average(i, s) - average(i, l);
  for (int i = l + g; i <= n; ++i) {
    for (int k = i - g + 1; k <= i; ++k) r.signal[i] += r.macd[k] / g;
    r.oscillator[i] = r.macd[i] - r.signal[i];
  }
  return r;
}

double LargestSize(const std::vector<double>& v) {
  double m = 0;
  for (const double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// The red pixel farthest from the zero line in a column.
std::optional<int> HistogramEnd(StudyFixture& f, int x) {
  std::optional<int> end;
  for (int y = kLowerTop; y <= kLowerBottom; ++y) {
    if (f.screen().pixel(x, y) == 12 && (!end || std::abs(y - kLowerMidY) > std::abs(*end - kLowerMidY))) end = y;
  }
  return end;
}

// Over a year of a real stock, every histogram bar ends within a pixel of the
// reference oscillator, and every signal dot that no bar covers stands within
// a pixel of the reference signal.
TEST(Macd, RealStockAgreesWithAReferenceInDoublePrecision) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f;
  Configure(f, bars, {7, 21, 7});
  DrawMacd(f.study());
  const ReferenceMacd r = ComputeReference(bars, 7, 21, 7);
  const double signal_scale = 24.0 / LargestSize(r.macd);
  const double bar_scale = 24.0 / LargestSize(r.oscillator);
  const int n = static_cast<int>(bars.size());
  int dots_seen = 0;
  for (int j = 28; j <= n; ++j) {
    SCOPED_TRACE(testing::Message() << "bar " << j);
    const int x = f.Column(j);
    const double bar_end = kLowerMidY - r.oscillator[j] * bar_scale;
    const std::optional<int> end = HistogramEnd(f, x);
    if (std::fabs(bar_end - kLowerMidY) >= 1.0) {
      ASSERT_TRUE(end.has_value());
      EXPECT_NEAR(*end, bar_end, 1.0);
    }
    const double dot = kLowerMidY - r.signal[j] * signal_scale;
    const bool covered =
        dot >= std::min<double>(bar_end, kLowerMidY) - 1 && dot <= std::max<double>(bar_end, kLowerMidY) + 1;
    if (covered) continue;
    ++dots_seen;
    EXPECT_TRUE(f.FirstPixel(x, static_cast<int>(std::floor(dot)) - 1, static_cast<int>(std::ceil(dot)) + 1, 14));
  }
  EXPECT_GT(dots_seen, 50);
}

// The real stock with the default settings, against the reference in double
// precision at the first and the last bar of each line.
TEST(Macd, RealStockFromTheFirstBarOfEachLineToTheLast) {
  const std::vector<test::Bar> bars = StockBars();
  const int n = static_cast<int>(bars.size());
  const ComputedMacd m = MacdOf(bars, {7, 21, 7});
  const ReferenceMacd r = ComputeReference(bars, 7, 21, 7);
  EXPECT_EQ(m.lines.macd.first, 21);
  EXPECT_EQ(m.signal.signal.first, 28);
  for (const int i : {21, 22, n}) EXPECT_NEAR(m.lines.macd[i], r.macd[i], 1e-4) << "bar " << i;
  for (const int i : {28, 29, n}) {
    EXPECT_NEAR(m.signal.signal[i], r.signal[i], 1e-4) << "bar " << i;
    EXPECT_NEAR(m.signal.oscillator[i], r.oscillator[i], 1e-4) << "bar " << i;
  }
  double largest = 0;
  for (int i = 28; i <= n; ++i) largest = std::max(largest, std::fabs(r.oscillator[i]));
  EXPECT_NEAR(m.signal.oscillator_extremes.Extent(), largest, 1e-4);
}

}  // namespace
}  // namespace kes::studies
