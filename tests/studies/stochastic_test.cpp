/*
 * Draws the stochastic study on made-up bars and reads the outcome back from the title, the pixels
 * of the lower window, the stored series or the error number raised. Bars and periods go into the
 * fixture before the drawing, which works from both. The curves are told apart by colour, 12 for K
 * and 3 for D, and searched for only inside the window's band, because the title just above it
 * uses the same two colours.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "studies/studies.h"
#include "studies/study_area.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// With the start size the lower window's band is pixel rows 296 to 349 and
// its bottom edge, K% = 0, lies on row 348.
constexpr int kBandTop = 296;
constexpr int kBandBottom = 349;

TEST(Stochastic, KStartsAtThePeriodAndDTwoBarsLaterRisingFromTheFoot) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.chart.settings.StochasticPeriod = 7;
  DrawStochastic(f.study());
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom), std::make_pair(f.Column(7), f.Column(30)));
  // D shows first at bar 8 on the 0% row, one bar after K begins, so its line climbs from the
  // bottom edge instead of starting at a value of its own.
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
  // The lowest low stays at 30000 here, so the range is 10010: 80% is 30000 + 8008 = 38008, and
  // the last value is 10005 / 10010 = 99.95%.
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
    DrawStochastic(f.study());
    EXPECT_EQ(f.Row(37), c.title);
  }
}

TEST(Stochastic, TitleColours) {
  StudyFixture f;
  f.SetSeries(SevenBars(95));
  DrawStochastic(f.study());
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
  DrawStochastic(f.study());
  // At 0.48 pixels per percent, 20% lies at 348 - 9.6 and 80% at 348 - 38.4, rounded to rows 338
  // and 310.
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
  DrawStochastic(f.study());
  // The high rises by 0.2, the low falls by 0.2004, which fits 0.2% of the already raised high, so
  // the order of the two steps shows in the result.
  EXPECT_FLOAT_EQ(f.chart.series.High[3], 100.2f);
  EXPECT_FLOAT_EQ(f.chart.series.Low[3], 99.7996f);
  EXPECT_EQ(f.chart.series.High[4], bars[3].high);
  EXPECT_EQ(f.chart.series.Low[4], bars[3].low);
}

TEST(Stochastic, WindowOfZeroBarsRaisesDivisionByZero) {
  StudyFixture f;
  // A widening in proportion to the price adds nothing at price 0, so highest and lowest stay
  // equal and the range divided by is 0.
  f.SetSeries(std::vector<test::Bar>(10, test::Bar{920901, 0, 0, 0, 0}));
  EXPECT_EQ(ErrorNumber([&] { DrawStochastic(f.study()); }), 11);
}

TEST(Stochastic, PeriodBelowOneIsRefusedInsideTheWindow) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  // Only 0 falls back to the moving-average period; a negative one gets the message and no K
  // curve, hence the -1 for no column found.
  f.chart.settings.StochasticPeriod = -2;
  DrawStochastic(f.study());
  EXPECT_EQ(f.Row(40), "    " + std::string(kNeedsMoreInformation));
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom).second, -1);
}

}  // namespace
}  // namespace kes::studies
