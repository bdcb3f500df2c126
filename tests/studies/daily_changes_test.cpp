#include <gtest/gtest.h>

#include <string>

#include "studies/daily_changes.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

constexpr int kTitleRow = 29;
constexpr int kMidY = 260;

// Closes 100, 101, 99, 100: changes +1, -2, +1, so 2 fills the half height
// (12 pixels per unit). Bar 2 opens 1.5 above the previous close and closes
// only 1 above it; bar 4 opens 1 below the previous close.
std::vector<test::Bar> Gaps() {
  return Bars({{100, 101, 99, 100}, {101.5f, 102, 100.5f, 101}, {101, 101.5f, 98.5f, 99}, {98, 100.5f, 97.5f, 100}});
}

// Gaps() worked by hand: the closes change by +1, -2, +1, the opens lie
// +1.5, 0 and -1 from the previous close, the closes -0.5, -2 and +2 from
// their opens; the midpoints 100, 101.25, 100 and 99 change by +1.25, -1.25
// and -1, averaged over two bars (the change of bar 1 counting 0) .625, 0
// and -1.125.
TEST(DailyChanges, ChangesFromTheSecondBarToTheLast) {
  StudyFixture f;
  f.SetSeries(Gaps());
  const PriceChange price = ComputePriceChange(f.chart.series);
  const OpenToClose open_close = ComputeOpenToClose(f.chart.series);
  const MidToMid mid = ComputeMidToMid(f.chart.series, f.chart.derived.BarRange, 2);
  const FirstAndLast lines[] = {
      {"close to close", price.close_change, 2, 1.0f, 1.0f},
      {"close to open", price.open_change, 2, 1.5f, -1.0f},
      {"open to close", open_close.change, 2, -0.5f, 2.0f},
      {"mid to mid", mid.change, 2, 1.25f, -1.0f},
      {"its average", mid.average, 2, 0.625f, -1.125f},
  };
  for (const FirstAndLast& line : lines) ExpectFirstAndLast(line, 4);
  EXPECT_EQ(DailyChangeLookback() + 1, 2);
  EXPECT_FLOAT_EQ(price.close_changes.highest, 1.0f);
  EXPECT_FLOAT_EQ(price.close_changes.lowest, -2.0f);
  EXPECT_FLOAT_EQ(open_close.changes.highest, 2.0f);
  EXPECT_FLOAT_EQ(open_close.changes.lowest, -2.0f);
  EXPECT_FLOAT_EQ(mid.changes.highest, 1.25f);
  EXPECT_FLOAT_EQ(mid.changes.lowest, -1.25f);
}

TEST(PriceChange, GapUpReachesAboveTheFallenBackClose) {
  StudyFixture f;
  f.SetSeries(Gaps());
  DrawPriceChange(f.study());
  const int x2 = f.Column(2);
  EXPECT_EQ(f.FirstPixel(x2, kMidY - 27, kMidY, 11), kMidY - 18);
  EXPECT_EQ(f.screen().pixel(x2, kMidY - 11), 11);  // drawn over the red of the close
  EXPECT_EQ(f.FirstPixel(x2, kMidY - 27, kMidY, 12), std::nullopt);
  const int x4 = f.Column(4);
  EXPECT_EQ(f.FirstPixel(x4, kMidY - 27, kMidY, 12), kMidY - 12);
  EXPECT_EQ(f.FirstPixel(x4, kMidY + 30, kMidY, 11), kMidY + 12);
  // The largest fall reaches the frame's bottom edge.
  EXPECT_EQ(f.FirstPixel(f.Column(3), kMidY + 30, kMidY, 12), kMidY + 24);
  EXPECT_EQ(f.FirstPixel(f.Column(1), kMidY - 27, kMidY + 30, 12), std::nullopt);
}

// The title is written over what its row holds; its pieces in red, cyan and grey.
TEST(PriceChange, TitleRowIsBlankedBeforeTheTitle) {
  StudyFixture f;
  f.SetSeries(Gaps());
  TextLine(f.study(), kTitleRow, 75).Text("XXXXX");
  DrawPriceChange(f.study());
  EXPECT_EQ(f.Row(kTitleRow), "Price change from: Prev Close to Close Prev Close to Open 25% of range= 1");
  EXPECT_EQ(f.screen().cell(kTitleRow, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(kTitleRow, 40).fg, 11);
  EXPECT_EQ(f.screen().cell(kTitleRow, 59).fg, 7);
}

TEST(OpenToClose, BarsFromTheSecondBarOnAndAQuarterOfTheRange) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    const char* quarter;
  };
  const Case cases[] = {
      {"the first bar's change of 10 is not taken",
       Bars({{100, 111, 99, 110}, {100, 103, 99, 102}, {102, 103, 97, 98}, {98, 100, 97, 99}}), " 2"},
      {"only falls", Bars({{100, 101, 99, 100}, {100, 101, 98, 99}, {100, 101, 96, 97}}), " 1.5"},
      {"a single bar: the scale keeps its start value", Bars({{100, 101, 99, 100}}), " 5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    DrawOpenToClose(f.study());
    EXPECT_EQ(f.Row(kTitleRow), std::string("Determines Open to Close Daily Range  25% of range=") + c.quarter);
    EXPECT_EQ(f.screen().cell(kTitleRow, 1).fg, 12);
    EXPECT_EQ(f.screen().cell(kTitleRow, 39).fg, 7);
    EXPECT_EQ(f.FirstPixel(f.Column(1), kMidY - 27, kMidY + 30, 12), std::nullopt);
  }
}

// Changes +2, -4 and +1 from bar 2 on: 4 fills the half height, 6 pixels per unit.
TEST(OpenToClose, ChangeBarsOnTheLargestScale) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 111, 99, 110}, {100, 103, 99, 102}, {102, 103, 97, 98}, {98, 100, 97, 99}}));
  DrawOpenToClose(f.study());
  EXPECT_EQ(f.FirstPixel(f.Column(2), kMidY - 27, kMidY, 12), kMidY - 12);
  EXPECT_EQ(f.FirstPixel(f.Column(3), kMidY + 30, kMidY, 12), kMidY + 24);
  EXPECT_EQ(f.FirstPixel(f.Column(4), kMidY - 27, kMidY, 12), kMidY - 6);
}

// Midpoints 100, 101, 103, 102, 104, 104, 105: changes +1, +2, -1, +2, 0, +1
// (2 fills the half height); their average over 3 bars is 1 at bar 3.
std::vector<test::Bar> Midpoints() {
  std::vector<std::array<float, 4>> ohlc;
  for (const float m : {100.0f, 101.0f, 103.0f, 102.0f, 104.0f, 104.0f, 105.0f}) ohlc.push_back({m, m + 1, m - 1, m});
  return Bars(ohlc);
}

TEST(MidToMid, ChangesAndTheirAverageFromBarP) {
  StudyFixture f;
  f.SetSeries(Midpoints());
  f.chart.settings.MovingAverage = 3;
  DrawMidToMid(f.study());
  EXPECT_EQ(f.Row(kTitleRow), "Determines Mid to Mid Daily Change MA= 3 Max Change= 2 25% of Range= 1");
  EXPECT_EQ(f.screen().cell(kTitleRow, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(kTitleRow, 35).fg, 14);
  EXPECT_EQ(f.screen().cell(kTitleRow, 42).fg, 3);
  EXPECT_EQ(f.screen().cell(kTitleRow, 56).fg, 7);
  EXPECT_EQ(f.FirstPixel(f.Column(3), kMidY - 27, kMidY, 12), kMidY - 24);
  EXPECT_EQ(f.FirstPixel(f.Column(4), kMidY + 30, kMidY, 12), kMidY + 12);
  // The average runs along the zero line between bars 1 and 2 and reaches 1 (12 pixels) at bar 3.
  EXPECT_EQ(f.screen().pixel((f.Column(1) + f.Column(2)) / 2, kMidY), 14);
  EXPECT_EQ(f.screen().pixel(f.Column(3), kMidY - 12), 14);
}

TEST(MidToMid, PeriodFromTheSettingUnsetAndLongerThanTheSeries) {
  for (const auto& [setting, shown] : {std::pair{0, " 5"}, std::pair{-3, " 5"}, std::pair{50, " 7"}}) {
    SCOPED_TRACE(testing::Message() << "MovingAverage " << setting);
    StudyFixture f;
    f.SetSeries(Midpoints());
    f.chart.settings.MovingAverage = static_cast<int16_t>(setting);
    DrawMidToMid(f.study());
    EXPECT_EQ(f.Row(kTitleRow),
              std::string("Determines Mid to Mid Daily Change MA=") + shown + " Max Change= 2 25% of Range= 1");
  }
}

// A quantity that is 0 throughout leaves a zero divisor for the scale. The
// price change takes its scale before it opens the window, which keeps what
// it showed; the other two have written their titles.
TEST(DailyChanges, UnchangedQuantitiesRaiseDivisionByZero) {
  struct Case {
    const char* what;
    StudyFunction draw;
    std::vector<test::Bar> bars;
    const char* title;
  };
  const Case cases[] = {
      {"equal closes", DrawPriceChange, Bars({{99, 101, 98, 100}, {101, 102, 99, 100}, {100, 103, 97, 100}}), ""},
      {"closes at the opens", DrawOpenToClose, Bars({{100, 101, 99, 100}, {102, 103, 99, 102}}),
       "Determines Open to Close Daily Range"},
      {"equal midpoints", DrawMidToMid, Bars({{99, 101, 99, 100}, {100, 102, 98, 101}, {101, 103, 97, 99}}),
       "Determines Mid to Mid Daily Change MA= 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.screen().FillRect(300, 250, 300, 250, 5);
    EXPECT_EQ(ErrorNumber([&] { c.draw(f.study()); }), 11);
    EXPECT_EQ(f.Row(kTitleRow), c.title);
    EXPECT_EQ(f.screen().pixel(300, 250), c.title[0] == '\0' ? 5 : 0);
  }
}

TEST(DailyChanges, KeysDrawTheUpperWindow) {
  for (const auto& [keys, title] : {std::pair{"^D", "Price change from:"}, std::pair{"^Q", "Determines Open to Close"},
                                    std::pair{"^K", "Determines Mid to Mid Daily Change"}}) {
    SCOPED_TRACE(keys);
    StudyFixture f;
    f.SetSeries(Gaps());
    f.Press(keys);
    EXPECT_EQ(f.Row(kTitleRow).find(title), 0u) << f.Row(kTitleRow);
    EXPECT_EQ(f.chart.loop.window_marks, window_mark::kUpper);
  }
}

}  // namespace
}  // namespace kes::studies
