// Current quote entry on Ctrl+A: the form, the ways out of it, what each way
// does to the series, the treasury 32nds notation and the equivolume box of
// the added bar. Set KES_QUOTE_PNG_DIR to a folder to keep pictures of the form.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "chart/chart_loop.h"
#include "chart/load_step.h"
#include "chart/quote_entry.h"
#include "platform/control.h"
#include "platform/frame.h"
#include "screen_snapshot.h"
#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::test {
namespace {

// Without the environment variable nothing is written, so an ordinary run leaves no pictures
// behind.
void KeepPicture(const platform::Screen& screen, const char* name) {
  if (const char* dir = std::getenv("KES_QUOTE_PNG_DIR")) platform::WritePng(screen, std::filesystem::path(dir) / name);
}

// Twenty school days of October 1992; the last bar has open 100, high 104,
// low 98 and close 102, the one before it open 99, high 103, low 97, close 101.
std::vector<Bar> OctoberBars() {
  std::vector<Bar> bars;
  for (int d = 1; d <= 20; ++d) {
    // The middle price cycles through 95 to 98. Day 5 gives 96, so open 96, high 99, low 93 and
    // close 97.
    const float mid = 95.0f + static_cast<float>(d % 4);
    bars.push_back(Bar{921000.0f + static_cast<float>(d), mid, mid + 3, mid - 3, mid + 1, 1000.0f + d, 500.0f + d});
  }
  // The vector counts from 0 but the series counts from 1, so these two become bars 19 and 20. The
  // tests rely on their exact prices, volume and open interest.
  bars[18] = Bar{921019, 99, 103, 97, 101, 2000, 700};
  bars[19] = Bar{921020, 100, 104, 98, 102, 3000, 800};
  return bars;
}

// A drawn chart over the October bars. SetBars has to come first because FullName is built from
// the FileName it leaves, and the form shows FullName.
struct QuoteFixture : ChartFixture {
  explicit QuoteFixture(std::string_view file_name = "TEST.DC") {
    SetBars(OctoberBars(), file_name);
    chart.FullName = "C:\\DATA\\" + chart.FileName;
    Prepare();
  }
  // The tests compare this count before and after their keys; the absolute number also contains
  // what the setup did.
  int Redraws() const { return run.backend.lock_clears(); }
};

// Compares whole columns up to kSlots, not just up to Count, so a cancelled quote that left prices
// in the slot after the last bar would be noticed. Column 0 is left out.
bool SameSeries(const PriceSeries& a, const PriceSeries& b) {
  if (a.Count != b.Count) return false;
  for (int c = 1; c < kColumns; ++c) {
    for (int i = 0; i < kSlots; ++i) {
      if (a[static_cast<Column>(c)][i] != b[static_cast<Column>(c)][i]) return false;
    }
  }
  return true;
}

// The order is that of the form's lines, close first. Bar lists open, high, low, close instead, so
// values cannot be copied across by position.
struct Prices {
  float close, high, low, open;
};

// The series counts from 1, which makes Count itself the index of the last bar.
void ExpectLastBar(const PriceSeries& s, float date, Prices p, float volume, float interest) {
  const int n = s.Count;
  EXPECT_EQ(s.Date[n], date);
  EXPECT_EQ(s.Close[n], p.close);
  EXPECT_EQ(s.High[n], p.high);
  EXPECT_EQ(s.Low[n], p.low);
  EXPECT_EQ(s.Open[n], p.open);
  EXPECT_EQ(s.Volume[n], volume);
  EXPECT_EQ(s.OpenInterest[n], interest);
}

// Takes the column as the screen counts it, from 1. A column beyond the end of the row text makes
// substr throw.
std::string TextAt(const platform::Screen& screen, int row, int col, std::size_t length) {
  return screen.RowText(row).substr(static_cast<std::size_t>(col - 1), length);
}

// Opening the form already appends a provisional bar, so Esc has to take it out again. As nothing
// was touched, the saved screen is put back and no redraw is needed.
TEST(QuoteEntry, EscAtOnceRestoresTheChartExactlyWithoutARedraw) {
  QuoteFixture f;
  const ScreenSnapshot before = Snapshot(f.run.screen());
  const PriceSeries series = f.chart.series;
  const int redraws = f.Redraws();
  f.Press("^A{Esc}");
  EXPECT_TRUE(Snapshot(f.run.screen()) == before);
  EXPECT_TRUE(SameSeries(f.chart.series, series));
  EXPECT_EQ(f.Redraws(), redraws);
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  EXPECT_FALSE(f.run.console.patch().active());
}

TEST(QuoteEntry, TheFormShowsTheLastBarWithTheFirstLineSelected) {
  QuoteFixture f;
  f.Press("^A");  // the form waits for keys
  const platform::Screen& screen = f.run.screen();
  KeepPicture(screen, "quote_form.png");
  EXPECT_EQ(f.run.Row(1), std::string(22, ' ') + "ADD CURRENT QUOTE TO EXISTING CHART");
  EXPECT_EQ(screen.cell(2, 7).fg, 12);
  EXPECT_EQ(f.run.Row(6), "       enter the prices in 32nds  (ie:92 13/32 = entered as 92.13) .");
  EXPECT_EQ(f.run.Row(8), std::string(25, ' ') + "FILENAME = C:\\DATA\\TEST.DC");
  EXPECT_EQ(f.run.Row(11), std::string(13, ' ') + "ENTER CURRENT PRICES - The last days prices are shown");
  const struct {
    int row;
    const char* text;
    uint8_t colour;
  } lines[] = {
      {13, "Current Price:  102", 15},
      {14, "   High Price:  104", 3},
      {15, "    Low Price:  98", 3},
      {16, "Opening Price:  100", 3},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(f.run.Row(line.row), std::string(31, ' ') + line.text);
    EXPECT_EQ(screen.cell(line.row, 32).fg, line.colour);
    // The captions are 14 characters wide and start in column 32; with the two blanks after them,
    // the first digit stands in column 48. Caption and value must share the colour.
    EXPECT_EQ(screen.cell(line.row, 48).fg, line.colour);
  }
  EXPECT_EQ(TextAt(screen, 20, 26, 28), "PRESS ENTER TO CHANGE PRICES");
  EXPECT_EQ(TextAt(screen, 21, 26, 29), "USE ARROW KEYS TO MOVE & EDIT");
  EXPECT_EQ(screen.cell(21, 26).fg, 14);
  EXPECT_EQ(TextAt(screen, 22, 29, 23), "USE ESCAPE KEY TO EXIT!");
  // The bar for the quote is already there while the form is open.
  EXPECT_EQ(f.chart.series.Count, 21);
  // The provisional date is the last date plus one: 921020 + 1.
  EXPECT_EQ(f.chart.series.Date[21], 921021);
}

TEST(QuoteEntry, UpAndDownMoveTheSelectionAroundTheFourLines) {
  // The lines occupy rows 13 to 16 and the selection starts on 13, so Up wraps to 16 and four
  // Downs come back to 13.
  const struct {
    const char* keys;
    int selected_row;
  } cases[] = {{"{Up}", 16}, {"{Down}", 14}, {"{Down}{Down}{Down}{Down}", 13}, {"{Up}{Up}", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    QuoteFixture f;
    f.Press(std::string("^A") + c.keys);
    for (int row = 13; row <= 16; ++row) {
      EXPECT_EQ(f.run.screen().cell(row, 32).fg, row == c.selected_row ? 15 : 3) << "row " << row;
    }
  }
}

TEST(QuoteEntry, UpAndEscRepeatTheLastBarSoNoBarIsAddedButTheChartIsRedrawn) {
  QuoteFixture f;
  const PriceSeries series = f.chart.series;
  const int redraws = f.Redraws();
  // Moving the selection is enough to make the form count as touched. Esc then evaluates the quote
  // instead of cancelling; as the prices equal the last bar's, the provisional bar goes, but one
  // redraw happens.
  f.Press("^A{Up}{Esc}");
  EXPECT_TRUE(SameSeries(f.chart.series, series));
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  EXPECT_EQ(f.Redraws(), redraws + 1);
  EXPECT_FALSE(f.run.console.patch().active());
}

TEST(QuoteEntry, ANewCloseWithinTheRangeAddsABarAfterTheLastDate) {
  QuoteFixture f;
  // The first Enter opens the field of the selected line, the second stores the number, and Esc
  // closes the form.
  f.Press("^A{Enter}103.5{Enter}{Esc}");
  EXPECT_EQ(f.chart.series.Count, 21);
  EXPECT_TRUE(f.chart.quote.AddedQuoteState);
  // Only the close was typed. High, low and open come from the last bar, and so do volume 3000 and
  // open interest 800.
  ExpectLastBar(f.chart.series, 921021, {103.5f, 104, 98, 100}, 3000, 800);
}

TEST(QuoteEntry, EnterWritesTheTypedValueAndSelectsTheNextLine) {
  QuoteFixture f;
  f.Press("^A{Enter}103.5{Enter}{Enter}");  // the high's field waits for a number
  const platform::Screen& screen = f.run.screen();
  EXPECT_EQ(f.run.Row(13), std::string(31, ' ') + "Current Price:  103.5");
  // Storing the close moves the selection to the high, so the close line falls back to colour 3.
  EXPECT_EQ(screen.cell(13, 48).fg, 3);
  EXPECT_EQ(f.run.Row(14), std::string(31, ' ') + "   High Price:");  // its field is blanked for the entry
  EXPECT_EQ(screen.cell(14, 32).fg, 15);
}

TEST(QuoteEntry, TheDateNumberGoesUpByOneWithoutACalendar) {
  std::vector<Bar> bars = OctoberBars();
  // Only the last bar's date matters here: 920930 + 1 gives 920931, although September has 30
  // days.
  bars.back().date = 920930;
  ChartFixture f;
  f.SetBars(bars);
  f.Prepare();
  f.Press("^A{Enter}103{Enter}{Esc}");
  EXPECT_EQ(f.chart.series.Date[21], 920931);
}

TEST(QuoteEntry, ASecondCtrlAEditsTheAddedBar) {
  // Up from the close wraps to the open, and Up twice reaches the low. In the last case, storing
  // 97 moves the selection from the low to the open, so the next Enter already edits the open.
  const struct {
    const char* name;
    const char* keys;
    Prices last;
  } cases[] = {
      {"Esc keeps the bar", "{Esc}", {103.5f, 104, 98, 100}},
      {"a new close replaces the close", "{Enter}99{Enter}{Esc}", {99, 104, 98, 100}},
      {"an open changed alone is not taken over", "{Up}{Enter}101{Enter}{Esc}", {103.5f, 104, 98, 100}},
      {"a new low with it is", "{Up}{Up}{Enter}97{Enter}{Enter}99{Enter}{Esc}", {103.5f, 104, 97, 99}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuoteFixture f;
    f.Press("^A{Enter}103.5{Enter}{Esc}");
    // Taken after the first quote, whose own redraw must not count towards the second form.
    const int redraws = f.Redraws();
    f.Press(std::string("^A") + c.keys);
    EXPECT_EQ(f.chart.series.Count, 21);
    EXPECT_TRUE(f.chart.quote.AddedQuoteState);
    ExpectLastBar(f.chart.series, 921021, c.last, 3000, 800);
    // Wrapping the keys in a string_view compares the characters; == on the bare pointers would
    // compare addresses.
    if (std::string_view(c.keys) == "{Esc}") {
      EXPECT_EQ(f.Redraws(), redraws);
    }
  }
}

TEST(QuoteEntry, TheSecondFormSaysTheseAreTheLastPricesEntered) {
  QuoteFixture f;
  f.Press("^A{Enter}103.5{Enter}{Esc}^A");
  EXPECT_EQ(f.run.Row(11), std::string(23, ' ') + "These are the Last Prices Entered");
  EXPECT_EQ(f.run.Row(13), std::string(31, ' ') + "Current Price:  103.5");
  EXPECT_EQ(f.chart.series.Count, 21);  // no second bar is appended
}

TEST(QuoteEntry, AQuoteRepeatingTheBarBeforeTheAddedOneRemovesIt) {
  QuoteFixture f;
  f.Press("^A{Enter}103.5{Enter}{Esc}");
  // Typing 102 makes the added bar 102, 104, 98, 100, the same prices as bar 20, so it no longer
  // counts as a quote.
  f.Press("^A{Enter}102{Enter}{Esc}");
  EXPECT_EQ(f.chart.series.Count, 20);
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  // The freed slot must be cleared too, not merely excluded by a smaller Count.
  EXPECT_EQ(f.chart.series.Date[21], 0);
}

TEST(QuoteEntry, ACloseAboveTheHighIsATypographicalErrorAndEscThenCancels) {
  QuoteFixture shown;
  // 105 lies above the high of 104. Esc then shows the message and keeps the form open instead of
  // adding the bar.
  shown.Press("^A{Enter}105{Enter}{Esc}");
  const platform::Screen& screen = shown.run.screen();
  KeepPicture(screen, "quote_typographical_error.png");
  EXPECT_EQ(shown.run.Row(11), std::string(14, ' ') + "A TYPOGRAPHICAL ERROR HAS OCCURRED - CHECK  ENTRIES");
  EXPECT_EQ(screen.cell(11, 15).fg, 12);
  EXPECT_EQ(shown.run.Row(13), std::string(31, ' ') + "Current Price:  105");  // the typed value stays

  QuoteFixture f;
  const PriceSeries series = f.chart.series;
  const ScreenSnapshot before = Snapshot(f.run.screen());
  // After the message the form counts as untouched again, so the second Esc cancels just as an Esc
  // straight after opening does, and the old screen returns.
  f.Press("^A{Enter}105{Enter}{Esc}{Esc}");
  EXPECT_TRUE(SameSeries(f.chart.series, series));
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  EXPECT_TRUE(Snapshot(f.run.screen()) == before);
}

TEST(QuoteEntry, PricesThatFormNoBarAreRefused) {
  // The unedited prices are close 102, high 104, low 98 and open 100. In the last case the Enter
  // that stores 101 as the high selects the low, which then receives 102.
  const struct {
    const char* name;
    const char* keys;
  } cases[] = {
      {"close below the low", "{Enter}97{Enter}"},
      {"open above the high", "{Up}{Enter}105{Enter}"},
      {"open below the low", "{Up}{Enter}97{Enter}"},
      {"low above the high", "{Down}{Enter}101{Enter}{Enter}102{Enter}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuoteFixture f;
    f.Press(std::string("^A") + c.keys + "{Esc}");
    EXPECT_NE(f.run.Row(11).find("A TYPOGRAPHICAL ERROR"), std::string::npos) << f.run.Row(11);
  }
}

TEST(QuoteEntry, AfterATypographicalErrorACorrectionIsAccepted) {
  QuoteFixture f;
  // Storing 105 left the selection on the high and the message does not reset it, so one Up
  // returns to the close. Had it gone back to the first line, Up would have reached the open.
  f.Press("^A{Enter}105{Enter}{Esc}{Up}{Enter}103{Enter}{Esc}");
  ExpectLastBar(f.chart.series, 921021, {103, 104, 98, 100}, 3000, 800);
}

TEST(QuoteEntry, AZeroPriceAskedAboutWithAGivesTheQuoteUp) {
  QuoteFixture shown;
  // A close of 0 also lies below the low of 98, yet the question about the zero appears, so the
  // zero is looked for before the range is judged.
  shown.Press("^A{Enter}0{Enter}{Esc}");
  KeepPicture(shown.run.screen(), "quote_zero_warning.png");
  EXPECT_EQ(shown.run.Row(20), std::string(25, ' ') + "WARNING! A ZERO ENTRY EXISTS");
  EXPECT_EQ(shown.run.Row(21), std::string(25, ' ') + "DO YOU WANT TO ABORT OR EDIT?");
  EXPECT_EQ(shown.run.Row(22), std::string(33, ' ') + "PRESS A or E");
  EXPECT_EQ(shown.run.screen().cell(22, 34).fg, 12);

  QuoteFixture f;
  const PriceSeries series = f.chart.series;
  const int redraws = f.Redraws();
  f.Press("^A{Enter}0{Enter}{Esc}xa");  // other keys are ignored; a lower-case a answers
  EXPECT_TRUE(SameSeries(f.chart.series, series));
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  EXPECT_EQ(f.Redraws(), redraws + 1);
}

TEST(QuoteEntry, AZeroPriceOnTheAddedBarWithARemovesTheBar) {
  QuoteFixture f;
  // The second form puts 0 into the high. Answering A drops the whole added bar; it does not go
  // back to the 103.5 quote entered before.
  f.Press("^A{Enter}103.5{Enter}{Esc}^A{Down}{Enter}0{Enter}{Esc}A");
  EXPECT_EQ(f.chart.series.Count, 20);
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
  ExpectLastBar(f.chart.series, 921020, {102, 104, 98, 100}, 3000, 800);
}

TEST(QuoteEntry, AZeroPriceWithEBringsTheFormBackAndItsHelpLines) {
  QuoteFixture edit;
  edit.Press("^A{Enter}0{Enter}{Esc}E");
  const platform::Screen& screen = edit.run.screen();
  EXPECT_EQ(edit.run.Row(20), std::string(25, ' ') + "PRESS ENTER TO CHANGE PRICES");
  EXPECT_EQ(edit.run.Row(21), std::string(25, ' ') + "USE ARROW KEYS TO MOVE & EDIT");
  EXPECT_EQ(edit.run.Row(22), std::string(28, ' ') + "USE ESCAPE KEY TO EXIT!");
  EXPECT_EQ(screen.cell(20, 26).fg, 15);
  EXPECT_EQ(screen.cell(22, 29).fg, 14);

  // The form is no longer untouched: Esc asks about the zero again instead
  // of cancelling.
  QuoteFixture again;
  again.Press("^A{Enter}0{Enter}{Esc}E{Esc}");
  EXPECT_EQ(again.run.Row(20), std::string(25, ' ') + "WARNING! A ZERO ENTRY EXISTS");

  QuoteFixture f;
  // The selection stays on the high through both questions, so Up leads back to the close, and
  // 101.5 replaces the zero.
  f.Press("^A{Enter}0{Enter}{Esc}E{Esc}E{Up}{Enter}101.5{Enter}{Esc}");
  ExpectLastBar(f.chart.series, 921021, {101.5f, 104, 98, 100}, 3000, 800);
}

TEST(QuoteEntry, TypedTextThatIsNoNumberCountsByItsLeadingNumber) {
  const struct {
    const char* typed;
    float close;
  } cases[] = {{"101.25x", 101.25f}, {"abc", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QuoteFixture f;
    f.Press(std::string("^A{Enter}") + c.typed + "{Enter}");
    // The text has just two forms because the table holds just two values, 0 and 101.25. A case
    // with another number needs this line changed.
    EXPECT_EQ(f.run.Row(13), std::string(31, ' ') + "Current Price: " + (c.close == 0 ? " 0" : " 101.25"));
  }
}

TEST(QuoteEntry, TreasuryPricesAreShownAndTypedIn32nds) {
  std::vector<Bar> bars = OctoberBars();
  // The close of 101.5 is 101 16/32, which the form shows as 101.16. Low 90 and high 102 leave
  // room for the typed closes.
  bars.back() = Bar{921020, 95, 102, 90, 101.5f, 3000, 800};
  const struct {
    const char* typed;
    float stored;
  } cases[] = {{"92.13", 92.40625f}, {"92.5", 93.5625f}, {"101", 101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ChartFixture shown;
    shown.SetBars(bars, "USZ.DC");
    shown.Prepare();
    shown.Press("^A");
    EXPECT_EQ(shown.run.Row(13), std::string(31, ' ') + "Current Price:  101.16");
    ChartFixture f;
    f.SetBars(bars, "USZ.DC");
    f.Prepare();
    f.Press(std::string("^A{Enter}") + c.typed + "{Enter}{Esc}");
    EXPECT_EQ(f.chart.series.Count, 21);
    EXPECT_EQ(f.chart.series.Close[21], c.stored);
    EXPECT_EQ(f.chart.series.High[21], 102);
  }
}

TEST(QuoteEntry, AnUntouchedTreasuryQuoteComesBackAsTheLastBar) {
  std::vector<Bar> bars = OctoberBars();
  // In 32nds these are 95 25/32, 102 1/32, 90 31/32 and 101 16/32. They pass through the notation
  // and back, and a price that returned even slightly different would leave an added bar.
  bars.back() = Bar{921020, 95.78125f, 102.03125f, 90.96875f, 101.5f, 3000, 800};
  ChartFixture f;
  f.SetBars(bars, "TYZ.DC");
  f.Prepare();
  f.Press("^A{Up}{Esc}");
  EXPECT_EQ(f.chart.series.Count, 20);
  EXPECT_FALSE(f.chart.quote.AddedQuoteState);
}

TEST(ThirtySecondsNotation, EveryWholeNumberOf32ndsGoesThereAndBack) {
  for (float whole : {0.0f, 1.0f, 92.0f, 101.0f, 127.0f, 150.0f, 999.0f}) {
    for (int n = 0; n < 32; ++n) {
      const float price = whole + static_cast<float>(n) / 32.0f;
      const float notation = chart::Into32ndsNotation(price);
      // Hundredths have no exact binary form, so this comparison allows a tolerance. The way back
      // is compared exactly, since 32nds are exact in a float: 92.40625 becomes 92.13 and must
      // return as 92.40625.
      EXPECT_FLOAT_EQ(notation, whole + static_cast<float>(n) / 100.0f) << whole << " " << n << "/32";
      EXPECT_EQ(chart::OutOf32ndsNotation(notation), price) << whole << " " << n << "/32";
    }
  }
}

TEST(ThirtySecondsNotation, FiguresPastTwoAndAbove31CountAsTyped) {
  // A float holds 92.135 as about 92.135002. The exact comparison therefore also requires the
  // conversion to remove that error before it divides by 32.
  EXPECT_EQ(chart::OutOf32ndsNotation(92.135f), 92.421875f);  // 13.5 32nds
  EXPECT_EQ(chart::OutOf32ndsNotation(92.99f), 95.09375f);    // 99 32nds: no check keeps them below 32
  EXPECT_FLOAT_EQ(chart::Into32ndsNotation(101.52f), 101.17f);  // 16.64 32nds rounds to 17
}

TEST(QuoteEntry, AFullSeriesRefusesANewBarWithTheBell) {
  ChartFixture f;
  f.SetZigZag(kMaxBars);
  f.Prepare();
  const ScreenSnapshot before = Snapshot(f.run.screen());
  // Ctrl+A would have to append a provisional bar, and there is no slot for it. It rings once and
  // the form does not open, so the screen stays as it was.
  f.Press("^A");
  EXPECT_EQ(f.run.backend.bells(), 1);
  EXPECT_EQ(f.chart.series.Count, kMaxBars);
  EXPECT_TRUE(Snapshot(f.run.screen()) == before);
}

TEST(QuoteEntry, AnAddedFourHundredthBarCanStillBeEdited) {
  ChartFixture f;
  // One place is left, which the first quote fills. The second Ctrl+A edits that bar and appends
  // nothing, so the full series must not stop it or ring the bell.
  f.SetZigZag(kMaxBars - 1);
  f.Prepare();
  const float high = f.chart.series.High[kMaxBars - 1];
  // A close equal to the high is still inside the bar's range and is accepted.
  f.Press("^A{Enter}" + std::to_string(high) + "{Enter}{Esc}");
  ASSERT_EQ(f.chart.series.Count, kMaxBars);
  f.Press("^A{Enter}" + std::to_string(high - 0.5f) + "{Enter}{Esc}");
  EXPECT_EQ(f.run.backend.bells(), 0);
  EXPECT_EQ(f.chart.series.Count, kMaxBars);
  EXPECT_FLOAT_EQ(f.chart.series.Close[kMaxBars], high - 0.5f);
}

// In a drawn equivolume chart the boxes keep their widths; the added bar's
// box takes the width of the box before it, within the chart's right edge.
TEST(QuoteEntry, TheAddedEquivolumeBoxHasTheWidthOfTheOneBeforeWithinTheChart) {
  const struct {
    const char* name;
    float last_volume;
  } cases[] = {{"an ordinary last box", 1000}, {"a last box wider than the room left", 60000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartFixture f;
    f.SetZigZag(150);
    // Has to be set before Prepare, which lays out the boxes from the volumes. The large volume
    // makes the last box wider than the room remaining to its right.
    f.chart.series.Volume[150] = c.last_volume;
    f.chart.ChartType = chart::chart_type::kEquivolume;
    f.Prepare();
    // Read after Prepare because an equivolume chart may drop bars that do not fit, so 150 need
    // not be the count any more.
    const int count = f.chart.series.Count;
    const float width_before = f.chart.derived.BarX[count];
    const float room = f.chart.scale.ChartRightX - f.chart.equivolume.last_box_end;
    // The old end is where the new box will start. It must be saved before the keys, because
    // adding the box moves last_box_end.
    const float box_left = f.chart.equivolume.last_box_end;
    f.Press("^A{Enter}" + std::to_string(f.chart.series.High[count]) + "{Enter}{Esc}");
    ASSERT_EQ(f.chart.series.Count, count + 1);
    const float width = f.chart.derived.BarX[count + 1];
    // The width is that of the box before, cut to the room left but not below one pixel. With 8
    // before and room for 5 it is 5; with room for 0.3 it is 1.
    EXPECT_EQ(width, std::max(std::min(width_before, room), 1.0f));
    // One blank column follows each box. A box starting at 500 with width 8 fills 500 to 507,
    // leaves 508 empty and puts the end at 509.
    EXPECT_EQ(f.chart.equivolume.last_box_end, box_left + width + 1);
    EXPECT_LE(f.chart.equivolume.last_box_end, f.chart.scale.ChartRightX + 1);
    // The new box is filled from its left edge to its right edge at the close.
    const chart::PriceScale& sc = f.chart.scale;
    // Halfway between high and low, so the samples fall inside the box and away from its top and
    // bottom edges.
    const int y = static_cast<int>(sc.PriceY((f.chart.series.High[count + 1] + f.chart.series.Low[count + 1]) / 2));
    EXPECT_NE(f.run.screen().pixel(static_cast<int>(box_left), y), 0);
    EXPECT_NE(f.run.screen().pixel(static_cast<int>(box_left + width - 1), y), 0);
    EXPECT_EQ(f.run.screen().pixel(static_cast<int>(box_left + width), y), 0);
  }
}

// A whole run over a price file: the entry never writes the file, and the
// next load of the symbol discards the added bar.
TEST(QuoteEntry, TheFileIsNeverWrittenAndALoadDiscardsTheAddedBar) {
  TempDir dir;
  std::string text;
  for (int d = 1; d <= 20; ++d) {
    // The last line has high 105 and low 100 (20 % 3 = 2), so the 102.5 typed later is a valid
    // close.
    text += std::to_string(921000 + d) + " " + std::to_string(100 + d % 3) + " " + std::to_string(103 + d % 3) + " " +
            std::to_string(98 + d % 3) + " " + std::to_string(99 + d % 3) + " 1000 500\r\n";
  }
  dir.Write("QQ.TXT", text);
  HeadlessRun run("", dir.path());
  chart::Chart chart(run.console);
  run.graphics().SetMode(platform::ScreenMode::Graphics);
  chart.layout.Compute();
  chart.settings.DataExtension = "TXT";
  chart.FileName = "QQ.TXT";
  // Runs the chart's steps from the given one, each step naming its successor. It normally ends
  // when the loop asks for a key and the typed ones are used up; the exception is swallowed, and
  // the chart keeps its state for the checks and for the next call.
  const auto run_keys = [&](std::string_view keys, chart::Step step) {
    run.Type(keys);
    try {
      while (step != chart::Step::End) {
        step = step == chart::Step::Load      ? chart::LoadStep(chart)
               : step == chart::Step::Prepare ? chart::PrepareStep(chart)
               : step == chart::Step::Loop    ? chart::ChartLoop(chart)
                                              : chart::Step::End;
      }
    } catch (const platform::InputExhausted&) {
    }
  };
  run_keys("^A{Enter}102.5{Enter}{Esc}", chart::Step::Load);
  ASSERT_EQ(chart.series.Count, 21);
  EXPECT_TRUE(chart.quote.AddedQuoteState);
  EXPECT_EQ(dir.Read("QQ.TXT"), text);
  // Exactly one directory entry means that no second file was written beside the price file
  // either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);

  // With no keys the file is loaded and the chart drawn, and the run stops at the first key the
  // loop waits for.
  run_keys("", chart::Step::Load);
  EXPECT_EQ(chart.series.Count, 20);
  EXPECT_FALSE(chart.quote.AddedQuoteState);
  EXPECT_EQ(chart.quote.close, 0);
  // Starts at the loop, on the chart already loaded. The new quote must be appended as a first
  // one, with nothing remembered from the discarded bar.
  run_keys("^A{Enter}102.5{Enter}{Esc}", chart::Step::Loop);
  EXPECT_EQ(chart.series.Count, 21);
  EXPECT_EQ(chart.series.Date[21], 921021);
}

}  // namespace
}  // namespace kes::test
