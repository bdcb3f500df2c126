#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/rounding.h"
#include "studies/adx.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The start size: the upper window's frame runs from pixel row 236 to 284,
// the lower one's from 300 to 348; the curves are drawn inside those rows.
constexpr int kUpperTop = 236, kUpperBottom = 284;
constexpr int kLowerTop = 300, kLowerBottom = 348;

struct Titles {
  int period = -1;
  float last = NAN, up = NAN, down = NAN;
};

Titles ReadTitles(StudyFixture& f) {
  Titles t;
  EXPECT_EQ(std::sscanf(f.Row(29).c_str(), "ADX indicator Averaged %d days       Last = %f", &t.period, &t.last), 2)
      << f.Row(29);
  EXPECT_EQ(std::sscanf(f.Row(37).c_str(), "+DM value Last = %f -DM value Last = %f", &t.up, &t.down), 2)
      << f.Row(37);
  return t;
}

Titles DrawWithPeriod(StudyFixture& f, const std::vector<test::Bar>& bars, int16_t period) {
  f.SetSeries(bars);
  f.chart.MaPeriod = period;
  DrawAdx(f.study());
  return ReadTitles(f);
}

// A bar whose high rises by exactly as much as its low falls: the textbook
// gives neither movement to such a bar, the study counts it upward.
enum class TieRule { Neither, Upward };

bool IsTie(const test::Bar& before, const test::Bar& bar) {
  const double up = static_cast<double>(bar.high) - before.high;
  return up > 0 && up == static_cast<double>(before.low) - bar.low;
}

struct Directional {
  double index = 0, up = 0, down = 0;  // the index and the two averages, in percent
};

// The directional index of the p bars ending at bar m (1-based), from the
// textbook's parts computed afresh in double precision: the true range (the
// range widened to the previous close), the directional movements (only the
// larger counts), and |U - D| / (U + D) of the two directional values. The
// study composes them its own way, which this follows: each bar's movement
// over its own true range, summed over a plain window of p bars (where the
// textbook divides the smoothed movement by the smoothed true range) and the
// index itself, not its average over p bars, is what is drawn.
Directional Expected(const std::vector<test::Bar>& bars, int p, int m, TieRule ties) {
  double up_sum = 0, down_sum = 0;
  for (int i = m - p + 1; i <= m; ++i) {
    const test::Bar& bar = bars[i - 1];
    const test::Bar& before = bars[i - 2];
    const double up_move = static_cast<double>(bar.high) - before.high;
    const double down_move = static_cast<double>(before.low) - bar.low;
    const double true_range = std::max({static_cast<double>(bar.high) - bar.low,
                                        static_cast<double>(before.close) - bar.low,
                                        static_cast<double>(bar.high) - before.close});
    const bool tie = up_move > 0 && up_move == down_move;
    if (up_move > down_move && up_move > 0) up_sum += up_move / true_range;
    if (down_move > up_move && down_move > 0) down_sum += down_move / true_range;
    if (tie && ties == TieRule::Upward) up_sum += up_move / true_range;
  }
  return {std::fabs(up_sum - down_sum) / (up_sum + down_sum) * 100, up_sum / p * 100, down_sum / p * 100};
}

// The titles round to tenths, half up; the study's single precision may tip
// a value lying on a half the other way.
constexpr double kTitleTolerance = 0.051;

TEST(Adx, RealSeriesAgreesWithTheTextbookPartsAtTheLastBarOfEveryLength) {
  const std::vector<test::Bar> all = StockBars();
  ASSERT_EQ(all.size(), 253u);
  constexpr int p = 14;
  for (int n = p + 1; n <= static_cast<int>(all.size()); ++n) {
    SCOPED_TRACE(testing::Message() << "first " << n << " bars");
    const std::vector<test::Bar> bars(all.begin(), all.begin() + n);
    bool window_holds_tie = false;
    for (int i = n - p + 1; i <= n; ++i) window_holds_tie |= IsTie(bars[i - 2], bars[i - 1]);
    const Directional textbook = Expected(bars, p, n, TieRule::Neither);
    const Directional want = window_holds_tie ? Expected(bars, p, n, TieRule::Upward) : textbook;
    if (window_holds_tie) {
      EXPECT_GT(std::fabs(want.index - textbook.index), 0.1) << "a tie that changes nothing";
    }

    StudyFixture f;
    const Titles t = DrawWithPeriod(f, bars, p);
    EXPECT_EQ(t.period, p);
    EXPECT_NEAR(t.last, want.index, kTitleTolerance);
    EXPECT_NEAR(t.up, want.up, kTitleTolerance);
    EXPECT_NEAR(t.down, want.down, kTitleTolerance);
  }
}

// The index of every bar is a vertex of the red curve, on the scale of -0.01
// at the frame's bottom edge to 1.01 at its top edge; rows that lie within a
// hair of a half could round either way and are passed over.
TEST(Adx, RealSeriesCurvePassesThroughTheIndexOfEveryBar) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f;
  DrawWithPeriod(f, bars, 14);
  for (int m = 15; m <= static_cast<int>(bars.size()); ++m) {
    const double index = Expected(bars, 14, m, TieRule::Upward).index / 100;
    const double y = kUpperBottom - (index + 0.01) * (kUpperBottom - kUpperTop) / 1.02;
    if (std::fabs(y - std::floor(y) - 0.5) < 0.01) continue;
    EXPECT_EQ(f.screen().pixel(f.Column(m), static_cast<int>(std::lround(y))), 12) << "bar " << m << " index " << index;
  }
}

std::vector<test::Bar> Climb(int n);

Adx AdxOf(const std::vector<test::Bar>& bars, int p) {
  StudyFixture f;
  f.SetSeries(bars);
  return ComputeAdx(f.chart.series, p);
}

// Five bars worked by hand with p = 2: bar 2 rises by 2 and bar 3 by 1, each
// over a true range of 3; bar 4 falls by 2 over 4; bar 5 moves out of
// neither side. The windows of bars 2-3, 3-4 and 4-5 sum to 1 up and 0
// down, 1/3 up and 1/2 down, 0 up and 1/2 down, so the highest average, 1/2,
// is the upward one of bar 3, the window's first. Rising bars of range 4
// (Climb) rise by 1 over a true range of 4 at every bar.
TEST(Adx, IndexAndAveragesFromTheFirstWindowToTheLast) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int p;
    int first;
    float index_first, index_last;
    float up_first, up_last, down_first, down_last;
    float highest, lowest;  // of both averages
  };
  const Case cases[] = {
      {"five bars", Bars({{9, 10, 8, 9}, {11, 12, 9, 11}, {12, 13, 10, 12}, {10, 12, 8, 9}, {10, 12, 9, 11}}), 2, 3,
       1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.25f, 0.5f, 0.0f},
      {"one-bar windows", Bars({{9, 10, 8, 9}, {11, 12, 9, 11}, {12, 13, 10, 12}, {10, 12, 8, 9}}), 1, 2, 1.0f,
       1.0f, 2.0f / 3, 0.0f, 0.0f, 0.5f, 2.0f / 3, 0.0f},
      {"rising bars", Climb(40), 14, 15, 1.0f, 1.0f, 0.25f, 0.25f, 0.0f, 0.0f, 0.25f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Adx d = AdxOf(c.bars, c.p);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_EQ(d.index.first, AdxLookback(c.p) + 1);
    for (const BarValues* v : {&d.index, &d.up_average, &d.down_average}) {
      EXPECT_EQ(v->first, c.first);
      EXPECT_EQ(v->last, count);
    }
    EXPECT_NEAR(d.index[c.first], c.index_first, 1e-6);
    EXPECT_NEAR(d.index[count], c.index_last, 1e-6);
    EXPECT_NEAR(d.up_average[c.first], c.up_first, 1e-6);
    EXPECT_NEAR(d.up_average[count], c.up_last, 1e-6);
    EXPECT_NEAR(d.down_average[c.first], c.down_first, 1e-6);
    EXPECT_NEAR(d.down_average[count], c.down_last, 1e-6);
    EXPECT_NEAR(d.averages.highest, c.highest, 1e-6);
    EXPECT_NEAR(d.averages.lowest, c.lowest, 1e-6);
  }
}

// The index and both averages of every bar, and the extremes of the lower
// window's scale over all of them, against the textbook parts.
TEST(Adx, RealSeriesFromTheFirstWindowToTheLast) {
  const std::vector<test::Bar> bars = StockBars();
  const int count = static_cast<int>(bars.size());
  for (const int p : {14, 5}) {
    SCOPED_TRACE(testing::Message() << "p " << p);
    const Adx d = AdxOf(bars, p);
    EXPECT_EQ(d.index.first, p + 1);
    double highest = -1e30, lowest = 1e30;
    for (int m = p + 1; m <= count; ++m) {
      const Directional want = Expected(bars, p, m, TieRule::Upward);
      ASSERT_NEAR(d.index[m] * 100, want.index, 1e-3) << "bar " << m;
      ASSERT_NEAR(d.up_average[m] * 100, want.up, 1e-3) << "bar " << m;
      ASSERT_NEAR(d.down_average[m] * 100, want.down, 1e-3) << "bar " << m;
      highest = std::max({highest, want.up, want.down});
      lowest = std::min({lowest, want.up, want.down});
    }
    EXPECT_NEAR(d.averages.highest * 100, highest, 1e-3);
    EXPECT_NEAR(d.averages.lowest * 100, lowest, 1e-3);
  }
}

// Small series where the study's rules show in the titles.
TEST(Adx, StudyRulesForTiesInsideBarsAndBarsWithoutRange) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 4>> ohlc;  // open, high, low, close
    int16_t period;
    const char* index_title;
    const char* averages_title;
  };
  const Case cases[] = {
      // Bar 2: high +1 and low -1 over a true range of 4, counted upward (the
      // textbook would count neither and give an index of 100).
      // Bar 3: low -1 over a true range of 4.5.
      {"a tie counts upward",
       {{9, 10, 8, 9}, {9, 11, 7, 9}, {9, 10.5f, 6, 8}},
       2,
       "ADX indicator Averaged 2 days       Last =  5.9",
       "+DM value Last = 12.5 -DM value Last = 11.1"},
      // Bar 3 lies inside bar 2 and adds nothing; bar 2 rose by 1 over 3.
      {"an inside bar contributes to neither sum",
       {{9, 10, 8, 9}, {9, 11, 8, 9}, {9, 10.5f, 8.5f, 9}},
       2,
       "ADX indicator Averaged 2 days       Last =  100",
       "+DM value Last = 16.7 -DM value Last = 0"},
      // Bar 2 moves out of neither side of bar 1 and closes above its own
      // high, so bar 3, at 10 without range, rises by 0.5 over a true range
      // of 10 * 0.0001.
      {"a bar without range at the previous close",
       {{9, 10, 8, 9}, {9, 9.5f, 9, 10}, {10, 10, 10, 10}},
       2,
       "ADX indicator Averaged 2 days       Last =  100",
       "+DM value Last = 25000 -DM value Last = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Bars(c.ohlc));
    f.chart.MaPeriod = c.period;
    DrawAdx(f.study());
    EXPECT_EQ(f.Row(29), c.index_title);
    EXPECT_EQ(f.Row(37), c.averages_title);
  }
}

// Bars rising by 1 with ranges of 4: each high rises by 1 over a true range of
// 4, so the upward average is 25%, the index 1 and the curve at the top.
std::vector<test::Bar> Climb(int n) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    const float mid = 100.0f + static_cast<float>(i);
    ohlc.push_back({mid, mid + 2.0f, mid - 2.0f, mid});
  }
  return Bars(ohlc);
}

TEST(Adx, OnlyRisingBarsDrawTheIndexAtTheTopFromThePeriodsFirstWindow) {
  StudyFixture f;
  const Titles t = DrawWithPeriod(f, Climb(40), 14);
  EXPECT_EQ(f.Row(29), "ADX indicator Averaged 14 days       Last =  100");
  EXPECT_FLOAT_EQ(t.up, 25.0f);
  EXPECT_FLOAT_EQ(t.down, 0.0f);
  // Index 1 lies at row 284 - 1.01 / 1.02 * 48 = 236.5, rounded to 236; the
  // 80% line at 245.9, rounded to 246.
  for (int m = 15; m <= 40; ++m) EXPECT_EQ(f.FirstPixel(f.Column(m), kUpperTop, kUpperBottom, 12), 236) << m;
  EXPECT_FALSE(f.FirstPixel(f.Column(15) - 1, kUpperTop, kUpperBottom, 12)) << "nothing before bar 15";
  EXPECT_EQ(f.screen().pixel(300, 246), 8);
  EXPECT_EQ(f.screen().pixel(300, 260), 8);
  EXPECT_EQ(f.screen().pixel(300, 274), 8);
}

TEST(Adx, LowerWindowIsScaledToBothAveragesWithLabelsInPercent) {
  StudyFixture f;
  // Up average 0.25 throughout and down average 0: the scale runs from -0.05
  // to 0.30 and the line at half its top, 0.15, lies at 348 - 0.2 / 0.35 * 48.
  DrawWithPeriod(f, Climb(40), 14);
  EXPECT_EQ(f.screen().pixel(300, 321), 8);
  EXPECT_EQ(f.FirstPixel(f.Column(30), kLowerTop, kLowerBottom, 9), 307);  // 348 - 0.30 / 0.35 * 48 = 306.9
  EXPECT_EQ(f.FirstPixel(f.Column(30), kLowerTop, kLowerBottom, 3), 341);  // 348 - 0.05 / 0.35 * 48 = 341.1
  // The top label at pixel row 300 and the middle one at 320 fall into rows
  // 39 and 41 of the text record; the bottom one at 340 straddles the last row.
  EXPECT_EQ(f.Row(39).substr(74), " 30");
  EXPECT_EQ(f.Row(41).substr(74), " 15");
  EXPECT_EQ(f.screen().cell(39, 75).fg, 15);
  int label_pixels = 0;
  for (int x = 592; x < 592 + 3 * 8; ++x) {
    for (int y = 340; y <= 347; ++y) label_pixels += f.screen().pixel(x, y) == 15;
  }
  // -5 in percent, which the rounding toward zero after adding 0.5 writes as -4.9.
  EXPECT_GT(label_pixels, 0) << "the bottom label -4.9";
}

TEST(Adx, TitlesLabelsAndTheirColours) {
  StudyFixture f;
  DrawWithPeriod(f, Wave(60), 14);
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 45).fg, 12);
  EXPECT_EQ(f.screen().cell(37, 1).fg, 9);
  EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(f.Row(37).find("-DM"))).fg, 3);
  EXPECT_EQ(f.run.graphics().colour(), 15);
  // "80%" at pixel row 236, "50%" at 256, "20%" at 276, in grey.
  EXPECT_EQ(f.Row(31).substr(74), "80%");
  EXPECT_EQ(f.Row(33).substr(74), "50%");
  EXPECT_EQ(f.Row(36).substr(74), "20%");
  EXPECT_EQ(f.screen().cell(33, 75).fg, 7);
}

// A bar with close 0 starts no segment; the segment ending at it is drawn.
TEST(Adx, BarWithCloseZeroLeavesAGapAfterIt) {
  std::vector<test::Bar> bars = Wave(40);
  bars[24].close = 0;  // bar 25
  StudyFixture f;
  DrawWithPeriod(f, bars, 14);
  for (const auto& [top, bottom] : {std::pair{kUpperTop, kUpperBottom}, std::pair{kLowerTop, kLowerBottom}}) {
    const uint8_t colour = top == kUpperTop ? 12 : 9;
    EXPECT_TRUE(f.FirstPixel(f.Column(24) + 1, top, bottom, colour)) << "segment into bar 25";
    for (int x = f.Column(25) + 1; x < f.Column(26); ++x) EXPECT_FALSE(f.FirstPixel(x, top, bottom, colour)) << x;
    EXPECT_TRUE(f.FirstPixel(f.Column(26) + 1, top, bottom, colour)) << "segment out of bar 26";
  }
}

// The first window holds bars 2 to p + 1; a period of Count or more is
// lowered to Count - 1, and a series of one bar has no window at all.
TEST(Adx, PeriodIsLoweredToTheLongestWindowTheSeriesHolds) {
  struct Case {
    int bars;
    int16_t period;
    int shown;
  };
  for (const Case c : {Case{15, 14, 14}, Case{14, 14, 13}, Case{10, 14, 9}, Case{400, 400, 399}, Case{2, 14, 1}}) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars, period " << c.period);
    StudyFixture f;
    EXPECT_EQ(DrawWithPeriod(f, Wave(c.bars), c.period).period, c.shown);
  }
  for (const auto& [bars, period] : {std::pair{1, 14}, std::pair{30, 0}, std::pair{30, -3}}) {
    SCOPED_TRACE(testing::Message() << bars << " bars, period " << period);
    StudyFixture f;
    f.SetSeries(Wave(bars));
    f.chart.MaPeriod = static_cast<int16_t>(period);
    DrawAdx(f.study());
    EXPECT_EQ(f.Row(32), "    " + std::string(kNeedsMoreInformation));
    EXPECT_EQ(f.Row(37), "");
  }
}

TEST(Adx, DivisionByZero) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 4>> ohlc;
  };
  const Case cases[] = {
      {"no bar of the window leaves the previous range", {{5, 6, 4, 5}, {5, 6, 4, 5}, {5, 5.5f, 4.5f, 5}}},
      {"a bar at 0 without range and gap", {{1, 1, .5f, 0}, {0, 0, 0, 0}, {1, 1, .5f, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Bars(c.ohlc));
    f.chart.MaPeriod = 2;
    EXPECT_EQ(ErrorNumber([&] { DrawAdx(f.study()); }), 11);
  }
}

TEST(Adx, KeyADrawsBothWindowsAndMarksThem) {
  StudyFixture f;
  f.SetSeries(Wave(60));
  f.Press("a");
  EXPECT_EQ(f.Row(29).find("ADX indicator Averaged 14 days       Last = "), 0u) << f.Row(29);
  EXPECT_EQ(f.Row(37).find("+DM value Last ="), 0u) << f.Row(37);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kBoth);
}

}  // namespace
}  // namespace kes::studies
