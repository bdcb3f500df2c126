#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "shared/rounding.h"
#include "studies/parabolic.h"
#include "studies/studies.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

constexpr uint8_t kGreen = 10;

// Four opening bars between 90 and 100, then the given bars (open, high, low, close).
std::vector<test::Bar> AfterOpening(const std::vector<std::array<float, 4>>& later) {
  std::vector<std::array<float, 4>> ohlc(4, {95, 100, 90, 95});
  ohlc.insert(ohlc.end(), later.begin(), later.end());
  return Bars(ohlc);
}

// What P draws on a chart that is not equivolume.
void DrawStops(StudyFixture& f) { DrawParabolicStop(f.study()); }

float TomorrowsStop(StudyFixture& f) {
  const std::string row = f.Row(f.chart.layout.ChartBottomRow + 2);
  float stop = -1;
  EXPECT_EQ(std::sscanf(row.c_str(), "    Parabolic - stop and reverse system    Tomorrow's stop = %f", &stop), 1)
      << row;
  return stop;
}

// The stops from the bar that decides the trend to tomorrow's, by hand: a
// rising trend from the opening bars' lowest low 90 toward the new high, by
// 0.02 and then 0.04 of the distance; a low under the stop turns it at the
// highest high of the last four bars.
TEST(Parabolic, StopsFromTheDecidingBarToTomorrow) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int first;
    std::vector<float> stops;  // from bar `first` to tomorrow
  };
  const Case cases[] = {
      {"a new high on bar 5", AfterOpening({{100, 105, 95, 104}}), 5, {90, 90.3f}},
      {"a new low on bar 5", AfterOpening({{90, 95, 80, 82}}), 5, {100, 99.6f}},
      {"a rise turned by a low under the stop",
       AfterOpening({{100, 110, 95, 108}, {110, 120, 105, 118}, {115, 115, 80, 82}}), 5, {90, 90.4f, 91.584f, 120}},
      {"undecided: no bar after the opening four", AfterOpening({}), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const ParabolicStops p = ComputeParabolic(f.chart.series);
    EXPECT_EQ(p.first, c.first);
    const int count = static_cast<int>(c.bars.size());
    for (int i = 1; i <= ParabolicLookback(); ++i) EXPECT_EQ(p.stop[i], 0.0f) << "bar " << i;
    for (std::size_t k = 0; k < c.stops.size(); ++k) {
      EXPECT_NEAR(p.stop[c.first + static_cast<int>(k)], c.stops[k], 1e-4) << "bar " << c.first + static_cast<int>(k);
    }
    if (c.stops.empty()) {
      EXPECT_EQ(p.stop[count + 1], 0.0f);
    }
  }
}

TEST(Parabolic, TomorrowsStopThroughTheTrendsFirstBarsAndReversals) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    float stop;
  };
  const Case cases[] = {
      {"four bars or fewer compute no stop", Bars({{95, 100, 90, 95}, {95, 100, 90, 95}, {95, 100, 90, 95}}), 0},
      {"a new high after bar 4 starts a rising trend from the lowest low: 90 + 0.02 * (105 - 90)",
       AfterOpening({{100, 105, 95, 104}}), 90.3f},
      {"a new low starts a falling trend from the highest high: 100 + 0.02 * (80 - 100)",
       AfterOpening({{90, 95, 80, 82}}), 99.6f},
      {"a new high and a new low on one bar: rising, then falling at once from the last four highs",
       AfterOpening({{95, 105, 85, 95}}), 105},
      {"a rising trend broken by a low under the stop turns at the highest high of four bars",
       AfterOpening({{100, 110, 95, 108}, {110, 120, 105, 118}, {115, 115, 80, 82}}), 120},
      {"the falling trend's first step after the turn: 120 + 0.02 * (78 - 120)",
       AfterOpening({{100, 110, 95, 108}, {110, 120, 105, 118}, {115, 115, 80, 82}, {80, 118, 78, 79}}), 119.16f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    DrawStops(f);
    EXPECT_FLOAT_EQ(TomorrowsStop(f), c.stop);
  }
}

// After a new high of 200 on bar 5 the extreme stays and the stop closes in
// on it by 0.02, 0.04, ... of the distance, at most 0.2; the expected stop is
// 200 - 110 * the product of (1 - factor), worked out in double precision.
TEST(Parabolic, FactorGrowsByTwoHundredthsUpToOneFifth) {
  for (const int bars_after_opening : {1, 2, 9, 10, 11, 12, 20}) {
    SCOPED_TRACE(bars_after_opening);
    std::vector<std::array<float, 4>> later(bars_after_opening, {199.5f, 200, 199, 199.5f});
    StudyFixture f;
    f.SetSeries(AfterOpening(later));
    DrawStops(f);
    double remaining = 110;
    for (int k = 1; k <= bars_after_opening; ++k) remaining *= 1 - std::min(0.02 * k, 0.2);
    EXPECT_NEAR(TomorrowsStop(f), 200 - remaining, 0.006);
  }
}

// A bar without high or low pauses the system: the stop in force is carried
// over it, so the stops after it are those of the series without it (a stop
// of 0 after it would turn the falling trend at the next high).
TEST(Parabolic, SkippedBarCarriesTheStopOver) {
  std::vector<std::array<float, 4>> falling;
  for (int k = 0; k < 12; ++k) {
    const float top = 95 - 2 * static_cast<float>(k);
    falling.push_back({top - 2, top, top - 10, top - 8});
  }
  const std::vector<test::Bar> without = AfterOpening(falling);
  std::vector<test::Bar> with_skip = without;
  with_skip.insert(with_skip.begin() + 9, test::Bar{920930, 0, 0, 0, 60});
  float stops[2];
  int k = 0;
  for (const auto& bars : {without, with_skip}) {
    StudyFixture f;
    f.SetSeries(bars);
    DrawStops(f);
    stops[k++] = TomorrowsStop(f);
  }
  EXPECT_GT(stops[0], without.back().high);
  EXPECT_EQ(stops[1], stops[0]);
}

// A prepared candlebar chart: the candles' closing points are green too, so
// the dashes are looked for one pixel beside each bar.
struct PreparedChart {
  explicit PreparedChart(const std::vector<test::Bar>& bars, int16_t chart_type = chart::chart_type::kCandlebar) {
    f.SetBars(bars);
    f.chart.ChartType = chart_type;
    f.Prepare();
  }
  int X(int bar) const { return ToInt16(f.chart.scale.BarXPosition(static_cast<float>(bar))); }
  int Y(float price) const { return ToInt16(f.chart.scale.PriceY(price)); }
  StudyFixture f;
};

TEST(Parabolic, DashesFromTheBarThatDecidedTheTrend) {
  PreparedChart c(AfterOpening({{100, 105, 95, 104}, {104, 106, 101, 105}}));
  c.f.Press("P");
  // Bar 5: the lowest low of the opening bars, 90; bar 6: 90 + 0.02 * (105 - 90).
  for (const auto& [bar, stop] : {std::pair{5, 90.0f}, std::pair{6, 90.3f}}) {
    for (const int dx : {-1, 1}) EXPECT_EQ(c.f.screen().pixel(c.X(bar) + dx, c.Y(stop)), kGreen) << bar;
  }
  for (int bar = 1; bar <= 4; ++bar) {
    for (const int dx : {-1, 1}) EXPECT_FALSE(c.f.FirstPixel(c.X(bar) + dx, 0, 204, kGreen)) << bar;
  }
  const platform::PixelRect& limit = c.f.run.graphics().viewport();
  EXPECT_EQ(limit.x1, 0);
  EXPECT_EQ(limit.y1, 0);
  EXPECT_EQ(limit.x2, c.f.chart.scale.ChartRightX + 2);
  EXPECT_EQ(limit.y2, 204);
}

TEST(Parabolic, TomorrowsStopRowInNormalAndFullScreenCharts) {
  struct Case {
    int16_t chart_type;
    int row;
  };
  for (const Case k : {Case{chart::chart_type::kCandlebar, 29}, Case{chart::chart_type::kBar, 29},
                       Case{chart::chart_type::kFullScreenCandle, 41}, Case{chart::chart_type::kFullScreenBar, 41}}) {
    SCOPED_TRACE(k.chart_type);
    PreparedChart c(AfterOpening({{100, 105, 95, 104}}), k.chart_type);
    c.f.Press("P");
    EXPECT_EQ(c.f.Row(k.row), "    Parabolic - stop and reverse system    Tomorrow's stop = 90.3");
    EXPECT_EQ(c.f.screen().cell(k.row, 5).fg, kGreen);
    EXPECT_EQ(c.f.screen().cell(k.row, 62).fg, kGreen);
    EXPECT_EQ(c.f.run.graphics().colour(), 15);
  }
}

TEST(Parabolic, EquivolumeChartOnlyBeeps) {
  for (const int16_t type : {chart::chart_type::kEquivolume, chart::chart_type::kFullScreenEquivolume}) {
    SCOPED_TRACE(type);
    PreparedChart c(Wave(30), type);
    const platform::Screen before = c.f.screen();
    const std::string title_row = c.f.Row(29);
    c.f.Press("P");
    EXPECT_EQ(c.f.run.backend.bells(), 1);
    bool same = true;
    for (int y = 0; y < platform::Screen::kHeight; ++y) {
      for (int x = 0; x < platform::Screen::kWidth; ++x) same = same && c.f.screen().pixel(x, y) == before.pixel(x, y);
    }
    EXPECT_TRUE(same);
    EXPECT_EQ(c.f.Row(29), title_row);
  }
}

}  // namespace
}  // namespace kes::studies
