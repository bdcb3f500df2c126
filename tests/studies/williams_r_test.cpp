#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The lower window at the start size: band rows 296 to 349, 0 on the top
// edge (y 300), -100 on the bottom edge (y 348).
constexpr int kBandTop = 296, kBandBottom = 349;
constexpr int kTopY = 300, kBottomY = 348;

struct TitleNumbers {
  int n = 0;
  float level80 = 0, level20 = 0, last = 0;
};

TitleNumbers ReadTitle(StudyFixture& f) {
  TitleNumbers t;
  const std::string row = f.Row(37);
  EXPECT_EQ(std::sscanf(row.c_str(), "William's %%R - %d MA  -80%%= %f -20%%= %f  Last W%%R= %f", &t.n, &t.level80,
                        &t.level20, &t.last),
            4)
      << row;
  return t;
}

TEST(WilliamsR, KFromThePeriodOnAndDTwoBarsLaterComingDownFromTheTop) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.chart.settings.StochasticPeriod = 7;
  DrawWilliamsR(f.study());
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom), std::make_pair(f.Column(7), f.Column(30)));
  EXPECT_EQ(f.ColumnsWith(3, kBandTop, kBandBottom).first, f.Column(8));
  EXPECT_EQ(f.screen().pixel(f.Column(8), kTopY), 3);
}

// The levels are the closes at which the last window (110 to 90) stands at
// -80% and -20%. The last value is rounded as every title number is, by
// adding half a hundredth and truncating toward zero: for the negative values
// of %R that moves every value up, so -75 shows as -74.99, -100 as -99.99 and
// -66.667 as -66.66, where the textbook shows -75, -100 and -66.67.
TEST(WilliamsR, TitleGivesTheWindowTheLevelsAndTheLastValue) {
  struct Case {
    const char* what;
    float close;
    int16_t stochastic_period, ma_period;
    const char* title;
  };
  const Case cases[] = {
      {"close inside the window", 95, 7, 14, "William's %R - 7 MA  -80%=  94  -20%=  106   Last W%R= -74.99   K%  D%"},
      {"close at the highest high", 110, 7, 14, "William's %R - 7 MA  -80%=  94  -20%=  106   Last W%R=  0   K%  D%"},
      {"close at the lowest low", 90, 7, 14, "William's %R - 7 MA  -80%=  94  -20%=  106   Last W%R= -99.99   K%  D%"},
      {"close two thirds down the range", 110 - 40.0f / 3, 7, 14,
       "William's %R - 7 MA  -80%=  94  -20%=  106   Last W%R= -66.66   K%  D%"},
      {"period 0 takes the moving-average period", 95, 0, 5,
       "William's %R - 5 MA  -80%=  94  -20%=  106   Last W%R= -74.99   K%  D%"},
      {"a period longer than the series becomes Count", 95, 9, 14,
       "William's %R - 7 MA  -80%=  94  -20%=  106   Last W%R= -74.99   K%  D%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(SevenBars(c.close));
    f.chart.settings.StochasticPeriod = c.stochastic_period;
    f.chart.MaPeriod = c.ma_period;
    DrawWilliamsR(f.study());
    EXPECT_EQ(f.Row(37), c.title);
  }
}

TEST(WilliamsR, TitleColoursLabelsAndReferenceLines) {
  StudyFixture f;
  f.SetSeries(SevenBars(95));
  DrawWilliamsR(f.study());
  const std::string row = f.Row(37);
  const auto colour_at = [&](const char* text) { return f.screen().cell(37, 1 + static_cast<int>(row.find(text))).fg; };
  EXPECT_EQ(colour_at("William's"), 14);
  EXPECT_EQ(colour_at("-80%"), 15);
  EXPECT_EQ(colour_at("Last"), 15);
  EXPECT_EQ(colour_at("K%"), 12);
  EXPECT_EQ(colour_at("D%"), 3);
  EXPECT_EQ(f.Row(39).substr(74), " -20");
  EXPECT_EQ(f.Row(40).substr(74), "Will%R");
  EXPECT_EQ(f.Row(41).substr(74), " -80");
  // -80 at 348 - 0.48 * 20 and -20 at 348 - 0.48 * 80.
  EXPECT_EQ(f.screen().pixel(2, 338), 8);
  EXPECT_EQ(f.screen().pixel(2, 310), 8);
}

TEST(WilliamsR, CloseAtTheHighestHighOnTopAndAtTheLowestLowAtTheBottom) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 110, 90, 110}, {100, 110, 90, 110}, {100, 110, 90, 110}, {100, 110, 90, 90}}));
  f.chart.settings.StochasticPeriod = 3;
  DrawWilliamsR(f.study());
  EXPECT_EQ(f.screen().pixel(f.Column(3), kTopY), 12);
  EXPECT_EQ(f.screen().pixel(f.Column(4), kBottomY), 12);
}

// The widened bar stays in the series, also through a redraw of the chart.
TEST(WilliamsR, FlatBarIsWidenedByFifteenHundredthsOfAPercent) {
  StudyFixture f;
  std::vector<test::Bar> bars = Wave(20);
  bars[9] = test::Bar{920910, 50, 50, 50, 50};
  f.SetSeries(bars);
  DrawWilliamsR(f.study());
  f.Prepare();
  EXPECT_FLOAT_EQ(f.chart.series.High[10], 50.075f);
  EXPECT_FLOAT_EQ(f.chart.series.Low[10], 49.925f);
  EXPECT_EQ(f.chart.series.High[11], bars[10].high);
}

TEST(WilliamsR, WindowOfZeroBarsRaisesDivisionByZero) {
  StudyFixture f;
  f.SetSeries(std::vector<test::Bar>(10, test::Bar{920901, 0, 0, 0, 0}));
  EXPECT_EQ(ErrorNumber([&] { DrawWilliamsR(f.study()); }), 11);
}

TEST(WilliamsR, WindowBelowOneBarIsRefusedInsideTheWindow) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.chart.settings.StochasticPeriod = -3;
  DrawWilliamsR(f.study());
  EXPECT_EQ(f.Row(40).substr(0, 50), "    " + std::string(kNeedsMoreInformation));
  EXPECT_EQ(f.ColumnsWith(12, kBandTop, kBandBottom).second, -1);
}

TEST(WilliamsR, KeyDrawsTheStudyAndMarksTheLowerWindow) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  f.Press("%");
  EXPECT_EQ(f.Row(37).find("William's %R - 7 MA"), 0u) << f.Row(37);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kLower);
}

// The textbook %R of the window of n bars ending at bar e (0-based, last included).
struct Textbook {
  double percent_r, level80, level20;
};

Textbook TextbookR(const std::vector<test::Bar>& bars, std::size_t e, std::size_t n) {
  double highest = -1e30, lowest = 1e30;
  for (std::size_t k = e + 1 - n; k <= e; ++k) {
    highest = std::max<double>(highest, bars[k].high);
    lowest = std::min<double>(lowest, bars[k].low);
  }
  return {(highest - bars[e].close) / (highest - lowest) * -100, highest * 0.2 + lowest * 0.8,
          highest * 0.8 + lowest * 0.2};
}

// The shared stock series has no bar without range, so there the study's %R
// is the textbook one. The title of every shorter series (the series up to
// each bar) gives that bar's %R and its window's levels: the levels rounded
// to the hundredth, the %R (below -0.005) shown 0.005 to 0.015 above the
// textbook value by the title's rounding toward zero.
TEST(WilliamsR, RealSeriesMatchesTheTextbookAtEveryBar) {
  const std::vector<test::Bar> bars = StockBars();
  ASSERT_EQ(bars.size(), 253u);
  ASSERT_TRUE(std::none_of(bars.begin(), bars.end(), [](const test::Bar& b) { return b.high == b.low; }));
  constexpr std::size_t n = 7;
  constexpr double kSlack = 1e-4;  // single precision against double
  for (std::size_t count = n; count <= bars.size(); ++count) {
    StudyFixture f;
    f.SetSeries(std::vector<test::Bar>(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(count)));
    DrawWilliamsR(f.study());
    const TitleNumbers t = ReadTitle(f);
    const Textbook want = TextbookR(bars, count - 1, n);
    ASSERT_EQ(t.n, 7);
    if (want.percent_r < -0.005) {
      ASSERT_GE(t.last - want.percent_r, 0.005 - kSlack) << "bar " << count;
      ASSERT_LT(t.last - want.percent_r, 0.015 + kSlack) << "bar " << count;
    } else {
      ASSERT_EQ(t.last, 0) << "bar " << count;
    }
    ASSERT_NEAR(t.level80, want.level80, 0.005 + kSlack) << "bar " << count;
    ASSERT_NEAR(t.level20, want.level20, 0.005 + kSlack) << "bar " << count;
  }
}

// On the tallest window (88 pixels, 0.88 per percent) the K line passes each
// bar's column within a pixel of the textbook value, unless the dashed D
// line, drawn later, crosses it right there.
TEST(WilliamsR, RealSeriesCurveFollowsTheTextbook) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f(11);
  f.SetSeries(bars);
  DrawWilliamsR(f.study());
  const float top = f.chart.area.TopY, bottom = f.chart.area.BottomY;
  for (std::size_t e = 6; e < bars.size(); ++e) {
    const double y = bottom - (TextbookR(bars, e, 7).percent_r + 100) * 0.88;
    const int x = f.Column(static_cast<int>(e) + 1);
    const int near = static_cast<int>(std::lround(y));
    const bool on_k = f.FirstPixel(x, std::max<int>(near - 1, static_cast<int>(top)),
                                   std::min<int>(near + 1, static_cast<int>(bottom)), 12)
                          .has_value();
    EXPECT_TRUE(on_k || f.screen().pixel(x, near) == 3) << "bar " << e + 1 << " y " << y;
  }
}

}  // namespace
}  // namespace kes::studies
