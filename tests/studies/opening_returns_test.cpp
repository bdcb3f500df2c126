#include <gtest/gtest.h>

#include <algorithm>

#include "studies/opening_returns.h"
#include "studies/studies.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The upper window at the start size: the band is pixel rows 232 to 287, the
// bars stand on row 283 (BottomY - 1) and rise 48 / 9 pixels per return.
constexpr int kBandTop = 232;
constexpr int kBandBottom = 287;
constexpr int kFoot = 283;

// Eleven bars: the first opens at 100 inside its own range (or above it), and
// the first `returns` of the next ten trade through 100; the others stay above.
std::vector<test::Bar> ReturnsOfFirstOpen(int returns, bool open_inside = true) {
  std::vector<std::array<float, 4>> ohlc{{100, open_inside ? 101.0f : 99.5f, 99, 99.2f}};
  for (int j = 1; j <= 10; ++j) {
    ohlc.push_back(j <= returns ? std::array<float, 4>{100, 100.5f, 99.5f, 100} : std::array<float, 4>{105, 106, 105, 105});
  }
  return Bars(ohlc);
}

TEST(OpeningReturns, CountsFromTheFirstBarToTheTenthBeforeTheLast) {
  const struct {
    const char* what;
    std::vector<test::Bar> bars;
    int last;
    float first_value, last_value;
  } cases[] = {
      {"every later bar", ReturnsOfFirstOpen(10), 1, 10, 10},
      {"four", ReturnsOfFirstOpen(4), 1, 4, 4},
      {"an open outside its own bar, never revisited", ReturnsOfFirstOpen(0, false), 1, 0, 0},
      {"ten bars leave none", Wave(10), 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const BarValues returns = ComputeOpeningReturns(f.chart.series);
    EXPECT_EQ(returns.first, 1);
    EXPECT_EQ(returns.last, c.last);
    EXPECT_EQ(returns.last, static_cast<int>(c.bars.size()) - kBarsAhead);
    EXPECT_EQ(returns[1], c.first_value);
    EXPECT_EQ(returns[returns.last], c.last_value);
  }
}

// Every bar of the stock: the later bars whose range holds its open.
TEST(OpeningReturns, RealSeriesCountsOfEveryBar) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f;
  f.SetSeries(bars);
  const BarValues returns = ComputeOpeningReturns(f.chart.series);
  const int count = static_cast<int>(bars.size());
  EXPECT_EQ(returns.last, count - 10);
  for (int i = 1; i <= count - 10; ++i) {
    int revisits = 0;
    for (int j = i + 1; j <= i + 10; ++j) {
      revisits += bars[j - 1].low <= bars[i - 1].open && bars[i - 1].open <= bars[j - 1].high;
    }
    const bool own = bars[i - 1].low <= bars[i - 1].open && bars[i - 1].open <= bars[i - 1].high;
    ASSERT_EQ(returns[i], own ? revisits : std::max(revisits - 1, 0)) << "bar " << i;
  }
}

TEST(OpeningReturns, BarHeightCountsTheLaterBarsThatRevisitTheOpen) {
  struct Case {
    const char* what;
    int returns;
    bool open_inside;
    int top;  // the highest pixel row of bar 1
  };
  const Case cases[] = {
      {"every later bar: 10, cut at the top of the band", 10, true, kBandTop},
      {"nine: the top of the scale", 9, true, kFoot - 48},
      {"four", 4, true, 262},
      {"two", 2, true, 272},
      {"none: a single pixel on the foot", 0, true, kFoot},
      {"an open outside its own bar, never revisited", 0, false, kFoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(ReturnsOfFirstOpen(c.returns, c.open_inside));
    DrawOpeningReturns(f.study());
    EXPECT_EQ(f.FirstPixel(f.Column(1), kBandTop, kBandBottom, 12), c.top);
    EXPECT_EQ(f.FirstPixel(f.Column(1), kBandBottom, kBandTop, 12), kFoot);
  }
}

TEST(OpeningReturns, TitleAndScaleLabels) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  DrawOpeningReturns(f.study());
  EXPECT_EQ(f.Row(29), "How many times did the opening price from 10 days ago return?");
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  EXPECT_EQ(f.Row(30).substr(74), " 9");
  EXPECT_EQ(f.Row(31).substr(74), " 4");
  EXPECT_EQ(f.Row(32).substr(74), " 2");
  EXPECT_EQ(f.Row(33).substr(74), " 0");
  EXPECT_EQ(f.screen().cell(30, 76).fg, 15);
}

// Ten bars leave no bar with ten bars after it: the window keeps only its
// frame, reference lines, title and labels.
TEST(OpeningReturns, TenBarsDrawNoReturns) {
  StudyFixture f;
  f.SetSeries(Wave(10));
  DrawOpeningReturns(f.study());
  for (int x = 0; x < 640; ++x) ASSERT_EQ(f.FirstPixel(x, kBandTop, kBandBottom, 12), std::nullopt) << "column " << x;
  EXPECT_EQ(f.screen().pixel(300, 236), 15);
  EXPECT_EQ(f.screen().pixel(300, 260), 8);
  EXPECT_EQ(f.Row(29), "How many times did the opening price from 10 days ago return?");
  EXPECT_EQ(f.Row(33).substr(74), " 0");
}

}  // namespace
}  // namespace kes::studies
