#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "studies/chaikin_oscillator.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The start size: the upper window's frame runs over pixel rows 236 to 284;
// its band (cleared and the drawing limit) over 232 to 287.
constexpr int kFrameTop = 236, kFrameBottom = 284;
constexpr int kBandTop = 232, kBandBottom = 287;

// Bars of these ranges with lows climbing from 201 by 1 a bar.
std::vector<test::Bar> Ranges(const std::vector<float>& ranges) {
  std::vector<std::array<float, 4>> ohlc;
  float low = 200;
  for (const float r : ranges) {
    low = low + 1.0f;
    ohlc.push_back({low, low + r, low, low});
  }
  return Bars(ohlc);
}

// Ten bars of range 1, then ten of range 2: with the start settings the
// average range climbs from 1 (bars 5 to 10) to 2 (bars 15 to 20), and its
// rate of change over 9 bars is 180% on bar 14, 200% on bars 15 to 19 and
// 2 / 1.2 on bar 20.
std::vector<test::Bar> Step() {
  std::vector<float> ranges(10, 1.0f);
  ranges.resize(20, 2.0f);
  return Ranges(ranges);
}

// Worked by hand from Step(): with m = 5 and r = 9 as in the comment above;
// with r = 2 the change is 100% from bar 7 to bar 10 and from bar 17 on, its
// largest 1.4 / 1 on bar 12.
TEST(ChaikinOscillator, AverageAndChangeFromTheirFirstBarsToTheLast) {
  struct Case {
    int m, r;
    int change_first;
    float change_first_value, change_last_value, change_highest, change_lowest;
  };
  for (const Case c : {Case{5, 9, 14, 180, 2.0f / 1.2f * 100, 200, 2.0f / 1.2f * 100},
                       Case{5, 2, 7, 100, 100, 140, 100}}) {
    SCOPED_TRACE(testing::Message() << "m " << c.m << ", r " << c.r);
    StudyFixture f;
    f.SetSeries(Step());
    const ChaikinCurve average = ComputeAverageRange(f.chart.series, c.m);
    EXPECT_EQ(average.values.first, c.m);
    EXPECT_EQ(average.values.last, 20);
    EXPECT_NEAR(average.values[c.m], 1.0f, 1e-5);
    EXPECT_NEAR(average.values[20], 2.0f, 1e-5);
    EXPECT_NEAR(average.extremes.highest, 2.0f, 1e-5);
    EXPECT_NEAR(average.extremes.lowest, 1.0f, 1e-5);
    const ChaikinCurve change = ComputeRangeChange(average, c.r);
    EXPECT_EQ(change.values.first, ChaikinLookback(c.m, c.r) + 1);
    EXPECT_EQ(change.values.first, c.change_first);
    EXPECT_EQ(change.values.last, 20);
    EXPECT_NEAR(change.values[c.change_first], c.change_first_value, 1e-3);
    EXPECT_NEAR(change.values[20], c.change_last_value, 1e-3);
    EXPECT_NEAR(change.extremes.highest, c.change_highest, 1e-3);
    EXPECT_NEAR(change.extremes.lowest, c.change_lowest, 1e-3);
  }
}

void Draw(StudyFixture& f, const std::vector<test::Bar>& bars, int16_t average_length = 5,
          int16_t change_distance = 9) {
  f.SetSeries(bars);
  f.chart.settings.OpenCloseRangeMa = average_length;
  f.chart.settings.RocPeriod = change_distance;
  DrawChaikinOscillator(f.study());
}

// n bars whose ranges vary from 1 to 2 in steps of 0.1.
std::vector<test::Bar> Varied(int n) {
  std::vector<float> ranges;
  for (int i = 1; i <= n; ++i) ranges.push_back(1.0f + static_cast<float>((i * 7) % 11) / 10.0f);
  return Ranges(ranges);
}

std::string Padded(std::string text, std::size_t columns) {
  text.resize(columns, ' ');
  return text;
}

// The title gives the two periods, from column 34 the average range's
// extremes in price units and from column 57 the largest and smallest change
// in percent.
TEST(ChaikinOscillator, TitleGivesThePeriodsAndTheExtremesOfBothCurves) {
  StudyFixture f;
  Draw(f, Step());
  EXPECT_EQ(f.Row(29), Padded("Chaikin Oscillator  MA= 5 ROC= 9 Hi= 2 Lo= 1", 56) + "Max %= 100 Min%= 66.7");
  struct Colour {
    int column;
    uint8_t fg;
  };
  for (const Colour c : {Colour{1, 10}, Colour{21, 12}, Colour{27, 10}, Colour{34, 12}, Colour{57, 10},
                         Colour{72, 10}}) {
    EXPECT_EQ(f.screen().cell(29, c.column).fg, c.fg) << "column " << c.column;
  }
  EXPECT_EQ(f.Row(32).substr(74), " 0%");
  EXPECT_EQ(f.screen().cell(32, 76).fg, 7);
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

TEST(ChaikinOscillator, SettingsOfZeroTakeFive) {
  StudyFixture f;
  Draw(f, Varied(40), 0, 0);
  EXPECT_EQ(f.Row(29).find("Chaikin Oscillator  MA= 5 ROC= 5 "), 0u) << f.Row(29);
}

TEST(ChaikinOscillator, CurvesStartWhereTheirValuesExist) {
  StudyFixture f;
  Draw(f, Varied(40));
  EXPECT_EQ(f.ColumnsWith(12, kFrameTop, kFrameBottom), std::make_pair(f.Column(5), f.Column(40)));
  EXPECT_EQ(f.ColumnsWith(10, kFrameTop, kFrameBottom), std::make_pair(f.Column(14), f.Column(40)));
}

// Each curve runs from the frame's bottom edge at its smallest value to the
// top edge at its largest; the rate of change is drawn over the average.
TEST(ChaikinOscillator, EachCurveFillsTheWindowOnItsOwnScale) {
  StudyFixture f;
  Draw(f, Step());
  EXPECT_EQ(f.screen().pixel(f.Column(7), kFrameBottom), 12) << "average 1";
  EXPECT_EQ(f.FirstPixel(f.Column(12), kFrameTop, kFrameBottom, 12), 265) << "average 1.4";
  EXPECT_EQ(f.screen().pixel(f.Column(17), kFrameTop), 10) << "change 200%";
  EXPECT_EQ(f.screen().pixel(f.Column(20), kFrameBottom), 10) << "change 166.7%";
}

// The line of no change stands where 100% lies within the change's
// extremes; just outside them it would fall between the title row and the
// frame, inside the band the drawing is limited to, and is left out.
TEST(ChaikinOscillator, LineOfNoChangeOnlyWithinTheExtremes) {
  struct Case {
    const char* what;
    std::vector<float> ranges;
    int line_row;  // 0 for none
  };
  const Case cases[] = {
      {"changes of +10% and -18.2%", {100, 110, 90}, 253},
      {"changes of -0.5% and -10%, 100% just above the top", {100, 99.5f, 89.55f}, 0},
      {"the step, 100% far below", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    const bool step = c.ranges.size() == 20;
    Draw(f, Ranges(c.ranges), step ? 5 : 1, step ? 9 : 1);
    int grey_row = 0;
    for (int y = kBandTop; y <= kBandBottom; ++y) {
      if (f.screen().pixel(300, y) == 8) grey_row = y;
    }
    EXPECT_EQ(grey_row, c.line_row);
  }
}

// Without m + r bars no rate of change exists: the title and a message only.
TEST(ChaikinOscillator, TooFewBarsForARateOfChangeShowAMessage) {
  struct Case {
    int bars;
    int16_t average_length, change_distance;
  };
  for (const Case c : {Case{13, 5, 9}, Case{3, 5, 9}, Case{30, -2, 9}, Case{30, 5, -1}}) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars, " << c.average_length << " and " << c.change_distance);
    StudyFixture f;
    Draw(f, Varied(c.bars), c.average_length, c.change_distance);
    EXPECT_EQ(f.Row(29).find("Chaikin Oscillator  MA="), 0u);
    EXPECT_EQ(f.Row(32), "    " + std::string(kNeedsMoreInformation));
    EXPECT_EQ(f.ColumnsWith(12, kFrameTop, kFrameBottom).first, -1);
  }
}

TEST(ChaikinOscillator, DivisionByZero) {
  std::vector<float> no_range_first(20, 1.0f);
  std::fill(no_range_first.begin(), no_range_first.begin() + 5, 0.0f);
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
  };
  const Case cases[] = {
      {"an average range without change", Ranges(std::vector<float>(20, 1.0f))},
      {"five bars without range as the base of a change", Ranges(no_range_first)},
      {"a single rate of change (m + r = Count)", Varied(14)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.chart.settings.OpenCloseRangeMa = 5;
    f.chart.settings.RocPeriod = 9;
    EXPECT_EQ(ErrorNumber([&] { DrawChaikinOscillator(f.study()); }), 11);
  }
}

TEST(ChaikinOscillator, KeyCDrawsTheUpperWindowAndMarksIt) {
  StudyFixture f;
  f.SetSeries(Varied(40));
  f.Press("C");
  EXPECT_EQ(f.Row(29).find("Chaikin Oscillator  MA= 5 ROC= 9 "), 0u) << f.Row(29);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kUpper);
}

}  // namespace
}  // namespace kes::studies
