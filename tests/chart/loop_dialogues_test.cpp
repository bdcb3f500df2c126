// The dialogues of the chart screen loop: the indicator size keys, the
// moving-average period, the data-point limit, the help screen and the shell.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chart/data_limit_dialogue.h"
#include "chart/indicator_size.h"
#include "chart/moving_average_dialogue.h"
#include "chart/shell.h"
#include "platform/control.h"
#include "screen_snapshot.h"
#include "support/chart/chart_fixture.h"

namespace kes::test {
namespace {

using chart::Step;

// Runs a dialogue with the keys typed for it; a dialogue still waiting when
// the keys are used up gives nothing.
template <typename Dialogue>
std::optional<Step> Answer(ChartFixture& f, std::string_view keys, Dialogue dialogue) {
  f.run.Type(keys);
  try {
    // On nothing, the screen stays as it stood at the unanswered wait, which is what the tests
    // then read. Other exceptions pass through to the test.
    return dialogue(f.chart);
  } catch (const platform::InputExhausted&) {
    return std::nullopt;
  }
}

// The cells of row `row` from `col` on, as text, with one colour pair.
void ExpectText(const platform::Screen& screen, int row, int col, std::string_view text, uint8_t fg, uint8_t bg) {
  // Blanks inside `text` are compared with their colours too, which a comparison with Row cannot
  // do, since Row gives no colours and drops trailing blanks.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const platform::TextCell& cell = screen.cell(row, col + static_cast<int>(i));
    EXPECT_EQ(cell.ch, static_cast<uint8_t>(text[i])) << "row " << row << " col " << col + i << " of \"" << text << "\"";
    EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col + i;
    EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col + i;
  }
}

// The sizes 11 and 4 are the two ends of the accepted range, so plus is refused at the first and
// minus at the second.
TEST(IndicatorSize, RefusedSizesBeepAndLeaveNoTrace) {
  const struct {
    int16_t rows;
    const char* key;
  } cases[] = {{11, "+"}, {4, "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " " + c.key);
    ChartFixture f;
    f.SetZigZag(100);
    f.chart.layout.IndicatorRows = c.rows;
    // Compute brings the rows derived from IndicatorRows into line with the size just set, so it
    // follows the assignment and comes before the screen is prepared.
    f.chart.layout.Compute();
    f.Prepare();
    const ScreenSnapshot before = Snapshot(f.run.screen());
    // This is a copy, not a reference, so the key press below cannot change the values compared
    // against.
    const chart::Layout layout = f.chart.layout;
    f.Press(c.key);
    EXPECT_EQ(f.run.backend.bells(), 1);
    EXPECT_EQ(f.chart.layout.IndicatorRows, c.rows);
    EXPECT_EQ(f.chart.layout.ChartBottomRow, layout.ChartBottomRow);
    EXPECT_TRUE(Snapshot(f.run.screen()) == before);
  }
}

// If the refused plus had stored 12, the minus would give 11 instead of 10.
TEST(IndicatorSize, AMinusAfterARefusedPlusGivesTen) {
  ChartFixture f;
  f.SetZigZag(100);
  f.chart.layout.IndicatorRows = 11;
  f.chart.layout.Compute();
  f.Prepare();
  f.Press("+-");
  EXPECT_EQ(f.run.backend.bells(), 1);
  const chart::Layout& l = f.chart.layout;
  EXPECT_EQ(l.IndicatorRows, 10);
  // The lower area's top is 43 - 10 = 33 and the upper one's is 41 - 2 * 10 = 21, with the chart
  // ending two rows above that. Two areas share the size, so each row added to it costs the chart
  // two. The area height is 10 rows of 8 pixels.
  EXPECT_EQ(l.LowerTopRow, 33);
  EXPECT_EQ(l.UpperTopRow, 21);
  EXPECT_EQ(l.ChartBottomRow, 19);
  EXPECT_EQ(l.AreaHeight, 80);
  EXPECT_EQ(l.PriceBottomY, 140);
}

// The fixture starts at size 6, whose upper top row is 41 - 2 * 6 = 29. The note must be placed
// before the layout changes, as the new upper top row is 27 or 31. The columns centre it: 36
// characters leave 44 free, so it starts at 23.
TEST(IndicatorSize, TheNoteGoesOnTheOldUpperTopRowAndTheChartIsRedrawn) {
  const struct {
    int delta;
    int col;
    const char* note;
    int16_t rows, upper_top, bottom_row;
  } cases[] = {
      {1, 23, "***** Expanding Indicator Size *****", 7, 27, 25},
      {-1, 22, "***** Decreasing Indicator Size *****", 5, 31, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    ChartFixture f;
    f.SetZigZag(100);
    // The row is filled with x first, so that the blank in column 80 below proves the whole row
    // was cleared and not just the part under the note.
    f.run.graphics().Locate(29, 1);
    f.run.graphics().Print(std::string(80, 'x'));
    EXPECT_EQ(chart::ChangeIndicatorSize(f.chart, c.delta), Step::Prepare);
    const platform::Screen& screen = f.run.screen();
    EXPECT_EQ(f.run.Row(29), std::string(c.col - 1, ' ') + c.note);
    ExpectText(screen, 29, c.col, c.note, 10, 0);
    EXPECT_EQ(screen.cell(29, 80).ch, ' ');
    EXPECT_EQ(f.chart.layout.IndicatorRows, c.rows);
    EXPECT_EQ(f.chart.layout.UpperTopRow, c.upper_top);
    EXPECT_EQ(f.chart.layout.ChartBottomRow, c.bottom_row);
    // The note is printed in colour 10, so the drawing colour has to be put back to 15 afterwards.
    EXPECT_EQ(f.run.graphics().colour(), 15);
  }
}

// With 100 bars the accepted periods run from 3 to 99, and the cases sit on both sides of each
// bound. An empty answer and one too large for 16 bits are refused in the same way, without an
// error.
TEST(MovingAveragePeriod, OnlyPeriodsAboveTwoAndBelowCountAreTaken) {
  const struct {
    const char* answer;
    bool accepted;
  } cases[] = {{"3", true}, {"99", true}, {"2", false}, {"100", false}, {"", false}, {"-7", false},
               {"99999", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
    ChartFixture f;
    f.SetZigZag(100);
    f.chart.MaPeriod = 14;
    f.chart.settings.MovingAverage = 21;
    // A refused answer is asked again; 50 is then taken.
    const auto step = Answer(f, std::string(c.answer) + "{Enter}50{Enter}", chart::ChangeMovingAveragePeriod);
    EXPECT_EQ(step, Step::Prepare);
    // stoi is reached only for accepted answers; on the empty one it would throw.
    EXPECT_EQ(f.chart.MaPeriod, c.accepted ? std::stoi(c.answer) : 50);
    // The dialogue changes the period of this chart only and leaves the stored setting alone.
    EXPECT_EQ(f.chart.settings.MovingAverage, 21);
    const std::string invalid = "An Invalid number was entered";
    if (c.accepted) {
      EXPECT_EQ(f.run.Row(19), "");
    } else {
      // The message is still there after the 50 has been accepted, because the dialogue does not
      // clear it.
      ExpectText(f.run.screen(), 19, 25, invalid, 15, 4);
    }
    ExpectText(f.run.screen(), f.chart.layout.ChartBottomRow - 3, 20, "  ** WORKING **  ", 12, 0);
  }
}

TEST(MovingAveragePeriod, TheQuestionNamesTheBoundsAndTheCurrentPeriod) {
  ChartFixture f;
  f.SetZigZag(100);
  f.chart.MaPeriod = 14;
  // Without keys the dialogue stops at its first question, leaving the text to be read.
  EXPECT_EQ(Answer(f, "", chart::ChangeMovingAveragePeriod), std::nullopt);
  const platform::Screen& screen = f.run.screen();
  ExpectText(screen, 10, 18, "You can now change the Moving Average period", 15, 0);
  ExpectText(screen, 11, 12, "Please enter any number greater than 2", 15, 0);
  // The bound is the bar count. The first part of the line has 38 characters from column 12, so
  // this part follows directly at column 50; the second blank before 100 belongs to the number.
  ExpectText(screen, 11, 50, " but less than  100", 15, 0);
  ExpectText(screen, 14, 20, "The current Moving Average Period is 14", 15, 0);
  EXPECT_EQ(f.run.Row(17), std::string(21, ' ') + "Enter the New Moving Average period");
}

TEST(MovingAveragePeriod, TheQuestionIsAskedAgainOverTheInvalidMessage) {
  ChartFixture f;
  f.SetZigZag(100);
  f.chart.MaPeriod = 14;
  // One refused answer and then no more input stops the dialogue at its second question, when
  // message and question must both be visible.
  EXPECT_EQ(Answer(f, "2{Enter}", chart::ChangeMovingAveragePeriod), std::nullopt);
  ExpectText(f.run.screen(), 19, 25, "An Invalid number was entered", 15, 4);
  ExpectText(f.run.screen(), 10, 18, "You can now change the Moving Average period", 15, 0);
  EXPECT_EQ(f.run.Row(17), std::string(21, ' ') + "Enter the New Moving Average period");
  EXPECT_EQ(f.chart.MaPeriod, 14);
}

// Each field carries the bar's number, so a bar that is shifted, or a field copied from another
// bar, shows up at once. Bar 90 has date 920090, open 190, high 191, low 189, close 190.5, volume
// 1090 and open interest 2090. All these values are exact in a float, which allows plain equality
// in the test.
std::vector<Bar> NumberedBars(int n) {
  std::vector<Bar> bars;
  for (int i = 1; i <= n; ++i) {
    const float p = 100.0f + static_cast<float>(i);
    bars.push_back(Bar{920000.0f + static_cast<float>(i), p, p + 1, p - 1, p + 0.5f, 1000.0f + i, 2000.0f + i});
  }
  return bars;
}

TEST(DataPointLimit, ABarFromTheFirstTenOnBecomesTheFirstBar) {
  ChartFixture f;
  f.SetBars(NumberedBars(100));
  // These two values are set away from what the dialogue must leave, so that the checks for 583
  // and false prove a reset.
  f.chart.scale.ChartRightX = 400;
  f.chart.equivolume.ready = true;
  EXPECT_EQ(Answer(f, "90{Enter}", chart::LimitDataPoints), Step::Prepare);
  const PriceSeries& s = f.chart.series;
  // Bars 90 to 100 are kept, 100 - 90 + 1 = 11 of them, and new bar i is old bar i + 89.
  ASSERT_EQ(s.Count, 11);
  for (int i = 1; i <= 11; ++i) {
    const float old = static_cast<float>(i + 89);
    EXPECT_EQ(s.Date[i], 920000.0f + old) << "bar " << i;
    EXPECT_EQ(s.Open[i], 100.0f + old) << "bar " << i;
    EXPECT_EQ(s.High[i], 101.0f + old) << "bar " << i;
    EXPECT_EQ(s.Low[i], 99.0f + old) << "bar " << i;
    EXPECT_EQ(s.Close[i], 100.5f + old) << "bar " << i;
    EXPECT_EQ(s.Volume[i], 1000.0f + old) << "bar " << i;
    EXPECT_EQ(s.OpenInterest[i], 2000.0f + old) << "bar " << i;
  }
  EXPECT_EQ(f.chart.scale.ChartRightX, 583);
  EXPECT_FALSE(f.chart.equivolume.ready);
  EXPECT_TRUE(f.chart.loop.data_limited);
  // The count before the cut is kept, because a later call offers the full data by that number.
  EXPECT_EQ(f.chart.loop.full_count, 100);
  ExpectText(f.run.screen(), f.chart.layout.ChartBottomRow - 3, 20, "  ** WORKING **  ", 12, 0);
}

// The largest start is the count less ten, 90 here, so 91 is the first one refused. The error
// screen replaces the question, hence the empty row 1, and waits for a key with the series
// untouched.
TEST(DataPointLimit, AStartBeyondCountLessTenShowsTheErrorScreen) {
  ChartFixture f;
  f.SetBars(NumberedBars(100));
  EXPECT_EQ(Answer(f, "91{Enter}", chart::LimitDataPoints), std::nullopt);
  const platform::Screen& screen = f.run.screen();
  ExpectText(screen, 14, 1, "****    An Error has Occurred    ****", 12, 0);
  ExpectText(screen, 15, 1, "Your last entry was 91  which is larger than the data file", 12, 0);
  ExpectText(screen, 16, 1, "Try Again  -  Press any key to continue", 12, 0);
  EXPECT_EQ(f.run.Row(1), "");
  EXPECT_EQ(f.chart.series.Count, 100);
}

// Zero, an empty answer and a negative number all mean no start. In the last entry 91 is refused,
// the blank answers the error screen, and the bare Enter answers the repeated question. The
// dialogue itself reloads nothing: it returns Step::Path and leaves the bars as they are.
TEST(DataPointLimit, NoStartReloadsTheWholeFile) {
  for (const char* keys : {"0{Enter}", "{Enter}", "-5{Enter}", "91{Enter} {Enter}"}) {
    SCOPED_TRACE(keys);
    ChartFixture f;
    f.SetBars(NumberedBars(100));
    EXPECT_EQ(Answer(f, keys, chart::LimitDataPoints), Step::Path);
    EXPECT_EQ(f.chart.series.Count, 100);
    EXPECT_FALSE(f.chart.loop.data_limited);
  }
}

TEST(DataPointLimit, TheSecondTimeItOffersTheOriginalData) {
  ChartFixture f;
  f.SetBars(NumberedBars(100));
  EXPECT_EQ(Answer(f, "", chart::LimitDataPoints), std::nullopt);
  const std::vector<std::string> first = {
      "This function limits the number of data on the Screen",
      "The smallest number you can enter is 1",
      "The largest number you can enter is 90",
      "",
      "Enter starting data point # to begin plot",
  };
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(f.run.Row(row), first[row - 1]) << "row " << row;

  // A start of 80 leaves 100 - 80 + 1 = 21 bars, so the second question allows at most 21 - 10 =
  // 11, while the original count it names stays 100.
  ChartFixture g;
  g.SetBars(NumberedBars(100));
  ASSERT_EQ(Answer(g, "80{Enter}", chart::LimitDataPoints), Step::Prepare);
  EXPECT_EQ(Answer(g, "", chart::LimitDataPoints), std::nullopt);
  const std::vector<std::string> second = {
      "This function limits the number of data on the Screen",
      "The smallest number you can enter is 1",
      "The largest number you can enter is 11",
      "",
      "This is at least the second time you have used this function with these data",
      "If you would like to see the original complete data ( 100  data points)",
      "then all you need to do is press enter",
      "",
      "Enter starting data point # to begin plot",
  };
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(g.run.Row(row), second[row - 1]) << "row " << row;
  EXPECT_EQ(g.chart.loop.full_count, 100);
}

TEST(HelpScreen, FortyTwoWhiteOnBlueRowsOverTheWholeScreen) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  f.Press("{Bksp}");
  const platform::Screen& screen = f.run.screen();
  // ASSERT ends the test at the first wrong cell instead of reporting up to 3360 of them.
  for (int row = 1; row <= 42; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const platform::TextCell& cell = screen.cell(row, col);
      ASSERT_TRUE(cell.written && cell.fg == 15 && cell.bg == 1) << "row " << row << " col " << col;
    }
  }
  EXPECT_EQ(f.run.Row(1), " 1.  Adds extra datapoint to graph..................................^A");
  EXPECT_EQ(f.run.Row(30), " 20. Up-down volatility.............................................^U");
  EXPECT_EQ(f.run.Row(33), " 33. Weekly Chart...................................................^\\");
  EXPECT_EQ(f.run.Row(34), "34. Weekday Analysis:    Closing Basis= f       Opening Basis= r");
  EXPECT_EQ(f.run.Row(42), "Press any key to continue - Escape to exit Graphics - ^ = Control Key");
  EXPECT_EQ(f.run.Row(43), "");
  EXPECT_EQ(screen.pixel(0, 0), 1);
  // The 42 rows of 8 pixels cover y 0 to 335, so 335 is the last blue line and 336 keeps the
  // background.
  EXPECT_EQ(screen.pixel(639, 42 * 8 - 1), 1);
  EXPECT_EQ(screen.pixel(0, 42 * 8), 0);
}

TEST(HelpScreen, AKeyPutsBackTheScreenAsItWas) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  platform::Graphics& g = f.run.graphics();
  // The box, the coloured text and the word in row 43 give the restore more to bring back than the
  // chart alone. The box is also taller than the help area, so it must match both inside and below
  // it.
  g.FillBox(100, 50, 300, 340, 5);
  g.SetColour(14);
  g.Locate(43, 70);
  g.Print("corner");
  g.GraphicsText(3, 3, "on blue", platform::ColourWord(1, 12));
  g.SetColour(15);
  const ScreenSnapshot before = Snapshot(f.run.screen());
  f.Press("{Bksp}x");
  EXPECT_TRUE(Snapshot(f.run.screen()) == before);
  EXPECT_FALSE(f.run.console.patch().active());
}

TEST(Shell, TheShellRunsAndTheGraphicsScreenComesBack) {
  ChartFixture f;
  f.SetZigZag(100);
  // The backend records the shell call as an event. Returning Step::Prepare has the chart prepared
  // anew once the graphics mode is back.
  EXPECT_EQ(chart::ShellToSystem(f.chart), Step::Prepare);
  EXPECT_EQ(f.run.backend.events(), std::vector<std::string>{"shell"});
  EXPECT_EQ(f.run.screen().mode(), platform::ScreenMode::Graphics);
}

}  // namespace
}  // namespace kes::test
