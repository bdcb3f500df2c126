// The volatility plot and the up-down volatility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "studies/volatility.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

namespace mark = window_mark;

// With the start size the lower window's frame runs from row 300 to 348 and
// the upper's from 236 to 284; both studies draw up from one row above the
// bottom edge.
constexpr int kLowerTop = 300;
constexpr int kLowerFoot = 347;
constexpr int kUpperBandTop = 232;
constexpr int kUpperFoot = 283;

// The leftmost column holding a pixel of `colour` between rows y1 and y2, or -1.
int LeftmostColumnWith(StudyFixture& f, int y1, int y2, uint8_t colour) {
  for (int x = 2; x < 586; ++x) {
    if (f.FirstPixel(x, y1, y2, colour)) return x;
  }
  return -1;
}

bool ColumnsHold(StudyFixture& f, int from, int to, uint8_t colour) {
  for (int x = from; x <= to; ++x) {
    if (f.FirstPixel(x, kUpperBandTop, kUpperFoot, colour)) return true;
  }
  return false;
}

struct BandCase {
  const char* what;
  int16_t ma_period;
  std::map<int, float> band;   // MaBand of some bars from MaPeriod on
  float rest;                  // MaBand of the other bars from MaPeriod on; the slots before hold 0
  int first_bar;               // the first bar drawn, 0 for none
  std::map<int, int> top_row;  // bar -> top row of its cyan bar
};

TEST(VolatilityPlot, BandFromMaPeriodOnScaledToTheWindow) {
  const BandCase cases[] = {
      // Values 1 to 3 over a span of 2.02: the largest is held at the frame's
      // top edge, the smallest has height 0.
      {"band from bar 14 on",
       14,
       {{14, 3}, {15, 1}, {17, 2}},
       1.5f,
       14,
       {{14, kLowerTop}, {15, kLowerFoot}, {17, 323}}},
      {"band values above 9000 are measured from 9000",
       14,
       {{15, 9200}, {20, 9150}},
       9100,
       14,
       {{14, 323}, {15, kLowerTop}, {20, 311}}},
      // A period left at 0 by a failed preparation starts at bar 1.
      {"period 0", 0, {{1, 2}, {2, 1}, {3, 0}}, 1, 1, {{1, kLowerTop}, {2, 323}, {3, kLowerFoot}}},
      {"period beyond the series", 31, {}, 2, 0, {}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Wave(30));
    f.chart.MaPeriod = c.ma_period;
    for (int i = std::max<int>(c.ma_period, 1); i <= 30; ++i) {
      f.chart.derived.MaBand[i] = c.band.contains(i) ? c.band.at(i) : c.rest;
    }
    DrawVolatility(f.study());
    EXPECT_EQ(f.Row(37), "Volatility plot");
    EXPECT_EQ(LeftmostColumnWith(f, kLowerTop, kLowerFoot, 11), c.first_bar == 0 ? -1 : f.Column(c.first_bar));
    for (const auto& [bar, row] : c.top_row) {
      EXPECT_EQ(f.FirstPixel(f.Column(bar), kLowerTop, kLowerFoot, 11), row) << bar;
    }
  }
}

TEST(VolatilityPlot, BandFromTheAveragesFirstBarAndItsExtremes) {
  Series band{};
  for (int i = 5; i <= 30; ++i) band[i] = static_cast<float>(i % 7);
  const struct {
    const char* what;
    int ma_period;
    int first, last;
    float highest, lowest;
  } cases[] = {
      {"from bar 5", 5, 5, 30, 6, 0},
      {"from bar 8", 8, 8, 30, 6, 0},
      {"from bar 29", 29, 29, 30, 2, 1},
      {"a period of 0 starts at bar 1", 0, 1, 30, 6, 0},
      {"a period beyond the series leaves the start values", 31, 31, 30, -100, 9000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const VolatilityPlot plot = ComputeVolatilityPlot(band, c.ma_period, 30);
    EXPECT_EQ(plot.band.first, c.first);
    EXPECT_EQ(plot.band.last, c.last);
    if (!plot.band.Empty()) {
      EXPECT_EQ(plot.band[c.first], band[c.first]);
      EXPECT_EQ(plot.band[30], band[30]);
    }
    EXPECT_EQ(plot.extremes.highest, c.highest);
    EXPECT_EQ(plot.extremes.lowest, c.lowest);
  }
}

TEST(VolatilityPlot, TitleColours) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  DrawVolatility(f.study());
  EXPECT_EQ(f.screen().cell(37, 1).fg, 12);
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

// Seven bars whose moves into bars 2 to 7 rise above the previous close by
// 0, 2, 3, 0, 1, 1 and fall below it by 2, 0, 0, 1, 2, 0.
std::vector<test::Bar> SevenMoves() {
  return Bars({{100, 101, 99, 100},
               {99.5f, 100, 98, 99},
               {100, 101, 99, 100},
               {101, 103, 100, 102},
               {101.5f, 102, 101, 101},
               {101, 102, 99, 100},
               {100.5f, 101, 100, 100.5f}});
}

// Over two bars the High/Close sums of bars 3 to 7 are 2, 5, 3, 1, 2 and the
// Close/Low sums 2, 0, 1, 3, 2: from 0 to 5, 9.6 pixels per unit above row 283.
TEST(UpDownVolatility, SumsOfTheLastMovesOnTheirOwnScale) {
  StudyFixture f;
  f.SetSeries(SevenMoves());
  f.chart.settings.OpenCloseRangeMa = 2;
  DrawUpDownVolatility(f.study());
  struct Point {
    int bar, row;
    uint8_t colour;
  };
  for (const Point p : {Point{3, 264, 9}, Point{4, 235, 9}, Point{4, kUpperFoot, 3}, Point{5, 254, 9}, Point{5, 273, 3},
                        Point{6, 273, 9}, Point{6, 254, 3}, Point{7, 264, 9}}) {
    EXPECT_EQ(f.screen().pixel(f.Column(p.bar), p.row), p.colour) << p.bar << " " << p.row;
  }
  // Both lines start together at bar 3, where the High/Close line is drawn last.
  EXPECT_GT(LeftmostColumnWith(f, kUpperBandTop, kUpperFoot, 3), f.Column(3));
  EXPECT_EQ(LeftmostColumnWith(f, kUpperBandTop, kUpperFoot, 9), f.Column(3));
}

// The sums of SevenMoves from their first bar to the last: over two moves
// those of the drawing test above, over one move each move itself.
TEST(UpDownVolatility, SumsFromTheFirstFullWindowToTheLastBar) {
  const struct {
    int n;
    float up_first, up_last, down_first, down_last, highest, lowest;
  } cases[] = {
      {2, 2, 2, 2, 2, 5, 0},
      {1, 0, 1, 2, 0, 3, 0},
      {6, 7, 7, 5, 5, 7, 5},
      {0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n);
    StudyFixture f;
    f.SetSeries(SevenMoves());
    const UpDownVolatility v = ComputeUpDownVolatility(f.chart.series, c.n);
    EXPECT_EQ(v.up.first, UpDownVolatilityLookback(c.n) + 1);
    EXPECT_EQ(v.up.first, c.n + 1);
    EXPECT_EQ(v.down.first, c.n + 1);
    EXPECT_EQ(v.up.last, 7);
    EXPECT_FLOAT_EQ(v.up[c.n + 1], c.up_first);
    EXPECT_FLOAT_EQ(v.up[7], c.up_last);
    EXPECT_FLOAT_EQ(v.down[c.n + 1], c.down_first);
    EXPECT_FLOAT_EQ(v.down[7], c.down_last);
    EXPECT_FLOAT_EQ(v.sums.highest, c.highest);
    EXPECT_FLOAT_EQ(v.sums.lowest, c.lowest);
  }
}

TEST(UpDownVolatility, RealSeriesSumsOfTheLastMoves) {
  const std::vector<test::Bar> bars = StockBars();
  StudyFixture f;
  f.SetSeries(bars);
  const UpDownVolatility v = ComputeUpDownVolatility(f.chart.series, 5);
  for (int i = 6; i <= static_cast<int>(bars.size()); ++i) {
    double up = 0, down = 0;
    for (int k = i - 4; k <= i; ++k) {
      up += std::fabs(static_cast<double>(bars[k - 1].high) - bars[k - 2].close);
      down += std::fabs(static_cast<double>(bars[k - 2].close) - bars[k - 1].low);
    }
    ASSERT_NEAR(v.up[i], up, 1e-3) << "bar " << i;
    ASSERT_NEAR(v.down[i], down, 1e-3) << "bar " << i;
  }
}

TEST(UpDownVolatility, LinesBeginAfterTheFirstWindow) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  DrawUpDownVolatility(f.study());
  EXPECT_EQ(LeftmostColumnWith(f, kUpperBandTop, kUpperFoot, 3), f.Column(6));
  EXPECT_EQ(LeftmostColumnWith(f, kUpperBandTop, kUpperFoot, 9), f.Column(6));
}

TEST(UpDownVolatility, CloseOfZeroLeavesOutTheSegmentFromItsBar) {
  StudyFixture f;
  std::vector<test::Bar> bars = Wave(30);
  bars[14].close = 0;
  f.SetSeries(bars);
  DrawUpDownVolatility(f.study());
  for (const uint8_t colour : {3, 9}) {
    SCOPED_TRACE(int{colour});
    EXPECT_TRUE(ColumnsHold(f, f.Column(14) + 1, f.Column(15) - 1, colour));
    EXPECT_FALSE(ColumnsHold(f, f.Column(15) + 1, f.Column(16) - 1, colour));
    EXPECT_TRUE(ColumnsHold(f, f.Column(16) + 1, f.Column(17) - 1, colour));
  }
}

TEST(UpDownVolatility, TitleLabelsAndColours) {
  StudyFixture f;
  f.SetSeries(Wave(30));
  DrawUpDownVolatility(f.study());
  const std::string title = "Up - Down Volatility averaged  5  days     High/Close Vol     Close/Low Vol";
  EXPECT_EQ(f.Row(29), title);
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(title.find("5"))).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(title.find("High"))).fg, 9);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(title.find("Close/"))).fg, 3);
  EXPECT_EQ(f.Row(31).substr(74), "H/C V");
  EXPECT_EQ(f.screen().cell(31, 75).fg, 9);
  EXPECT_EQ(f.Row(33).substr(74), "C/L V");
  EXPECT_EQ(f.screen().cell(33, 75).fg, 3);
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

// The period stands in MaPeriod while the study runs; a division by zero
// leaves it there.
TEST(UpDownVolatility, PeriodAndMaPeriodAfterwards) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int16_t open_close_range_ma;
    const char* title;
    std::optional<int> error;
    int16_t ma_period_after;
  };
  const Case cases[] = {
      {"sums that vary", Wave(30), 5, "Up - Down Volatility averaged  5  days ", std::nullopt, 14},
      {"bars that never move: all sums 0", Bars(std::vector<std::array<float, 4>>(30, {100, 100, 100, 100})), 5,
       "Up - Down Volatility averaged  5  days ", 11, 5},
      {"period 0: all sums 0", Wave(30), 0, "Up - Down Volatility averaged  0  days ", 11, 0},
      {"a negative period counts as 0", Wave(30), -3, "Up - Down Volatility averaged  0  days ", 11, 0},
      {"a period beyond the moves of the series becomes Count - 1", Wave(8), 20,
       "Up - Down Volatility averaged  7  days ", std::nullopt, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.chart.MaPeriod = 14;
    f.chart.settings.OpenCloseRangeMa = c.open_close_range_ma;
    EXPECT_EQ(ErrorNumber([&] { DrawUpDownVolatility(f.study()); }), c.error);
    EXPECT_EQ(f.Row(29).find(c.title), 0u) << f.Row(29);
    EXPECT_EQ(f.chart.MaPeriod, c.ma_period_after);
  }
}

TEST(VolatilityStudies, KeysDrawTheirStudiesAndMarkTheirWindows) {
  struct Case {
    const char* keys;
    int title_row;
    const char* title;
    int16_t marks;
  };
  for (const Case c : {Case{"^X", 37, "Volatility plot", mark::kLower},
                       Case{"^U", 29, "Up - Down Volatility averaged  5  days", mark::kUpper}}) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    f.SetSeries(Wave(40));
    f.Press(c.keys);
    EXPECT_EQ(f.Row(c.title_row).find(c.title), 0u) << f.Row(c.title_row);
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
  }
}

}  // namespace
}  // namespace kes::studies
