#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/control.h"
#include "studies/random_walk_index.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The start size: the upper window's frame runs over pixel rows 236 to 284
// with its middle at 260, the lower one's over 300 to 348 with its middle at 324.
constexpr int kUpperTop = 236, kUpperMid = 260, kUpperBottom = 284;
constexpr int kLowerTop = 300, kLowerMid = 324, kLowerBottom = 348;

constexpr const char* kShortTitle = "Random Walk Index - Short term lookback";
constexpr const char* kLongTitle = "Random Walk Index - Long term lookback";

// Bars from 10 to 11 closing at 10, so that every true range is 1; bar
// `dip` instead runs from `dip_low` to 10 and closes at its high, which keeps
// the true ranges around it at its own range.
std::vector<test::Bar> Plateau(int n, int dip = 0, float dip_low = 9) {
  std::vector<std::array<float, 4>> ohlc(n, {10, 11, 10, 10});
  if (dip > 0) ohlc[dip - 1] = {10, 10, dip_low, 10};
  return Bars(ohlc);
}

// Bars rising by 1 with ranges of 4: the longer the lookback, the larger both
// the high index and the low index at the last bar.
std::vector<test::Bar> Climb(int n) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    const float mid = 100.0f + static_cast<float>(i);
    ohlc.push_back({mid, mid + 2.0f, mid - 2.0f, mid});
  }
  return Bars(ohlc);
}

// The title row's text before column 68, and what stands from there on.
std::string TitlePart(const std::string& row) { return row.substr(0, 67); }
std::string PeaksPart(const std::string& row) { return row.size() > 67 ? row.substr(67) : ""; }

std::string Padded(std::string text) {
  text.resize(67, ' ');
  return text;
}

struct Lookbacks {
  int high = -1, low = -1;
};

Lookbacks ReadLookbacks(const std::string& row, const char* title) {
  Lookbacks l;
  const std::string format = std::string(title) + " %d / %d  days  High / Low";
  EXPECT_EQ(std::sscanf(row.c_str(), format.c_str(), &l.high, &l.low), 2) << row;
  return l;
}

bool AnyPixel(StudyFixture& f, uint8_t colour, int top, int bottom) {
  for (int x = 0; x < 640; ++x) {
    if (f.FirstPixel(x, top, bottom, colour)) return true;
  }
  return false;
}

// Worked by hand. On the plateau every true range is 1 and every window spans
// 10 to 11, so both indexes are 1 / k^0.5. On the climb every true range is
// 4; the high index reaches back to the low of the window's first bar,
// (k + 3) / (4 k^0.5), the low index only to the bar's own low, 1 / k^0.5.
TEST(RandomWalkIndex, IndexesFromTheFirstBarAfterTheLookbackToTheLast) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int k;
    float high, low;  // at every bar from k + 1 on
  };
  const Case cases[] = {
      {"plateau, k = 4", Plateau(30), 4, 0.5f, 0.5f},
      {"plateau, k = 9", Plateau(30), 9, 1.0f / 3, 1.0f / 3},
      {"climb, k = 2", Climb(30), 2, 5.0f / (4 * std::sqrt(2.0f)), 1.0f / std::sqrt(2.0f)},
      {"climb, k = 8", Climb(30), 8, 11.0f / (4 * std::sqrt(8.0f)), 1.0f / std::sqrt(8.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const BarValues true_range = ComputeTrueRanges(f.chart.series, f.chart.derived.BarRange);
    EXPECT_EQ(true_range.first, 2);
    const WalkIndex high = ComputeHighWalkIndex(f.chart.series, true_range, c.k);
    const WalkIndex low = ComputeLowWalkIndex(f.chart.series, true_range, c.k);
    for (const auto& [index, value] : {std::pair{&high, c.high}, std::pair{&low, c.low}}) {
      EXPECT_EQ(index->index.first, RandomWalkLookback(c.k) + 1);
      EXPECT_EQ(index->index.last, 30);
      EXPECT_NEAR(index->index[c.k + 1], value, 1e-5);
      EXPECT_NEAR(index->index[30], value, 1e-5);
      EXPECT_NEAR(index->extremes.highest, value, 1e-5);
      EXPECT_NEAR(index->extremes.lowest, value, 1e-5);
    }
  }
}

// The plateau's high index is largest at the shortest lookback, its low
// index smallest at the longest; on the climb both favour the longest.
TEST(RandomWalkIndex, LookbacksChosenFromTheIndexesAtTheLastBar) {
  const struct {
    const char* what;
    std::vector<test::Bar> bars;
    int shortest, longest;
    int high, low;
  } cases[] = {
      {"plateau, short term", Plateau(30), 2, 8, 2, 8},
      {"climb, short term", Climb(30), 2, 8, 8, 8},
      {"climb, long term up to Count - 2", Climb(30), 9, 70, 28, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const BarValues true_range = ComputeTrueRanges(f.chart.series, f.chart.derived.BarRange);
    const WalkLookbacks chosen = ChooseWalkLookbacks(f.chart.series, true_range, c.shortest, c.longest);
    EXPECT_EQ(chosen.high, c.high);
    EXPECT_EQ(chosen.low, c.low);
  }
}

TEST(RandomWalkIndex, TooFewBarsForTheShortTermPairShowOnlyTheMessage) {
  struct Case {
    int bars;
    int16_t macd_short_ma;
  };
  for (const Case c : {Case{7, 0}, Case{7, 7}, Case{7, 3}, Case{9, 10}}) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars, MacdShortMa " << c.macd_short_ma);
    StudyFixture f;
    f.SetSeries(Wave(c.bars));
    f.chart.settings.MacdShortMa = c.macd_short_ma;
    f.screen().FillRect(0, 296, 639, 349, 5);
    DrawRandomWalkIndex(f.study());
    EXPECT_EQ(f.Row(29), "");
    EXPECT_EQ(f.Row(31), "*****   Insufficient data to plot data RWI  ******");
    EXPECT_FALSE(AnyPixel(f, 3, kUpperTop, kUpperBottom));
    EXPECT_EQ(f.screen().pixel(300, 320), 5) << "the lower window is left alone";
  }
}

TEST(RandomWalkIndex, FewerThanSeventyBarsShowANoticeAndWaitForAKey) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  EXPECT_THROW(DrawRandomWalkIndex(f.study()), platform::InputExhausted);
  EXPECT_EQ(f.Row(29).find(kShortTitle), 0u) << "the short-term pair is drawn first";
  EXPECT_EQ(f.Row(37), "       *****   Insufficient data to use lookback period of 70   ******");
  EXPECT_EQ(f.Row(39), std::string(23, ' ') + "The Maximum lookback = 28");
  EXPECT_EQ(f.Row(40), "        If this is less than 10 then KS will not perform this function");
  EXPECT_EQ(f.Row(41), std::string(21, ' ') + "Please PRESS <enter> to continue");
  for (const int row : {37, 39, 40, 41}) EXPECT_EQ(f.screen().cell(row, 25).fg, 14) << row;
}

// Any key continues: the notice is blanked and the long-term pair drawn
// with lookbacks of 9 to Count - 2.
TEST(RandomWalkIndex, AfterTheNoticeAnyKeyDrawsTheLongTermPair) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.run.Type("x");
  DrawRandomWalkIndex(f.study());
  const Lookbacks l = ReadLookbacks(f.Row(37), kLongTitle);
  EXPECT_GE(l.high, 9);
  EXPECT_LE(l.high, 28);
  EXPECT_GE(l.low, 9);
  EXPECT_LE(l.low, 28);
  EXPECT_EQ(f.Row(39), "");
  EXPECT_EQ(f.Row(40), std::string(74, ' ') + "HRWI") << "the notice's rows hold only the label";
  EXPECT_EQ(f.Row(41), "");
  EXPECT_TRUE(f.FirstPixel(f.Column(30), kLowerTop, kLowerMid, 3));
  EXPECT_TRUE(f.FirstPixel(f.Column(30), kLowerMid, kLowerBottom, 9));
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

TEST(RandomWalkIndex, ElevenBarsLeaveTheLowerWindowEmptyAfterTheNotice) {
  StudyFixture f;
  f.SetSeries(Wave(11));
  f.run.Type(" ");
  DrawRandomWalkIndex(f.study());
  EXPECT_EQ(f.Row(29).find(kShortTitle), 0u);
  EXPECT_EQ(f.Row(37), "");
  EXPECT_EQ(f.Row(39), "");
  EXPECT_EQ(f.Row(40), "");
  EXPECT_EQ(f.Row(41), "");
  EXPECT_FALSE(AnyPixel(f, 3, kLowerTop + 1, kLowerBottom - 1));
  EXPECT_FALSE(AnyPixel(f, 9, kLowerTop + 1, kLowerBottom - 1));
}

// On the plateau with a dip of 1 at bar 5 of 12, the high index at the last
// bar is 1 / 2^0.5 for a lookback of 2 and 2 / 8^0.5, the same, for 8, which
// reaches back to the dip; the shorter lookback wins. A deeper dip makes 8
// the larger. The low index is smallest for the longest lookback.
TEST(RandomWalkIndex, LookbacksAreChosenAtTheLastBarTheShorterWinningATie) {
  struct Case {
    float dip_low;
    int high, low;
  };
  for (const Case c : {Case{9, 2, 8}, Case{8.9f, 8, 8}}) {
    SCOPED_TRACE(c.dip_low);
    StudyFixture f;
    f.SetSeries(Plateau(12, 5, c.dip_low));
    f.run.Type("x");
    DrawRandomWalkIndex(f.study());
    const Lookbacks l = ReadLookbacks(f.Row(29), kShortTitle);
    EXPECT_EQ(l.high, c.high);
    EXPECT_EQ(l.low, c.low);
  }
}

// The numbers at column 68 are the peaks of the drawn curves: the high index
// of lookback 2 peaks at 2 / 2^0.5 on bar 6, just after the dip, while its
// value at the last bar is 1 / 2^0.5; the low index of lookback 8 is
// 1 / 8^0.5 throughout. After the key the long-term pair (lookbacks 9 and
// 10) peaks at 2 / 3 and 1 / 10^0.5.
TEST(RandomWalkIndex, TitlesNameTheLookbacksAndThePeaksOfTheDrawnCurves) {
  StudyFixture f;
  f.SetSeries(Plateau(12, 5));
  f.run.Type("x");
  DrawRandomWalkIndex(f.study());
  EXPECT_EQ(TitlePart(f.Row(29)), Padded(std::string(kShortTitle) + " 2 / 8  days  High / Low "));
  EXPECT_EQ(PeaksPart(f.Row(29)), " 1.41  .35");
  EXPECT_EQ(TitlePart(f.Row(37)), Padded(std::string(kLongTitle) + " 9 / 10  days  High / Low "));
  EXPECT_EQ(PeaksPart(f.Row(37)), " .67  .32");
  struct Colour {
    int column;
    uint8_t fg;
  };
  for (const Colour c : {Colour{1, 12}, Colour{40, 3}, Colour{43, 12}, Colour{45, 9}, Colour{48, 12},
                         Colour{54, 3}, Colour{61, 9}, Colour{70, 3}, Colour{75, 9}}) {
    EXPECT_EQ(f.screen().cell(29, c.column).fg, c.fg) << "column " << c.column;
  }
}

// The two halves have scales of their own, 0.5 beyond each curve's extremes:
// the high index runs from 0.71 to 1.41, so its line at 1 lies at
// 260 - (1 - 0.21) / 1.71 * 24; the low index is 0.35 throughout, its scale
// reaches only to 0.85, and its line at 1 is clipped away.
TEST(RandomWalkIndex, EachHalfHasItsOwnScaleAndTheLineAtOneMayFallOutside) {
  StudyFixture f;
  f.SetSeries(Plateau(12, 5));
  f.run.Type("x");
  DrawRandomWalkIndex(f.study());
  EXPECT_EQ(f.screen().pixel(300, 249), 8);
  EXPECT_FALSE(AnyPixel(f, 8, kUpperMid, kUpperBottom - 1));
  EXPECT_EQ(f.screen().pixel(3, kUpperMid), 15) << "the dividing line";
  EXPECT_EQ(f.FirstPixel(f.Column(10), kUpperMid, kUpperBottom, 9), 272) << "0.35 in the middle of its half";
  // Labels with their tops at pixel rows 244 and 268: rows 32 and 35 of the text record.
  EXPECT_EQ(f.Row(32).substr(74), "HRWI");
  EXPECT_EQ(f.Row(35).substr(74), "LRWI");
  EXPECT_EQ(f.screen().cell(32, 75).fg, 3);
  EXPECT_EQ(f.screen().cell(35, 75).fg, 9);
}

// Bar 11 of the plateau has a low of 0: the high index's window lows pass
// it over (a zero counted would lift the peak to 1.73), while its true range
// of 11 still counts in the average true range; the low index, from each
// bar's own low, peaks on it at 11 / (2^0.5 * 6).
TEST(RandomWalkIndex, ZeroPricesAreLeftOutOfTheWindowExtremesOnly) {
  std::vector<test::Bar> bars = Plateau(12);
  bars[10].low = 0;
  StudyFixture f;
  f.SetSeries(bars);
  f.run.Type("x");
  DrawRandomWalkIndex(f.study());
  EXPECT_EQ(TitlePart(f.Row(29)), Padded(std::string(kShortTitle) + " 8 / 2  days  High / Low "));
  EXPECT_EQ(PeaksPart(f.Row(29)), " .35  1.3");
}

// A lookback never exceeds Count - 2: a steady climb takes the longest
// allowed one, 6 of 2 to 8 at 8 bars and 68 of 9 to 70 at 70 bars, and still
// draws both curves; no notice is shown from 70 bars on.
TEST(RandomWalkIndex, LongestLookbackLeavesEachCurveTwoValues) {
  struct Case {
    int bars;
    int lookback;
  };
  for (const Case c : {Case{8, 6}, Case{9, 7}, Case{10, 8}, Case{30, 8}, Case{70, 68}, Case{71, 69}, Case{72, 70},
                       Case{120, 70}}) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars");
    const bool long_term = c.lookback > 8;
    StudyFixture f;
    f.SetSeries(Climb(c.bars));
    if (c.bars < 70) f.run.Type("x");
    DrawRandomWalkIndex(f.study());
    const std::string row = f.Row(long_term ? 37 : 29);
    const Lookbacks l = ReadLookbacks(row, long_term ? kLongTitle : kShortTitle);
    EXPECT_EQ(l.high, c.lookback);
    EXPECT_EQ(l.low, c.lookback);
    EXPECT_EQ(row.find("9999"), std::string::npos) << row;
    const int top = long_term ? kLowerTop : kUpperTop;
    const int mid = long_term ? kLowerMid : kUpperMid;
    const int bottom = long_term ? kLowerBottom : kUpperBottom;
    EXPECT_TRUE(f.FirstPixel(f.Column(c.bars), top, mid, 3));
    EXPECT_TRUE(f.FirstPixel(f.Column(c.bars), mid, bottom, 9));
  }
}

TEST(RandomWalkIndex, BarsWithoutTrueRangeRaiseDivisionByZero) {
  StudyFixture f;
  f.SetSeries(std::vector<test::Bar>(20, test::Bar{920901, 10, 10, 10, 10}));
  EXPECT_EQ(ErrorNumber([&] { DrawRandomWalkIndex(f.study()); }), 11);
}

TEST(RandomWalkIndex, KeyIDrawsBothWindowsAndMarksThem) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.Press("i ");
  EXPECT_EQ(f.Row(29).find(kShortTitle), 0u) << f.Row(29);
  EXPECT_EQ(f.Row(37).find(kLongTitle), 0u) << f.Row(37);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kBoth);
}

}  // namespace
}  // namespace kes::studies
