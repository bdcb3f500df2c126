// Volume and open interest, and William's on-balance volume.
//
// The on-balance volume here is not the textbook one (which adds a bar's
// whole volume when the close rose from the previous close and subtracts it
// when it fell): it adds each bar's close-minus-open move, weighted by the
// volume of the following bar and divided by the bar's range, and it draws
// the totals from the lowest of them (or from 10000) up. The tests check
// these numbers, on hand-made bars and on the real series.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>

#include "chart/volume_preparation.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "studies/volume.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

namespace mark = window_mark;

// With the start size the lower window's frame runs from row 300 to row 348;
// bars stand on row 347.
constexpr int kTopY = 300;
constexpr int kBase = 347;

void Prepared(StudyFixture& f, const std::vector<test::Bar>& bars) {
  f.SetSeries(bars);
  chart::PrepareVolume(f.chart);
}

// Bars of the given opens, highs, lows and closes with these volumes and open interests.
std::vector<test::Bar> WithVolumes(std::vector<test::Bar> bars, const std::vector<float>& volume,
                                   float open_interest = 1) {
  for (std::size_t k = 0; k < bars.size(); ++k) {
    bars[k].volume = volume[k];
    bars[k].open_interest = open_interest;
  }
  return bars;
}

// The leftmost column of the lower window's band holding a pixel of `colour`, or -1.
int LeftmostColumnWith(StudyFixture& f, uint8_t colour) {
  for (int x = 2; x < 586; ++x) {
    if (f.FirstPixel(x, kTopY + 1, kBase, colour)) return x;
  }
  return -1;
}

TEST(VolumeStudies, SeriesWithoutVolumeShowsTheTitleAndTheMessageOnly) {
  struct Case {
    const char* what;
    StudyFunction draw;
    const char* title;
  };
  const Case cases[] = {
      {"volume and open interest", DrawVolumeOpenInterest, "Volume & Open Interest"},
      {"on-balance volume", DrawOnBalanceVolume, "William's On Balance Volume Study"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    std::vector<test::Bar> bars = Wave(20);
    for (std::size_t k = 0; k < bars.size(); ++k) {
      bars[k].volume = static_cast<float>(k % 2);
      bars[k].open_interest = static_cast<float>((k + 1) % 2);
    }
    Prepared(f, bars);
    ASSERT_TRUE(f.chart.quality.NoVolumeData);
    c.draw(f.study());
    EXPECT_EQ(f.Row(37), c.title);
    EXPECT_EQ(f.screen().cell(37, 1).fg, 12);
    EXPECT_EQ(f.Row(40), "    " + std::string(kNeedsMoreInformation));
    for (const uint8_t colour : {7, 10, 11, 12}) EXPECT_EQ(LeftmostColumnWith(f, colour), -1) << int{colour};
    EXPECT_TRUE(f.run.graphics().viewport_active());
  }
}

TEST(VolumeOpenInterest, TitleNamesItsLinesAndTheMovingAveragePeriod) {
  StudyFixture f;
  Prepared(f, WithVolumes(Wave(20), std::vector<float>(20, 1000)));
  f.chart.MaPeriod = 9;
  DrawVolumeOpenInterest(f.study());
  const std::string title = "Volume & Open Interest  (Vol)  (OI)  (3 day MA of Vol) MA Type=  9";
  EXPECT_EQ(f.Row(37), title);
  struct Piece {
    const char* text;
    uint8_t colour;
  };
  for (const Piece p : {Piece{"Volume", 12}, Piece{"(Vol)", 12}, Piece{"(OI)", 10}, Piece{"(3 day", 7},
                        Piece{"MA Type", 11}, Piece{"9", 11}}) {
    EXPECT_EQ(f.screen().cell(37, 1 + static_cast<int>(title.find(p.text))).fg, p.colour) << p.text;
  }
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

// PeakVolume 4900 gives 48 / 5000 pixels per unit.
TEST(VolumeOpenInterest, BarsFromBarTwoAverageFromBarThreeOpenInterestFromBarOne) {
  StudyFixture f;
  Prepared(f, WithVolumes(Wave(12), {4900, 2450, 1000, 4900, 500, 500, 500, 500, 500, 500, 500, 500}, 2000));
  ASSERT_EQ(f.chart.quality.PeakVolume, 4900);
  DrawVolumeOpenInterest(f.study());
  EXPECT_EQ(LeftmostColumnWith(f, 12), f.Column(2));
  EXPECT_EQ(f.FirstPixel(f.Column(2), kTopY, kBase, 12), 323);    // 347 - 2450 * .0096
  EXPECT_EQ(f.FirstPixel(f.Column(3), kTopY, kBase, 12), 337);    // 347 - 1000 * .0096
  EXPECT_EQ(f.FirstPixel(f.Column(4), kTopY, kBase, 12), kTopY);  // PeakVolume reaches the frame's top edge
  EXPECT_EQ(LeftmostColumnWith(f, 7), f.Column(3));
  EXPECT_EQ(f.screen().pixel(f.Column(3), 320), 7);  // (4900 + 2450 + 1000) / 3
  EXPECT_EQ(LeftmostColumnWith(f, 10), f.Column(1));
  EXPECT_EQ(f.screen().pixel(f.Column(1), 328), 10);  // 347 - 2000 * .0096
}

TEST(VolumeOpenInterest, DrawingLimitIsLiftedAfterwards) {
  StudyFixture f;
  Prepared(f, WithVolumes(Wave(12), std::vector<float>(12, 1000)));
  DrawVolumeOpenInterest(f.study());
  EXPECT_FALSE(f.run.graphics().viewport_active());
}

// The average of three volumes from bar 3 on, worked by hand.
TEST(VolumeOpenInterest, AverageOfThreeVolumesFromTheThirdBarToTheLast) {
  const struct {
    const char* what;
    std::vector<float> volume;
    float first_value, last_value;
  } cases[] = {
      {"three bars", {300, 600, 900}, 600, 600},
      {"five bars", {4900, 2450, 1000, 500, 100}, 2783.3333f, 1600.0f / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(WithVolumes(Wave(static_cast<int>(c.volume.size())), c.volume));
    const BarValues average = ComputeVolumeAverage(f.chart.series);
    EXPECT_EQ(average.first, VolumeAverageLookback() + 1);
    EXPECT_EQ(average.first, 3);
    EXPECT_EQ(average.last, static_cast<int>(c.volume.size()));
    EXPECT_EQ(average[2], 0.0f);
    EXPECT_FLOAT_EQ(average[3], c.first_value);
    EXPECT_FLOAT_EQ(average[average.last], c.last_value);
  }
  StudyFixture two;
  two.SetSeries(WithVolumes(Wave(2), {100, 200}));
  EXPECT_TRUE(ComputeVolumeAverage(two.chart.series).Empty());
}

struct ObvCase {
  const char* what;
  std::vector<test::Bar> bars;
  float first_total, last_total, highest, lowest;
  std::map<int, int> top_row;  // bar -> the top row of its cyan bar
};

std::vector<ObvCase> ObvCases() {
  return {
      // Totals 100, -50, 550, 550 over a span of 600 + 20.
      {"the move of bar i with the volume of bar i + 1",
       WithVolumes(Bars({{100, 102, 100, 102},
                         {102, 103, 101, 101},
                         {101, 104, 101, 104},
                         {104, 105, 103, 104},
                         {104, 105, 103, 105}}),
                   {5000, 100, 300, 600, 900}),
       100, 550, 550, -50, {{2, kBase}, {3, 301}, {4, 301}}},
      // Totals 100, 900, 850: bar 2's move of 2 counts whole.
      {"a bar without range divides its move by 1",
       WithVolumes(Bars({{100, 102, 100, 102}, {101, 101, 101, 103}, {103, 104, 102, 102}, {102, 103, 101, 102}}),
                   {100, 100, 400, 100}),
       100, 850, 900, 100, {{2, 300}, {3, 303}}},
      // Totals 20000, 40000, 60000 over 60000 - 10000 + 20.
      {"totals above 10000 are measured from 10000",
       WithVolumes(Bars(std::vector<std::array<float, 4>>(4, {100, 101, 100, 101})), {20000, 20000, 20000, 20000}),
       20000, 60000, 60000, 10000, {{2, 318}, {3, kTopY}}},
      // Totals -100, -200, -300 below a highest of 0.
      {"totals below 0 reach up to 0",
       WithVolumes(Bars(std::vector<std::array<float, 4>>(4, {101, 101, 100, 100})), {100, 100, 100, 100}), -100,
       -300, 0, -300, {{2, 332}, {3, kBase}}},
  };
}

// The totals from bar 1 to the bar before the last, and their extremes.
TEST(OnBalanceVolume, TotalsFromTheFirstBarToTheOneBeforeTheLast) {
  for (const ObvCase& c : ObvCases()) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const OnBalanceVolume obv = ComputeOnBalanceVolume(f.chart.series);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_EQ(obv.total.first, 1);
    EXPECT_EQ(obv.total.last, count - 1);
    EXPECT_FLOAT_EQ(obv.total[1], c.first_total);
    EXPECT_FLOAT_EQ(obv.total[count - 1], c.last_total);
    EXPECT_EQ(obv.total[count], 0.0f);
    EXPECT_FLOAT_EQ(obv.totals.highest, c.highest);
    EXPECT_FLOAT_EQ(obv.totals.lowest, c.lowest);
  }
}

TEST(OnBalanceVolume, TotalsOfMovesWeightedByTheNextVolumeOverTheRange) {
  for (const ObvCase& c : ObvCases()) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Prepared(f, c.bars);
    DrawOnBalanceVolume(f.study());
    EXPECT_EQ(f.Row(37), "William's On Balance Volume Study");
    EXPECT_EQ(LeftmostColumnWith(f, 11), f.Column(2));
    for (const auto& [bar, row] : c.top_row) EXPECT_EQ(f.FirstPixel(f.Column(bar), kTopY, kBase, 11), row) << bar;
    const int last = static_cast<int>(c.bars.size());
    EXPECT_FALSE(f.FirstPixel(f.Column(last), kTopY, kBase, 11));
  }
}

TEST(OnBalanceVolume, LastBarsMoveChangesNothing) {
  std::vector<test::Bar> bars = WithVolumes(Wave(12), {100, 900, 300, 700, 200, 800, 400, 600, 500, 100, 900, 300});
  StudyFixture a;
  Prepared(a, bars);
  DrawOnBalanceVolume(a.study());
  bars.back().close = bars.back().high;
  bars.back().open = bars.back().low;
  StudyFixture b;
  Prepared(b, bars);
  DrawOnBalanceVolume(b.study());
  for (int i = 2; i <= 11; ++i) {
    EXPECT_EQ(a.FirstPixel(a.Column(i), kTopY, kBase, 11), b.FirstPixel(b.Column(i), kTopY, kBase, 11)) << i;
  }
}

// The totals worked out again in double precision from the file's bars.
TEST(OnBalanceVolume, RealSeriesBarsMatchAnIndependentTotal) {
  const std::vector<test::Bar> bars = StockBars();
  ASSERT_EQ(bars.size(), 253u);
  StudyFixture f;
  Prepared(f, bars);
  DrawOnBalanceVolume(f.study());

  std::vector<double> total(bars.size(), 0.0);
  double running = 0.0, highest = 0.0, lowest = 10000.0;
  for (std::size_t k = 0; k + 1 < bars.size(); ++k) {
    const double range = bars[k].high == bars[k].low ? 1.0 : double{bars[k].high} - bars[k].low;
    running += (double{bars[k].close} - bars[k].open) * bars[k + 1].volume / range;
    total[k] = running;
    highest = std::max(highest, running);
    lowest = std::min(lowest, running);
  }
  const double scale = 48.0 / (highest - lowest + 20.0);
  for (std::size_t k = 1; k + 1 < bars.size(); ++k) {
    const int bar = static_cast<int>(k) + 1;
    const double y = std::max<double>(kBase - (total[k] - lowest) * scale, kTopY);
    const std::optional<int> top = f.FirstPixel(f.Column(bar), kTopY, kBase, 11);
    ASSERT_TRUE(top) << bar;
    EXPECT_NEAR(*top, y, 1.0) << bar;
  }
}

TEST(VolumeStudies, RealSeriesStaysInTheLowerWindow) {
  const std::vector<test::Bar> bars = StockBars();
  for (auto draw : {DrawVolumeOpenInterest, DrawOnBalanceVolume}) {
    StudyFixture f;
    Prepared(f, bars);
    f.chart.area.TopY = 236;  // the upper window held, as the chart screen loop holds it
    f.chart.area.BottomY = 284;
    f.screen().FillRect(0, 0, 639, 349, 5);
    draw(f.study());
    for (int y = 0; y < 232; ++y) {
      for (int x = 0; x < 640; ++x) ASSERT_EQ(f.screen().pixel(x, y), 5) << x << "," << y;
    }
  }
}

TEST(VolumeStudies, KeysDrawTheirStudiesInTheLowerWindow) {
  struct Case {
    const char* keys;
    const char* title;
  };
  for (const Case c : {Case{"^V", "Volume & Open Interest  (Vol)"}, Case{"^W", "William's On Balance Volume Study"}}) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    Prepared(f, WithVolumes(Wave(40), std::vector<float>(40, 1000)));
    f.Press(c.keys);
    EXPECT_EQ(f.Row(37).find(c.title), 0u) << f.Row(37);
    EXPECT_EQ(f.chart.loop.window_marks, mark::kLower);
  }
}

}  // namespace
}  // namespace kes::studies
