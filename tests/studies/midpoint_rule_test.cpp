#include <gtest/gtest.h>

#include "studies/midpoint_rule.h"
#include "studies/studies.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The upper window at the start size: title row 29, zero line at MidY = 260,
// checks drawn 8 pixels up (held) or down (failed) from it.
constexpr int kMidY = 260;

bool Marked(StudyFixture& f, int bar, uint8_t colour) {
  return f.FirstPixel(f.Column(bar), kMidY - 8, kMidY + 8, colour).has_value();
}

// Bars closing at their highs, each 1 above (rising) or below (falling) the one before.
std::vector<test::Bar> Trend(int n, float step) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    const float high = 150.0f + step * static_cast<float>(i);
    ohlc.push_back({high - 1.0f, high, high - 2.0f, high});
  }
  return Bars(ohlc);
}

// Worked by hand: bars that close at their highs and rise by 1 are each
// followed by a higher high (a gain of 1); falling by 1 never (a loss of 1,
// 19 of them over the 18 checks that failed but one).
TEST(MidpointRule, VerdictsFromTheFirstBarCheckedToTheSignal) {
  const struct {
    const char* what;
    std::vector<test::Bar> bars;
    int first;
    float first_verdict, last_checked, signal;
    float percent, avg_gain, avg_loss;
  } cases[] = {
      {"twenty rising bars", Trend(20, 1), 1, 1, 1, 1, 100, 1, 0},
      {"twenty falling bars", Trend(20, -1), 1, -1, -1, 1, 0, 0, 1.06f},
      {"a hundred rising bars: the last 31 before the signal", Trend(100, 1), 69, 1, 1, 1, 100, 1, 0},
      {"a close on its rounded midpoint counts as at or below",
       Bars({{100, 101.5f, 100, 100.75f}, {100.7f, 101, 100.5f, 100.75f}}), 1, 1, 1, -1, 100, 0.25f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const MidpointRule rule = ComputeMidpointRule(f.chart.series);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_EQ(rule.verdict.first, c.first);
    EXPECT_EQ(rule.verdict.last, count);
    EXPECT_EQ(rule.verdict[c.first - 1], 0.0f);
    EXPECT_EQ(rule.verdict[c.first], c.first_verdict);
    EXPECT_EQ(rule.verdict[count - 1], c.last_checked);
    EXPECT_EQ(rule.verdict[count], c.signal);
    EXPECT_FLOAT_EQ(rule.percent, c.percent);
    EXPECT_FLOAT_EQ(rule.avg_gain, c.avg_gain);
    EXPECT_FLOAT_EQ(rule.avg_loss, c.avg_loss);
  }
  StudyFixture single;
  single.SetSeries(Bars({{100, 102, 98, 101}}));
  const MidpointRule rule = ComputeMidpointRule(single.chart.series);
  EXPECT_EQ(rule.verdict.first, 1);
  EXPECT_EQ(rule.verdict.last, 1);
  EXPECT_EQ(rule.verdict[1], 1.0f) << "the signal of a close above the midpoint";
  EXPECT_EQ(rule.percent, 0.0f);
}

TEST(MidpointRule, TwentyBarsCheckAllButTheLast) {
  StudyFixture f;
  f.SetSeries(Wave(20));
  DrawMidpointRule(f.study());
  EXPECT_EQ(f.Row(29), "Midpoint Rule - checks profitability of past 19 days");
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  for (int i = 1; i <= 19; ++i) EXPECT_TRUE(Marked(f, i, 12)) << "bar " << i;
  EXPECT_TRUE(Marked(f, 20, 14));
}

TEST(MidpointRule, HundredBarsCheckTheLastThirtyOneBeforeTheSignal) {
  StudyFixture f;
  f.SetSeries(Wave(100));
  DrawMidpointRule(f.study());
  EXPECT_EQ(f.Row(29), "Midpoint Rule - checks profitability of past 31 days");
  EXPECT_FALSE(Marked(f, 68, 12));
  for (int i = 69; i <= 99; ++i) EXPECT_TRUE(Marked(f, i, 12)) << "bar " << i;
  EXPECT_FALSE(Marked(f, 100, 12));
  EXPECT_TRUE(Marked(f, 100, 14));
}

TEST(MidpointRule, ShareOfHeldChecksWithAverageGainAndLoss) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    const char* percentage;
    const char* averages;
    int up;  // +1 when bar 1's mark points up (held), -1 when down (failed)
  };
  const Case cases[] = {
      {"every check failed: the loss of 19 over 18", Trend(20, -1), "   percentage with trend  0 %",
       "   avg gain=  0  avg loss=  1.06", -1},
      {"every check held: no loss", Trend(20, 1), "   percentage with trend  100 %",
       "   avg gain=  1  avg loss=  0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    DrawMidpointRule(f.study());
    EXPECT_EQ(f.Row(31), c.percentage);
    EXPECT_EQ(f.Row(34), c.averages);
    // The averages' text row begins 4 pixels below the zero line and covers
    // the rest of a downward mark under it.
    EXPECT_EQ(f.screen().pixel(f.Column(1), kMidY - 3 * c.up), 12);
    EXPECT_NE(f.screen().pixel(f.Column(1), kMidY + 3 * c.up), 12);
  }
}

// Both bars close on their midpoints rounded to cents (100.75): the first
// counts as a close at or below, held because the next low is lower; the
// last bar's signal points down.
TEST(MidpointRule, CloseOnTheRoundedMidpointCountsAsAtOrBelow) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 101.5f, 100, 100.75f}, {100.7f, 101, 100.5f, 100.75f}}));
  DrawMidpointRule(f.study());
  EXPECT_EQ(f.Row(29), "Midpoint Rule - checks profitability of past 1 days");
  EXPECT_EQ(f.Row(31), "   percentage with trend  100 %");
  EXPECT_EQ(f.screen().pixel(f.Column(1), kMidY - 8), 12);
  EXPECT_EQ(f.screen().pixel(f.Column(2), kMidY + 8), 14);
  EXPECT_NE(f.screen().pixel(f.Column(2), kMidY - 8), 14);
}

TEST(MidpointRule, SingleBarHasNothingToCheck) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 102, 98, 101}}));
  EXPECT_EQ(ErrorNumber([&] { DrawMidpointRule(f.study()); }), std::nullopt);
  EXPECT_EQ(f.Row(29), "Midpoint Rule - checks profitability of past 0 days");
  EXPECT_EQ(f.Row(31), "   percentage with trend  0 %");
  EXPECT_EQ(f.screen().pixel(f.Column(1), kMidY - 8), 14);
}

// The percentage stands two rows below the title; the averages on the row
// round((BottomY - 8) / 8), a half that goes to the even row.
TEST(MidpointRule, RowsOfThePercentageAndTheAverages) {
  struct Case {
    int16_t indicator_rows;
    int percentage_row, averages_row;
  };
  for (const Case c : {Case{4, 35, 36}, Case{5, 33, 36}, Case{6, 31, 34}, Case{11, 21, 30}}) {
    SCOPED_TRACE(testing::Message() << "IndicatorRows " << c.indicator_rows);
    StudyFixture f(c.indicator_rows);
    f.SetSeries(Wave(40));
    DrawMidpointRule(f.study());
    EXPECT_EQ(f.Row(c.percentage_row).find("   percentage with trend "), 0u);
    EXPECT_EQ(f.Row(c.averages_row).find("   avg gain= "), 0u);
  }
}

}  // namespace
}  // namespace kes::studies
