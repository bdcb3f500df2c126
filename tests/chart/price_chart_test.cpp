// The price chart's geometry and its bars in the candlebar, bar and
// equivolume styles, normal and full-screen, with the month separators.
#include <gtest/gtest.h>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/price_chart.h"
#include "shared/errors.h"
#include "shared/rounding.h"
#include "support/chart/chart_fixture.h"

namespace kes::chart {
namespace {

using test::Bar;
using test::ChartFixture;

int Px(float v) { return static_cast<int>(RoundEven(v)); }

// n bars of one shape and one volume, one day apart within a month.
std::vector<Bar> EqualBars(int n, float volume = 1000.0f) {
  std::vector<Bar> bars;
  for (int i = 0; i < n; ++i) bars.push_back(Bar{900000.0f + i, 100, 104, 96, 101, volume});
  return bars;
}

struct GeometryCase {
  int bars;
  float pixels_per_bar;
};

class ChartGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(ChartGeometry, SpreadsEveryBarOverTheChartWidth) {
  ChartFixture f;
  f.SetZigZag(GetParam().bars);
  f.Prepare();
  const PriceScale& s = f.chart.scale;
  EXPECT_FLOAT_EQ(s.PixelsPerBar, GetParam().pixels_per_bar);
  EXPECT_FLOAT_EQ(s.BarsPerPixel, 1.0f / GetParam().pixels_per_bar);
  EXPECT_EQ(s.ChartRightX, 583);
  EXPECT_EQ(s.LabelColumn, 75);
  EXPECT_EQ(s.PriceBottomY, 204);
  EXPECT_FLOAT_EQ(f.chart.bar_cursor.x, GetParam().bars * GetParam().pixels_per_bar);
  EXPECT_FALSE(f.chart.equivolume.ready);
  // The frame runs round the chart in light grey.
  EXPECT_EQ(f.run.screen().pixel(585, 100), 7);
  EXPECT_EQ(f.run.screen().pixel(300, 204), 7);
}

INSTANTIATE_TEST_SUITE_P(Bars, ChartGeometry, testing::Values(GeometryCase{10, 57.8f}, GeometryCase{400, 1.445f}));

struct CandleCase {
  const char* name;
  float open, close;
  uint8_t body;  // colour of the body between open and close
};

class Candlebar : public testing::TestWithParam<CandleCase> {};

// Colours of the colour file's start values: range 12, down 3, up 15, close 10.
TEST_P(Candlebar, ColoursTheBodyByTheMoveFromTheOpen) {
  const CandleCase& c = GetParam();
  ChartFixture f;
  f.SetBars({{920901, 100, 110, 90, 100}, {920902, c.open, 110, 90, c.close}, {920903, 100, 110, 90, 100}});
  f.Prepare();
  const PriceScale& s = f.chart.scale;
  const platform::Screen& screen = f.run.screen();
  const int x = Px(s.BarXPosition(2));
  EXPECT_EQ(screen.pixel(x, Px(s.PriceY(110))), 12) << "high";
  EXPECT_EQ(screen.pixel(x, Px(s.PriceY(90))), 12) << "low";
  EXPECT_EQ(screen.pixel(x, Px(s.PriceY((c.open + c.close) / 2))), c.body) << "body";
  EXPECT_EQ(screen.pixel(x, Px(s.PriceY(c.close))), 10) << "close";
  EXPECT_EQ(screen.pixel(x + 1, Px(s.PriceY(c.close))), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, Candlebar,
                         testing::Values(CandleCase{"up", 96, 106, 15}, CandleCase{"down", 106, 96, 3},
                                         CandleCase{"unchanged", 101, 101, 10}),
                         [](const auto& info) { return info.param.name; });

TEST(BarChart, MarksTheCloseRightAndTheOpenLeftOfTheRange) {
  ChartFixture f;
  f.SetBars({{920901, 100, 110, 90, 100}, {920902, 95, 110, 90, 105}, {920903, 100, 110, 90, 100}});
  f.chart.ChartType = chart_type::kBar;
  f.Prepare();
  const PriceScale& s = f.chart.scale;
  const platform::Screen& screen = f.run.screen();
  const int x = Px(s.BarXPosition(2));
  const int close_y = Px(s.PriceY(105));
  const int open_y = Px(s.PriceY(95));
  EXPECT_EQ(screen.pixel(x, Px(s.PriceY(110))), 12);
  EXPECT_EQ(screen.pixel(x, close_y), 12);
  EXPECT_EQ(screen.pixel(x + 1, close_y), 12);
  EXPECT_EQ(screen.pixel(x - 1, close_y), 0);
  EXPECT_EQ(screen.pixel(x - 1, open_y), 12);
  EXPECT_EQ(screen.pixel(x + 1, open_y), 0);
}

struct EquivolumeCase {
  int bars;
  float width;  // of every box, all volumes being equal
  int kept;     // the most recent bars whose boxes fit
};

// The room is ChartRightX - 8 = 575 pixels; n boxes of width k take 1 + n (k + 1).
// 300 boxes overflow at k = 4 already; 50 fit up to k = 10. A single bar's box
// always overflows at last; it is kept, narrowed to the room.
const EquivolumeCase kEquivolumeCases[] = {{300, 4, 114}, {50, 11, 47}, {1, 573, 1}};

class EquivolumeCut : public testing::TestWithParam<EquivolumeCase> {};

TEST_P(EquivolumeCut, WidensTheBoxesAndKeepsTheRecentBarsThatFit) {
  const EquivolumeCase& c = GetParam();
  ChartFixture f;
  f.SetBars(EqualBars(c.bars));
  f.chart.ChartType = chart_type::kEquivolume;
  PrepareVolumeData(f.chart);
  const Chart& chart = f.chart;
  ASSERT_EQ(chart.series.Count, c.kept);
  EXPECT_FLOAT_EQ(chart.derived.BarX[1], c.width);
  EXPECT_FLOAT_EQ(chart.derived.BarX[c.kept], c.width);
  EXPECT_EQ(chart.series.Date[1], 900000.0f + c.bars - c.kept);
  EXPECT_EQ(chart.series.Date[c.kept], 900000.0f + c.bars - 1);
  EXPECT_EQ(chart.series.Date[c.kept + 1], 0.0f);
  EXPECT_EQ(chart.derived.BarX[c.kept + 1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EqualVolumes, EquivolumeCut, testing::ValuesIn(kEquivolumeCases));

class EquivolumeChart : public testing::TestWithParam<EquivolumeCase> {};

TEST_P(EquivolumeChart, DrawsTheBoxesSideBySideAndPutsTheCursorOnTheLast) {
  const EquivolumeCase& c = GetParam();
  ChartFixture f;
  f.SetBars(EqualBars(c.bars));
  f.chart.ChartType = chart_type::kEquivolume;
  f.Prepare();
  const Chart& chart = f.chart;
  ASSERT_EQ(chart.series.Count, c.kept);
  EXPECT_TRUE(chart.equivolume.ready);
  const float end = 1.0f + c.kept * (c.width + 1.0f);
  EXPECT_FLOAT_EQ(chart.equivolume.last_box_end, end);
  EXPECT_FLOAT_EQ(chart.bar_cursor.x, end - c.width / 2.0f - 1.0f);
  EXPECT_FLOAT_EQ(chart.bar_cursor.window_x, c.kept * chart.scale.PixelsPerBar);
  EXPECT_EQ(chart.bar_cursor.box_index, c.kept);

  // Box 1 fills x = 1..width in the colour of a close above the open (15),
  // with the close line (colour 10) across it; then a gap of one pixel.
  const platform::Screen& screen = f.run.screen();
  const int w = static_cast<int>(c.width);
  const int body_y = Px(chart.scale.PriceY(98));
  EXPECT_EQ(screen.pixel(1, body_y), 15);
  EXPECT_EQ(screen.pixel(w, body_y), 15);
  EXPECT_EQ(screen.pixel(w + 1, body_y), 0);
  EXPECT_EQ(screen.pixel(1, Px(chart.scale.PriceY(101))), 10);
}

INSTANTIATE_TEST_SUITE_P(EqualVolumes, EquivolumeChart, testing::Values(kEquivolumeCases[0], kEquivolumeCases[1]));

TEST(Equivolume, ColoursEachBoxByTheCloseAgainstThePreviousClose) {
  ChartFixture f;
  // Bar 1 closes below its open; bar 2 above bar 1's close though below its
  // own open; bar 3 unchanged: its close line takes the up colour.
  // The oldest of four equal boxes is cut, so these three are drawn.
  f.SetBars({{900000, 100, 110, 90, 100, 1000},
             {900001, 105, 110, 90, 100, 1000},
             {900002, 106, 110, 90, 102, 1000},
             {900003, 100, 110, 90, 102, 1000}});
  f.chart.ChartType = chart_type::kEquivolume;
  f.Prepare();
  ASSERT_EQ(f.chart.series.Count, 3);
  const PriceScale& s = f.chart.scale;
  const BoxStarts starts = EquivolumeBoxStarts(f.chart);
  const platform::Screen& screen = f.run.screen();
  const int y = Px(s.PriceY(95));
  EXPECT_EQ(screen.pixel(Px(starts[1]), y), 3);
  EXPECT_EQ(screen.pixel(Px(starts[2]), y), 15);
  EXPECT_EQ(screen.pixel(Px(starts[3]), y), 10);
  EXPECT_EQ(screen.pixel(Px(starts[3]), Px(s.PriceY(102))), 15);
}

class FullScreenChart : public testing::TestWithParam<int16_t> {};

TEST_P(FullScreenChart, UsesTheScreenDownToY308WithTheStatisticsOnRows40And41) {
  ChartFixture f;
  f.SetZigZag(60);
  f.chart.ChartType = GetParam();
  f.Prepare();
  EXPECT_EQ(f.chart.scale.PriceBottomY, 308);
  const platform::Screen& screen = f.run.screen();
  EXPECT_EQ(screen.pixel(300, 308), 7);
  EXPECT_EQ(screen.pixel(f.chart.scale.ChartRightX + 2, 300), 7);
  EXPECT_EQ(f.run.Row(40).rfind("TEST.DC  C=", 0), 0u) << f.run.Row(40);
  EXPECT_EQ(f.run.Row(41).rfind("std= ", 0), 0u) << f.run.Row(41);
  EXPECT_EQ(f.run.Row(27), "");
  // No study windows: nothing below the chart (and the lowest price label,
  // centred on the bottom edge) but the statistics rows.
  for (int y = 312; y < 8 * 39; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, FullScreenChart,
                         testing::Values(chart_type::kFullScreenCandle, chart_type::kFullScreenBar,
                                         chart_type::kFullScreenEquivolume));

// 920930 -> 921001 (d = 71) and 921231 -> 930104 (d = 8873) start months;
// 921001 -> 921002 does not, nor does the skip of 921002 -> 921230 (d = 228).
TEST(MonthSeparators, DrawDottedLinesBeforeTheFirstBarOfAMonth) {
  ChartFixture f;
  std::vector<Bar> bars;
  // The first bar reaches lowest, so the range label stays under the chart.
  for (float date : {920929, 920930, 921001, 921002, 921230, 921231, 930104, 930105}) {
    bars.push_back(Bar{date, 100, 104, bars.empty() ? 90.0f : 96.0f, 101});
  }
  f.SetBars(bars);
  f.Prepare();
  EXPECT_EQ(f.chart.month_starts, (std::vector<int16_t>{3, 7}));

  const PriceScale& s = f.chart.scale;
  const platform::Screen& screen = f.run.screen();
  const auto between = [&](int k) { return Px(s.BarXPosition(k) - s.PixelsPerBar / 2); };
  for (int k : {3, 7}) {
    for (int y = 3; y < 190; y += 4) ASSERT_EQ(screen.pixel(between(k), y), 7) << "bar " << k << " y " << y;
    for (int y = 4; y < 190; y += 4) ASSERT_EQ(screen.pixel(between(k), y), 0) << "bar " << k << " y " << y;
  }
  for (int k : {2, 4, 5, 6, 8}) {
    for (int y = 1; y < 190; ++y) ASSERT_EQ(screen.pixel(between(k), y), 0) << "bar " << k << " y " << y;
  }
}

// The two-digit year falls from 99 to 00: 991231 -> 000103 starts a month.
TEST(MonthSeparators, TurnOfTheCenturyStartsAMonth) {
  ChartFixture f;
  std::vector<Bar> bars;
  for (float date : {991230, 991231, 103, 104}) bars.push_back(Bar{date, 100, 104, 96, 101});
  f.SetBars(bars);
  f.Prepare();
  EXPECT_EQ(f.chart.month_starts, (std::vector<int16_t>{3}));
}

struct ZeroCase {
  const char* name;
  std::vector<Bar> bars;
};

class ScaleDivision : public testing::TestWithParam<ZeroCase> {};

TEST_P(ScaleDivision, RaisesDivisionByZero) {
  ChartFixture f;
  f.SetBars(GetParam().bars);
  try {
    f.Prepare();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
  }
}

INSTANTIATE_TEST_SUITE_P(Series, ScaleDivision,
                         testing::Values(ZeroCase{"every_price_zero", {{920901, 0, 0, 0, 0}, {920902, 0, 0, 0, 0}}},
                                         ZeroCase{"no_bars", {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kes::chart
