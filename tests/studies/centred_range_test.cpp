#include <gtest/gtest.h>

#include <string>

#include "studies/daily_changes.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

constexpr int kTitleRow = 29;
constexpr int kMidY = 260;

// Twenty bars with lows at 100: bar 1 has the largest range, 4.8; bar 2 none;
// bar 3 a range of 2; the last 14 bars 1.5 each but one of 2.9 (average 1.6).
std::vector<test::Bar> Ranges() {
  std::vector<float> ranges{4.8f, 0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 2.9f};
  ranges.resize(20, 1.5f);
  std::vector<std::array<float, 4>> ohlc;
  for (const float r : ranges) ohlc.push_back({100.0f, 100.0f + r, 100.0f, 100.0f});
  return Bars(ohlc);
}

// The title's statistics use the chart's moving-average period (14 here), not
// OpenCloseRangeMa, and leave the text colour at yellow.
TEST(CentredRange, RangesOfEveryBarAndTheAverageOfTheLast) {
  StudyFixture f;
  f.SetSeries(Ranges());
  const CentredRange c = ComputeCentredRange(f.chart.series);
  EXPECT_EQ(c.range.first, 1);
  EXPECT_EQ(c.range.last, 20);
  EXPECT_NEAR(c.range[1], 4.8f, 1e-5);
  EXPECT_FLOAT_EQ(c.range[20], 1.5f);
  EXPECT_NEAR(c.largest, 4.8f, 1e-5);
  const Series& ranges = f.chart.derived.BarRange;
  EXPECT_NEAR(AverageRange(ranges, 20, 14), 1.6f, 1e-5);
  EXPECT_NEAR(AverageRange(ranges, 20, 1), 1.5f, 1e-5);
  EXPECT_NEAR(AverageRange(ranges, 20, 20), (4.8f + 2 + 3 + 2.9f + 13 * 1.5f) / 20, 1e-5);
  EXPECT_EQ(ErrorNumber([&] { AverageRange(ranges, 20, 0); }), 11);
}

TEST(CentredRange, TitleGivesAQuarterOfTheLargestRangeTheLargestAndTheAverage) {
  StudyFixture f;
  f.SetSeries(Ranges());
  DrawCentredRange(f.study());
  EXPECT_EQ(f.Row(kTitleRow), "Daily Price Range - centered: 1/4 range= 1.2  max rg= 4.8  14 Day Avg= 1.6");
  EXPECT_EQ(f.screen().cell(kTitleRow, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(kTitleRow, 31).fg, 15);
  EXPECT_EQ(f.screen().cell(kTitleRow, 60).fg, 14);
  EXPECT_EQ(f.run.graphics().colour(), 14);
}

// The largest range fills the window from frame to frame; a range of 2 of 4.8
// spans 20 pixels about the zero line; a bar without range draws nothing.
TEST(CentredRange, BarsHalfAboveAndHalfBelowTheZeroLine) {
  struct Case {
    int bar;
    std::optional<int> top, bottom;
  };
  StudyFixture f;
  f.SetSeries(Ranges());
  DrawCentredRange(f.study());
  for (const Case& c :
       {Case{1, kMidY - 24, kMidY + 24}, Case{3, kMidY - 10, kMidY + 10}, Case{2, std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(testing::Message() << "bar " << c.bar);
    const int x = f.Column(c.bar);
    EXPECT_EQ(f.FirstPixel(x, kMidY - 27, kMidY + 30, 3), c.top);
    EXPECT_EQ(f.FirstPixel(x, kMidY + 30, kMidY - 27, 3), c.bottom);
  }
  EXPECT_EQ(f.screen().pixel(f.Column(2), kMidY), 8);
  EXPECT_EQ(f.screen().pixel(f.Column(2), kMidY - 12), 8);
}

TEST(CentredRange, AveragePeriodLongerThanTheSeriesIsCount) {
  StudyFixture f;
  f.SetSeries(Ranges());
  f.chart.MaPeriod = 30;
  DrawCentredRange(f.study());
  // The twenty ranges add up to 32.2.
  EXPECT_EQ(f.Row(kTitleRow), "Daily Price Range - centered: 1/4 range= 1.2  max rg= 4.8  20 Day Avg= 1.61");
}

TEST(CentredRange, ScarceRangeDataIsRefusedUnderTheTitle) {
  StudyFixture f;
  f.SetSeries(Ranges());
  f.chart.quality.ScarceRangeData = true;
  DrawCentredRange(f.study());
  EXPECT_EQ(f.Row(kTitleRow), "Daily Price Range - centered:");
  EXPECT_EQ(f.Row(kTitleRow + 2), "    Sorry  -  This study requires more information");
  EXPECT_EQ(f.FirstPixel(f.Column(1), kMidY - 24, kMidY + 24, 3), std::nullopt);
}

TEST(CentredRange, ZeroDivisorsRaiseDivisionByZero) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int16_t ma_period;
  };
  const Case cases[] = {
      {"no bar has a range", Bars(std::vector<std::array<float, 4>>(10, {100, 100, 100, 100})), 14},
      {"moving-average period 0", Ranges(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.chart.MaPeriod = c.ma_period;
    EXPECT_EQ(ErrorNumber([&] { DrawCentredRange(f.study()); }), 11);
  }
}

TEST(CentredRange, ControlEDrawsTheUpperWindow) {
  StudyFixture f;
  f.SetSeries(Ranges());
  f.Press("^E");
  EXPECT_EQ(f.Row(kTitleRow).find("Daily Price Range - centered:"), 0u);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kUpper);
}

}  // namespace
}  // namespace kes::studies
