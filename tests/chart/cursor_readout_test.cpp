// The cursor readout's three forms: 32nds for the treasury symbols, decimal
// under a normal chart, decimal at the foot of a full-screen chart.
#include <gtest/gtest.h>

#include <string>

#include "chart/cursor_readout.h"
#include "support/chart/chart_fixture.h"

namespace kes::test {
namespace {

// Also the number that the expected lines show after DATA#=.
constexpr int kBar = 5;

// Bar kBar holds the prices of a case, with the moving average and its
// standard deviation there, under the bar cursor.
void SetBar(ChartFixture& f, std::string_view file_name, int16_t chart_type, const Bar& bar, float average,
            float std) {
  // Four filler bars come first, so that the bar of the case, the fifth element, becomes bar 5,
  // the index used for the average and the cursor.
  std::vector<Bar> bars(kBar, Bar{920901, 1, 1, 1, 1, 1, 1});
  bars.back() = bar;
  f.SetBars(bars, file_name);
  f.chart.ChartType = chart_type;
  // The average and deviation are set directly instead of being calculated from the bars, so each
  // expected line can be worked out from its case alone.
  f.chart.derived.MaLine[kBar] = average;
  f.chart.derived.MaBand[kBar] = std;
  f.chart.bar_cursor.bar_number = kBar;
}

// In the 32nds form 98.5 reads 98'16 and 99.03125 reads 99'01; the band is 98.5 plus and minus 2 *
// 0.25, so 99'0 and 98'0. In the decimal form 101.234 + 0.912 = 102.146 shows as 102.15. For the
// negative average, -1.5 * 100 + 0.5 = -149.5 is cut to -149 and shows as -1.49.
TEST(CursorReadout, EachFormWritesItsTwoLines) {
  const Bar treasury{920915, 98.0f, 99.03125f, 97.75f, 98.5f, 12345, 678};
  const Bar stock{920915, 100.75f, 102.5f, 100.0f, 101.25f, 12345, 678};
  const struct {
    const char* name;
    const char* file;
    int16_t chart_type;
    Bar bar;
    float average, std;
    int first_row;  // 0: the row under the chart
    std::string line1, line2;
  } cases[] = {
      {"32nds under a normal chart", "USM92.DC", 0, treasury, 98.5f, 0.25f, 0,
       "std=  0'8 average=  98'16 +/- 2 std=  99'0   98'0 DATA#=  5",
       "Day 920915 C= 98'16 H= 99'01 L= 97'24  O= 98'00 V= 12345 OI= 678"},
      {"32nds at the foot of a full-screen chart", "TY.DC", 10, treasury, 98.5f, 0.25f, 40,
       "std=  0'8 average=  98'16 +/- 2 std=  99'0   98'0 DATA#=  5",
       "Day 920915 C= 98'16 H= 99'01 L= 97'24  O= 98'00 V= 12345 OI= 678"},
      {"decimal under a normal chart", "IBM.DC", 1, stock, 101.234f, 0.456f, 0,
       "std= .46 average= 101.23 +/- 2 std= 102.15 100.32 DATA#= 5",
       "Day 920915 C= 101.25 H= 102.5 L= 100 O= 100.75 V= 12345 OI= 678"},
      {"decimal at the foot of a full-screen chart", "IBM.DC", 12, stock, 101.234f, 0.456f, 40,
       "std=  .46 average=  101.23 +/- 2 std=  102.15  100.32 DATA#=  5",
       "Day 920915 C= 101.25 H= 102.5 L= 100 O= 100.75 V= 12345 OI= 678"},
      // Rounding to 2 decimals adds 0.5 and truncates, which moves negative
      // values toward zero.
      {"a symbol only beginning like a treasury one; negative values", "UT.DC", 0, stock, -1.5f, 0.25f, 0,
       "std= .25 average=-1.49 +/- 2 std=-.99-1.99 DATA#= 5",
       "Day 920915 C= 101.25 H= 102.5 L= 100 O= 100.75 V= 12345 OI= 678"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartFixture f;
    SetBar(f, c.file, c.chart_type, c.bar, c.average, c.std);
    const int row = c.first_row == 0 ? f.chart.layout.ChartBottomRow + 1 : c.first_row;
    // Both rows are filled with x beforehand, so any column the readout fails to overwrite turns
    // up in the comparison.
    for (int r : {row, row + 1}) {
      f.run.graphics().Locate(r, 1);
      f.run.graphics().Print(std::string(80, 'x'));
    }
    chart::ShowCursorReadout(f.chart);
    EXPECT_EQ(f.run.Row(row), c.line1);
    EXPECT_EQ(f.run.Row(row + 1), c.line2);
  }
}

// Colour 14 is set before the readout. The cases expecting 14 show that a form keeps the colour in
// force, and the one expecting 11 that it sets its own.
TEST(CursorReadout, OnlyTheDecimalFormUnderANormalChartIsCyanOnBlack) {
  const struct {
    const char* file;
    int16_t chart_type;
    int row;
    uint8_t fg;
  } cases[] = {
      {"IBM.DC", 0, 28, 11},
      {"IBM.DC", 11, 40, 14},
      {"FYZ.DC", 0, 28, 14},
      {"XB.DC", 12, 40, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " ChartType " + std::to_string(c.chart_type));
    ChartFixture f;
    SetBar(f, c.file, c.chart_type, Bar{920915, 1, 2, 1, 1.5f, 10, 10}, 1.5f, 0.1f);
    f.run.graphics().SetColour(14);
    chart::ShowCursorReadout(f.chart);
    for (int r : {c.row, c.row + 1}) {
      // All 80 columns are checked, past the end of the text too, so the blanks that fill up the
      // row must be written in the same colours. The first wrong cell ends the whole test, later
      // cases included.
      for (int col = 1; col <= 80; ++col) {
        const platform::TextCell& cell = f.run.screen().cell(r, col);
        ASSERT_TRUE(cell.written && cell.fg == c.fg && cell.bg == 0) << "row " << r << " col " << col;
      }
    }
  }
}

}  // namespace
}  // namespace kes::test
