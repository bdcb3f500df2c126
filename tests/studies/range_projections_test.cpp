#include <gtest/gtest.h>

#include <string>

#include "studies/range_projections.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

namespace mark = window_mark;

constexpr int kUpperTitleRow = 29;
constexpr int kLowerTitleRow = 37;
constexpr int kUpperMidY = 260;
constexpr int kLowerMidY = 324;

// Ten bars opening at 100, 2.34 up to the high and 1.234 down to the low,
// closing at 101 except the last, which closes at 100.75. Over the last five
// bars the moves from the open average +2.34 and -1.234 (cut to -1.22), those
// from the close +1.39 and -2.184 (cut to -2.17, toward zero).
std::vector<test::Bar> Projected() {
  std::vector<std::array<float, 4>> ohlc(9, {100.0f, 102.34f, 98.766f, 101.0f});
  ohlc.push_back({100.0f, 102.34f, 98.766f, 100.75f});
  return Bars(ohlc);
}

std::string Labels(StudyFixture& f, int title_row) {
  std::string labels;
  for (int row = title_row + 1; row <= title_row + 4; ++row) labels += f.Row(row).substr(74) + "|";
  return labels;
}

// Projected() worked by hand: from the open every bar reaches 2.34 up and
// 1.234 down, so the net of three bars is (7.02 - 3.702) / 3 = 1.106; from the
// close the bars reach 1.34 up and 2.234 down, the last 1.59 and 1.984.
TEST(DailyRange, ReachesAveragesAndTheNetLine) {
  const struct {
    const char* what;
    DailyRange (*compute)(const PriceSeries&, int);
    int n;
    float largest, average_up, average_down;
    float net, net_largest;  // from the open only
  } cases[] = {
      {"from the open over 5 bars", ComputeRangeFromOpen, 5, 2.34f, 2.34f, -1.22f, 1.106f, 1.106f},
      {"from the open over 1 bar", ComputeRangeFromOpen, 1, 2.34f, 2.34f, -1.22f, 1.106f, 1.106f},
      {"from the close over 5 bars", ComputeRangeFromClose, 5, 2.234f, 1.39f, -2.17f, 0, 0},
      {"from the close over 1 bar", ComputeRangeFromClose, 1, 2.234f, 1.59f, -1.97f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Projected());
    const DailyRange r = c.compute(f.chart.series, c.n);
    EXPECT_NEAR(r.largest_reach, c.largest, 1e-5);
    EXPECT_FLOAT_EQ(r.average_up, c.average_up);
    EXPECT_FLOAT_EQ(r.average_down, c.average_down);
    EXPECT_NEAR(r.net_largest, c.net_largest, 1e-5);
    if (c.net != 0) {
      EXPECT_EQ(r.net.first, NetReachLookback() + 1);
      EXPECT_EQ(r.net.last, 10);
      EXPECT_NEAR(r.net[3], c.net, 1e-5);
      EXPECT_NEAR(r.net[10], c.net, 1e-5);
    }
  }
}

TEST(RangeAroundOpen, ProjectsTheLastBarFromItsOpen) {
  StudyFixture f;
  f.SetSeries(Projected());
  DrawRangeAroundOpen(f.study());
  EXPECT_EQ(f.Row(kUpperTitleRow), "Plots Daily Range Relative to Opening Price - stats based on MA=  5");
  EXPECT_EQ(f.screen().cell(kUpperTitleRow, 1).fg, 12);
  EXPECT_EQ(f.Row(kUpperTitleRow - 1), "Expected Range Based on Opening: H= 102.34  L= 98.78");
  EXPECT_EQ(f.screen().cell(kUpperTitleRow - 1, 1).fg, 12);
  EXPECT_EQ(Labels(f, kUpperTitleRow), " 2.34|relat|open|-1.22|");
  EXPECT_FLOAT_EQ(f.chart.ranges.OpenHigh, 102.34f);
  EXPECT_FLOAT_EQ(f.chart.ranges.OpenLow, 98.78f);
  EXPECT_EQ(f.chart.ranges.AvgHigh, 0.0f);
  EXPECT_EQ(f.chart.MaPeriod, 14);
}

// The largest move (2.34 up) reaches the half height, 24 pixels; the net line
// of the last three bars (flat here, at its own largest) begins at bar n = 5.
TEST(RangeAroundOpen, BarsAroundTheZeroLineAndTheNetLineFromBarN) {
  StudyFixture f;
  f.SetSeries(Projected());
  DrawRangeAroundOpen(f.study());
  const int x = f.Column(2);
  EXPECT_EQ(f.FirstPixel(x, kUpperMidY - 27, kUpperMidY + 30, 3), kUpperMidY - 24);
  EXPECT_EQ(f.FirstPixel(x, kUpperMidY + 30, kUpperMidY - 27, 3), kUpperMidY + 13);  // 1.234 of 2.34
  EXPECT_EQ(f.screen().pixel(f.Column(7), kUpperMidY - 24), 14);
  EXPECT_EQ(f.FirstPixel(f.Column(4), kUpperMidY - 27, kUpperMidY + 30, 14), std::nullopt);
}

TEST(RangeAroundClose, ProjectsTheLastBarFromThePreviousClose) {
  StudyFixture f;
  f.SetSeries(Projected());
  DrawRangeAroundClose(f.study());
  EXPECT_EQ(f.Row(kLowerTitleRow), "Plots Daily Range Relative to Closing Price - stats based on MA=  5");
  EXPECT_EQ(f.screen().cell(kLowerTitleRow, 1).fg, 12);
  EXPECT_EQ(f.Row(27), "Range Based on Close: H/L= 102.39 / 98.83  Avg H/L= 0 / 0");
  EXPECT_EQ(f.screen().cell(27, 1).fg, 12);
  EXPECT_EQ(Labels(f, kLowerTitleRow), " 1.39|relat|close|-2.17|");
  // The largest move is 2.234 down from the close: it reaches the frame's bottom edge.
  const int x = f.Column(2);
  EXPECT_EQ(f.FirstPixel(x, kLowerMidY + 25, kLowerMidY - 25, 3), kLowerMidY + 24);
  EXPECT_EQ(f.FirstPixel(x, kLowerMidY - 25, kLowerMidY + 25, 3), kLowerMidY - 14);  // 1.34 of 2.234
  EXPECT_EQ(f.chart.MaPeriod, 14);
}

TEST(RangeAroundClose, TitleRowIsBlankedBeforeTheTitle) {
  StudyFixture f;
  f.SetSeries(Projected());
  TextLine(f.study(), kLowerTitleRow, 70).Text("  K%  D%");  // the end of the stochastic's longer title
  DrawRangeAroundClose(f.study());
  EXPECT_EQ(f.Row(kLowerTitleRow), "Plots Daily Range Relative to Closing Price - stats based on MA=  5");
}

// The close study averages its projections with the open study's once that
// has run; the open study itself averages nothing.
TEST(RangeProjections, AveragesNeedTheOpenStudyFirst) {
  struct Case {
    const char* keys;
    float avg_high, avg_low;
    const char* close_line;
  };
  const Case cases[] = {
      {"^F", 0, 0, "Range Based on Close: H/L= 102.39 / 98.83  Avg H/L= 0 / 0"},
      {"^R^F", 102.365f, 98.805f, "Range Based on Close: H/L= 102.39 / 98.83  Avg H/L= 102.365 / 98.805"},
      {"^F^R", 0, 0, "Range Based on Close: H/L= 102.39 / 98.83  Avg H/L= 0 / 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    f.SetSeries(Projected());
    f.Press(c.keys);
    EXPECT_FLOAT_EQ(f.chart.ranges.AvgHigh, c.avg_high);
    EXPECT_FLOAT_EQ(f.chart.ranges.AvgLow, c.avg_low);
    EXPECT_EQ(f.Row(27), c.close_line);
  }
}

TEST(RangeProjections, PeriodFromTheSettingUnsetAndLongerThanTheSeries) {
  struct Case {
    int16_t setting;
    const char* n;           // as the titles show it
    const char* close_down;  // the close study's average move down
  };
  for (const Case& c :
       {Case{0, " 5", "-2.17"}, Case{-2, " 5", "-2.17"}, Case{50, " 10", "-2.2"}, Case{1, " 1", "-1.97"}}) {
    SCOPED_TRACE(testing::Message() << "OpenCloseRangeMa " << c.setting);
    StudyFixture f;
    f.SetSeries(Projected());
    f.chart.settings.OpenCloseRangeMa = c.setting;
    DrawRangeAroundOpen(f.study());
    DrawRangeAroundClose(f.study());
    EXPECT_EQ(f.Row(kUpperTitleRow),
              std::string("Plots Daily Range Relative to Opening Price - stats based on MA= ") + c.n);
    EXPECT_EQ(f.Row(kLowerTitleRow),
              std::string("Plots Daily Range Relative to Closing Price - stats based on MA= ") + c.n);
    EXPECT_EQ(f.Row(kLowerTitleRow + 4).substr(74), c.close_down);
    EXPECT_EQ(f.chart.MaPeriod, 14);
  }
}

TEST(RangeAroundClose, ScarceRangeDataIsRefusedWithThePeriodPutBack) {
  StudyFixture f;
  f.SetSeries(Projected());
  f.chart.quality.ScarceRangeData = true;
  DrawRangeAroundClose(f.study());
  EXPECT_EQ(f.Row(kLowerTitleRow), "Plots Daily Range Relative to Closing Price - stats based on MA=  5");
  EXPECT_EQ(f.Row(kLowerTitleRow + 3), "    Sorry  -  This study requires more information");
  EXPECT_EQ(f.chart.MaPeriod, 14);
  EXPECT_EQ(f.chart.ranges.CloseHigh, 0.0f);
  EXPECT_EQ(f.FirstPixel(f.Column(2), kLowerMidY - 24, kLowerMidY + 24, 3), std::nullopt);
}

// A zero scale divisor fails before the period is put back: the study's
// period stays in force.
TEST(RangeProjections, ZeroScalesRaiseDivisionByZero) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    StudyFunction draw;
    std::optional<int> error;
  };
  const std::vector<test::Bar> flat = Bars(std::vector<std::array<float, 4>>(10, {100, 100, 100, 100}));
  const std::vector<test::Bar> three = Bars({{100, 102, 99, 101}, {101, 103, 100, 102}, {102, 104, 101, 103}});
  const Case cases[] = {
      {"flat bars, open", flat, DrawRangeAroundOpen, 11},
      {"flat bars, close", flat, DrawRangeAroundClose, 11},
      {"three bars leave no net change to scale", three, DrawRangeAroundOpen, 11},
      {"three bars suffice for the close", three, DrawRangeAroundClose, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    EXPECT_EQ(ErrorNumber([&] { c.draw(f.study()); }), c.error);
    EXPECT_EQ(f.chart.MaPeriod, c.error ? std::min(5, static_cast<int>(c.bars.size())) : 14);
  }
}

TEST(RangeProjections, KeysDrawTheirWindows) {
  struct Case {
    const char* keys;
    int title_row;
    const char* title;
    int16_t marks;
  };
  for (const Case& c : {Case{"^R", kUpperTitleRow, "Plots Daily Range Relative to Opening Price", mark::kUpper},
                        Case{"^F", kLowerTitleRow, "Plots Daily Range Relative to Closing Price", mark::kLower}}) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    f.SetSeries(Projected());
    f.Press(c.keys);
    EXPECT_EQ(f.Row(c.title_row).find(c.title), 0u) << f.Row(c.title_row);
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
  }
}

}  // namespace
}  // namespace kes::studies
