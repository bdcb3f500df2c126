#include <gtest/gtest.h>

#include "studies/rate_of_change.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The lower window at the start size: band rows 296 to 349, frame from 300 to 348.
constexpr int kBandTop = 296, kBandBottom = 349;

// Bars 2 wide around the given midpoints; a midpoint of 0 makes a bar of all zeros.
std::vector<test::Bar> Midpoints(const std::vector<float>& mids) {
  std::vector<std::array<float, 4>> ohlc;
  for (const float m : mids) {
    const float half = m == 0.0f ? 0.0f : 1.0f;
    ohlc.push_back({m, m + half, m - half, m});
  }
  return Bars(ohlc);
}

// A zig-zag with a slight climb, so that no period gives equal ratios throughout.
std::vector<test::Bar> Climb(int n) {
  std::vector<float> mids;
  for (int i = 1; i <= n; ++i) mids.push_back(100.0f + static_cast<float>((i * 7) % 11) + 0.1f * static_cast<float>(i));
  return Midpoints(mids);
}

// The rows of the band where the reference lines' colour stands in a column
// left of the curve.
std::vector<int> ReferenceRows(StudyFixture& f) {
  std::vector<int> rows;
  for (int y = kBandTop; y <= kBandBottom; ++y) {
    if (f.screen().pixel(2, y) == 7) rows.push_back(y);
  }
  return rows;
}

RateOfChange RatesOf(const std::vector<float>& mids, int p, float before_first = 0.0f) {
  StudyFixture f;
  f.SetSeries(Midpoints(mids));
  return ComputeRateOfChange(f.chart.series, f.chart.derived.BarRange, before_first, p);
}

TEST(RateOfChange, RatiosFromTheFirstBarWithABaseToTheLast) {
  struct Case {
    const char* what;
    std::vector<float> mids;
    int p;
    float before_first;
    float first_value, last_value, highest, lowest;
  };
  const Case cases[] = {
      {"10% a bar", {100, 110, 121, 133.1f}, 1, 0, 1.1f, 1.1f, 1.1f, 1.1f},
      {"two bars back", {100, 50, 100, 200}, 2, 0, 1.0f, 4.0f, 4.0f, 1.0f},
      {"a bar without a midpoint takes the one before", {100, 0, 120}, 1, 0, 1.0f, 1.2f, 1.2f, 1.0f},
      {"a first bar without one takes the last average", {0, 110}, 1, 100, 1.1f, 1.1f, 1.1f, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RateOfChange roc = RatesOf(c.mids, c.p, c.before_first);
    const int count = static_cast<int>(c.mids.size());
    EXPECT_EQ(roc.ratio.first, c.p + 1);
    EXPECT_EQ(roc.ratio.first, RateOfChangeLookback(c.p) + 1);
    EXPECT_EQ(roc.ratio.last, count);
    EXPECT_FLOAT_EQ(roc.ratio[c.p + 1], c.first_value);
    EXPECT_FLOAT_EQ(roc.ratio[count], c.last_value);
    EXPECT_FLOAT_EQ(roc.ratios.highest, c.highest);
    EXPECT_FLOAT_EQ(roc.ratios.lowest, c.lowest);
  }
  EXPECT_EQ(ErrorNumber([] { RatesOf({0, 5}, 1); }), 11);
}

TEST(RateOfChange, RealSeriesRatiosOfTheMidpoints) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f;
  f.SetSeries(bars);
  const RateOfChange roc = ComputeRateOfChange(f.chart.series, f.chart.derived.BarRange, 0, 10);
  const auto mid = [&](int i) { return (static_cast<double>(bars[i - 1].high) + bars[i - 1].low) / 2; };
  double highest = 0, lowest = 1e9;
  for (int i = 11; i <= static_cast<int>(bars.size()); ++i) {
    ASSERT_NEAR(roc.ratio[i], mid(i) / mid(i - 10), 1e-6) << "bar " << i;
    highest = std::max(highest, mid(i) / mid(i - 10));
    lowest = std::min(lowest, mid(i) / mid(i - 10));
  }
  EXPECT_NEAR(roc.ratios.highest, highest, 1e-6);
  EXPECT_NEAR(roc.ratios.lowest, lowest, 1e-6);
}

TEST(RateOfChange, KeysSetThePeriodBeforeDrawing) {
  struct Case {
    int16_t period;
    const char* keys;
    int16_t period_after;
    const char* title;
  };
  // 40 bars: [ goes up to 38, ] down to 2; 0 stands for 10.
  const Case cases[] = {
      {0, "^O", 10, "Rate of Change (based on 10  days)"},
      {7, "^O", 7, "Rate of Change (based on 7  days)"},
      {2, "]", 2, "Rate of Change (based on 2  days)"},
      {3, "]", 2, "Rate of Change (based on 2  days)"},
      {38, "[", 38, "Rate of Change (based on 38  days)"},
      {37, "[", 38, "Rate of Change (based on 38  days)"},
      {0, "[", 11, "Rate of Change (based on 11  days)"},
      {0, "]", 9, "Rate of Change (based on 9  days)"},
      {10, "[[]]]", 9, "Rate of Change (based on 9  days)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << " then " << c.keys);
    StudyFixture f;
    f.SetSeries(Climb(40));
    f.chart.loop.roc_period = c.period;
    f.Press(c.keys);
    EXPECT_EQ(f.chart.loop.roc_period, c.period_after);
    EXPECT_EQ(f.Row(37).find(c.title), 0u) << f.Row(37);
    EXPECT_EQ(f.chart.loop.window_marks, window_mark::kLower);
  }
}

// The key marks the lower window, so the study draws there whichever window
// the study before it used.
TEST(RateOfChange, DrawsInTheLowerWindowAfterAnUpperStudy) {
  StudyFixture f;
  f.SetSeries(Climb(40));
  f.Press("^C^O");
  EXPECT_EQ(f.Row(29).find("Midpoint Rule"), 0u);
  EXPECT_EQ(f.Row(37).find("Rate of Change (based on 10  days)"), 0u);
  EXPECT_EQ(f.screen().pixel(1, 260), 14);  // the upper window framed in yellow
}

TEST(RateOfChange, TitleAndLabelsGiveTheExtremesInPerCentTruncated) {
  struct Case {
    const char* what;
    std::vector<float> mids;
    int16_t period;
    const char* title;
    const char* top_label;
    const char* bottom_label;
  };
  const Case cases[] = {
      // Ratios 1.0537, 1 and 99 / 105.37.
      {"1.0537 is 105.3", {100, 100, 105.37f, 100, 99}, 2,
       "Rate of Change (based on 2  days) Max %= 105.3  Min%= 93.9    1% Bands    ROC%", "105.3", "93.9"},
      // Bar 1 takes MaLine(Count) = 50, bar 3 takes bar 2's 100: ratios 2, 1.1, 1.2.
      {"bars without a midpoint take the one before", {0, 100, 0, 110, 120}, 2,
       "Rate of Change (based on 2  days) Max %= 200  Min%= 110    1% Bands    ROC%", "200", "110"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Midpoints(c.mids));
    f.chart.derived.MaLine[f.chart.series.Count] = 50.0f;
    f.chart.loop.roc_period = c.period;
    DrawRateOfChange(f.study());
    EXPECT_EQ(f.Row(37), c.title);
    EXPECT_EQ(f.Row(39).substr(74), c.top_label);
    EXPECT_EQ(f.Row(42), "");
    EXPECT_EQ(f.Row(43).substr(74), c.bottom_label);
    EXPECT_EQ(f.screen().cell(37, 1).fg, 12);
    EXPECT_EQ(f.screen().cell(37, 35).fg, 12);
    EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(f.Row(37).find("1%"))).fg, 7);
    EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(f.Row(37).find("ROC%"))).fg, 15);
  }
}

// The 100% line at (1 - Min) * Scale above the bottom edge, the 1% lines at
// rounded offsets: the upper one at most the window height less a pixel, the
// lower one at least a pixel; lines that fall outside the band are cut.
TEST(RateOfChange, ReferenceLinesStayInTheWindow) {
  struct Case {
    const char* what;
    std::vector<float> mids;
    int16_t period;
    std::vector<int> rows;
  };
  const Case cases[] = {
      // Scale 48 / 0.04 = 1200: 100% 24 pixels up, 101% 36, 99% 12.
      {"ratios 0.98 and 1.02", {100, 100, 98, 102}, 2, {312, 324, 336}},
      // Ratios 0.9 and 0.95: 101% held at 47 pixels, 99% and 100% above the band.
      {"ratios below 0.99", {100, 100, 90, 95}, 2, {301}},
      // Ratios near 1.5 only 0.0004 apart: 100% and 101% lie far below the
      // window (further than 16 bits would hold), 99% is held 1 pixel up.
      {"ratios far above 1.01", {100, 150, 225, 337.6f}, 1, {347}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Midpoints(c.mids));
    f.chart.loop.roc_period = c.period;
    DrawRateOfChange(f.study());
    EXPECT_EQ(ReferenceRows(f), c.rows);
    EXPECT_EQ(f.screen().pixel(2, 348), 15);  // the frame's bottom edge
  }
}

TEST(RateOfChange, CurveJoinsTheRatiosFromTheSecondOne) {
  StudyFixture f;
  f.SetSeries(Climb(40));
  f.chart.loop.roc_period = 10;
  DrawRateOfChange(f.study());
  int left = -1;
  for (int x = 0; x <= 586 && left < 0; ++x) {
    if (f.FirstPixel(x, kBandTop, kBandBottom, 11)) left = x;
  }
  EXPECT_EQ(left, f.Column(11));
}

TEST(RateOfChange, EqualRatiosRaiseDivisionByZero) {
  StudyFixture f;
  f.SetSeries(Midpoints({100, 100, 100, 100, 100, 100}));
  f.chart.loop.roc_period = 2;
  EXPECT_EQ(ErrorNumber([&] { DrawRateOfChange(f.study()); }), 11);
}

// Without two ratios to show (a period from Count - 1 on, or below 1 after [
// on a single bar) the study writes the common message and reads no bar
// before the first.
TEST(RateOfChange, PeriodsLeavingFewerThanTwoRatiosAreRefused) {
  struct Case {
    const char* what;
    int bars;
    int16_t period;
    const char* keys;
    int16_t period_after;
  };
  const Case cases[] = {
      {"period equal to Count", 10, 10, "^O", 10},
      {"period 0 with fewer than 11 bars", 6, 0, "^O", 10},
      {"[ with one bar", 1, 5, "[", -1},
      {"] from Count leaves one ratio", 10, 10, "]", 9},
      {"period 0 with 11 bars leaves one ratio", 11, 0, "^O", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Climb(c.bars));
    f.chart.loop.roc_period = c.period;
    EXPECT_EQ(ErrorNumber([&] { f.Press(c.keys); }), std::nullopt);
    EXPECT_EQ(f.chart.loop.roc_period, c.period_after);
    EXPECT_EQ(f.Row(37), "");
    EXPECT_EQ(f.Row(40), "    " + std::string(kNeedsMoreInformation));
  }
}

}  // namespace
}  // namespace kes::studies
