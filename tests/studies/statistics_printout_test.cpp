#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chart/error_handler.h"
#include "shared/errors.h"
#include "studies/statistics_printout.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kHeading = "   - 2 std    - 1 std       mean       1 std      2 std";

// Two bars, the last of 15 September 1992.
std::vector<test::Bar> LastOfSeptember15() {
  return {test::Bar{920914, 99, 101, 98, 100}, test::Bar{920915, 100, 102, 99, 101.5f}};
}

// Thirty bars opening off their midpoints, so the moves from the open differ up and down.
std::vector<test::Bar> OffCentreOpens() {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= 30; ++i) {
    const float mid = 100.0f + static_cast<float>((i * 7) % 11);
    ohlc.push_back({mid + static_cast<float>(i % 5 - 2) * 0.25f, mid + 2.0f, mid - 2.0f, mid});
  }
  return Bars(ohlc);
}

void SetBand(StudyFixture& f, float average, float band) {
  f.chart.derived.MaLine[f.chart.series.Count] = average;
  f.chart.derived.MaBand[f.chart.series.Count] = band;
}

const Lines& Printed(StudyFixture& f) { return f.run.backend.captured_printer().lines(); }

// The report as lines, before a printer sees them: the projections line only
// with an AvgHigh beside a CloseHigh of the same series.
TEST(StatisticsPrintout, LinesOfTheReport) {
  StudyFixture f;
  f.SetSeries(LastOfSeptember15());
  const std::string prices = "TEST.DC 920915 C= 101.5 H= 102 L= 99 O= 100 Mid= 100.5 ";
  const std::string bands = "    1214.50    1224.50    1234.50    1244.50    1254.50";
  RangeProjections projections;
  EXPECT_EQ(StatisticsLines("TEST.DC", f.chart.series, 1234.5f, 10.0f, projections),
            (Lines{prices, kHeading, bands, ""}));
  projections = {.OpenHigh = 103, .OpenLow = 98, .CloseHigh = 104, .CloseLow = 97, .AvgHigh = 103.5f, .AvgLow = 97.5f};
  EXPECT_EQ(StatisticsLines("TEST.DC", f.chart.series, 1234.5f, 10.0f, projections),
            (Lines{prices, kHeading, bands, "    AH - OH / AL - OL       103.5  -  103  /  97.5  -  98 ", ""}));
  projections.CloseHigh = 0;
  EXPECT_EQ(StatisticsLines("TEST.DC", f.chart.series, 1234.5f, 10.0f, projections).size(), 4u);
}

TEST(StatisticsPrintout, LineOfTheBandsReadsInFiveRightAlignedFields) {
  struct Case {
    const char* what;
    float average, band;
    const char* line;
  };
  const Case cases[] = {
      {"MaLine 1234.5 and MaBand 10", 1234.5f, 10.0f, "    1214.50    1224.50    1234.50    1244.50    1254.50"},
      {"negative values cut to cents toward zero", 1.0f, 1.117f,
       "      -1.22      -0.11       1.00       2.12       3.23"},
      {"no band", 98.765f, 0.0f, "      98.77      98.77      98.77      98.77      98.77"},
      {"too wide for the picture", 123456790.0f, 0.0f,
       "%123456792.00%123456792.00%123456792.00%123456792.00%123456792.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(LastOfSeptember15());
    SetBand(f, c.average, c.band);
    PrintStatistics(f.study());
    ASSERT_GE(Printed(f).size(), 3u);
    EXPECT_EQ(Printed(f)[2], c.line);
  }
}

// The projections line needs AvgHigh, which only the range relative to the
// close makes, after the range relative to the open, since the last load.
TEST(StatisticsPrintout, WholeReportWithAndWithoutTheProjections) {
  const std::string prices = "TEST.DC 920915 C= 101.5 H= 102 L= 99 O= 100 Mid= 100.5 ";
  const std::string bands = "    1214.50    1224.50    1234.50    1244.50    1254.50";
  struct Case {
    const char* what;
    RangeProjections ranges;
    Lines lines;
  };
  const Case cases[] = {
      {"no average projections", {101, 99, 102, 98, 0, 0}, {prices, kHeading, bands, ""}},
      {"averages kept from an earlier series, whose load cleared the projections",
       {0, 0, 0, 0, 102.365f, 98.805f},
       {prices, kHeading, bands, ""}},
      {"average projections",
       {102.34f, 98.78f, 102.39f, 98.83f, 102.365f, 98.805f},
       {prices, kHeading, bands, "    AH - OH / AL - OL       102.365  -  102.34  /  98.805  -  98.78 ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(LastOfSeptember15());
    SetBand(f, 1234.5f, 10.0f);
    f.chart.ranges = c.ranges;
    PrintStatistics(f.study());
    EXPECT_EQ(Printed(f), c.lines);
    EXPECT_EQ(f.run.backend.captured_printer().jobs(), 1);
    EXPECT_EQ(f.Row(29), "Printing Statistics");
  }
}

TEST(StatisticsPrintout, ControlPPrintsAfterTheRangeStudies) {
  StudyFixture f;
  f.SetSeries(OffCentreOpens());
  f.Press("^R^F^P");
  const Lines& lines = Printed(f);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].find("    AH - OH / AL - OL      "), 0u);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kBoth);
  const std::vector<std::string>& events = f.run.backend.events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "print: " + lines[0]);
}

// Presses keys in the chart screen loop the way the chart program runs it: a
// failure goes to the program's error handler, and the loop goes on where
// the handler says.
void PressThroughTheHandler(StudyFixture& f, std::string_view keys) {
  f.run.Type(keys);
  for (;;) {
    try {
      f.Press("");
      return;
    } catch (const Error& error) {
      ASSERT_EQ(chart::HandleChartError(f.chart, error, true), chart::Step::Loop);
    }
  }
}

// A printer that does not take a line ends the printout there with the
// printer message; the loop then serves the next key (Ctrl+G here).
TEST(StatisticsPrintout, PrinterThatFailsShowsThePrinterMessageAndTheLoopGoesOn) {
  struct Case {
    const char* what;
    ErrorCode code;
    std::size_t good_lines;  // lines the printer takes before it fails
  };
  const Case cases[] = {
      {"device fault", ErrorCode::DeviceFault, 0},
      {"device timeout", ErrorCode::DeviceTimeout, 0},
      {"fault after two lines", ErrorCode::DeviceFault, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Wave(30));
    platform::CapturedPrinter& printer = f.run.backend.captured_printer();
    if (c.good_lines == 0) printer.FailWith(c.code);
    printer.SetListener([&](const std::string&) {
      if (printer.lines().size() == c.good_lines) printer.FailWith(c.code);
    });
    PressThroughTheHandler(f, "^P^G");
    EXPECT_EQ(f.Row(29), " **** Printer is not working ! ****");
    EXPECT_EQ(f.screen().cell(29, 2).fg, 12);
    EXPECT_EQ(printer.lines().size(), c.good_lines);
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(f.Row(37).find("Frequency Histogram of past 21 daily ranges"), 0u);
  }
}

}  // namespace
}  // namespace kes::studies
