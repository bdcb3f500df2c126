// The cursor readout: two lines under the chart (or at the foot of a
// full-screen chart) with the moving average and its band at the bar under
// the bar cursor, and that bar's prices.
#include "chart/cursor_readout.h"

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/study_area.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

// The readout takes this row and the next, 40 and 41.
constexpr int kFullScreenFirstRow = 40;
constexpr std::string_view kBlankRow =
    "                                                                                ";
// Clearing a row relies on this exact length, so a miscounted literal stops the build.
static_assert(kBlankRow.size() == 80);

// The moving average and its band of two standard deviations at one bar.
struct Band {
  // BandAt and RoundedBand fill these by position, so a change of order here must be made in both.
  float deviation, average, upper, lower;
};

// The edges come from the unrounded average and deviation, and RoundedBand rounds only afterwards.
// Average 10.004 and deviation 1.004 give an upper edge of 12.012, shown as 12.01; rounding first
// would give 12.00.
Band BandAt(const Chart& chart, int j) {
  const float deviation = chart.derived.MaBand[j];
  const float average = chart.derived.MaLine[j];
  return {deviation, average, average + 2 * deviation, average - 2 * deviation};
}

Band RoundedBand(Band band, int places) {
  return {RoundTo(band.deviation, places), RoundTo(band.average, places), RoundTo(band.upper, places),
          RoundTo(band.lower, places)};
}

// Treasury contracts are quoted in 32nds of a point.
bool QuotedInThirtySeconds(const std::string& file_name) {
  // A name shorter than two characters gives a shorter view, which matches no prefix. The
  // comparison is case-sensitive.
  const std::string_view prefix = std::string_view(file_name).substr(0, 2);
  return prefix == "US" || prefix == "TY" || prefix == "XB" || prefix == "FY";
}

// A bar's price as its whole part and two digits of 32nds.
std::string PriceIn32nds(float value) {
  const float whole = Truncate(value);
  // For 108.5 the fraction 0.5 times 32 gives 16 ticks.
  const int ticks = static_cast<int>(RoundEven((value - whole) * 32.0f));
  // The added zero keeps two digits: 99.125 has 4 ticks and reads 99'04, not 99'4.
  return NumberText(whole) + "'" + (ticks < 10 ? "0" : "") + std::to_string(ticks);
}

void PrintRows(Chart& chart, int first_row, const std::string& line1, const std::string& line2) {
  platform::Graphics& g = chart.console.graphics();
  for (int row : {first_row, first_row + 1}) {
    g.Locate(row, 1);
    // Without the blanks, a shorter line would leave the tail of the longer one before it on the
    // screen.
    g.Print(kBlankRow);
  }
  g.Locate(first_row, 1);
  g.Print(line1);
  g.Locate(first_row + 1, 1);
  g.Print(line2);
}

void ShowThirtySeconds(Chart& chart, int j) {
  using studies::ThirtySecondsText;
  const PriceSeries& s = chart.series;
  // Four places are kept because one 32nd is 0.03125: rounding to two places would already lose
  // 0.00125 of it before the conversion to 32nds.
  const Band b = RoundedBand(BandAt(chart, j), 4);
  const std::string line1 = "std= " + ThirtySecondsText(b.deviation) + " average= " + ThirtySecondsText(b.average) +
                            " +/- 2 std= " + ThirtySecondsText(b.upper) + "  " + ThirtySecondsText(b.lower) +
                            " DATA#= " + PrintedNumber(static_cast<float>(j));
  const std::string line2 = "Day" + PrintedNumber(s.Date[j]) + "C=" + PriceIn32nds(s.Close[j]) +
                            " H=" + PriceIn32nds(s.High[j]) + " L=" + PriceIn32nds(s.Low[j]) +
                            "  O=" + PriceIn32nds(s.Open[j]) + " V=" + PrintedNumber(s.Volume[j]) +
                            "OI=" + PrintedNumber(s.OpenInterest[j]);
  const bool full_screen = chart_type::IsFullScreen(chart.ChartType);
  // Both kinds of chart print through PrintRows here; only the first row differs.
  PrintRows(chart, full_screen ? kFullScreenFirstRow : chart.layout.ChartBottomRow + 1, line1, line2);
}

// Under a normal chart the readout is drawn straight into the pixels, light
// cyan on black.
void ShowDecimal(Chart& chart, int j) {
  constexpr uint16_t kCyanOnBlack = platform::ColourWord(ega::kBlack, ega::kLightCyan);
  const PriceSeries& s = chart.series;
  const Band b = RoundedBand(BandAt(chart, j), 2);
  const std::string line1 = "std=" + NumberText(b.deviation) + " average=" + NumberText(b.average) +
                            " +/- 2 std=" + NumberText(b.upper) + NumberText(b.lower) +
                            " DATA#=" + NumberText(static_cast<float>(j));
  const std::string line2 = "Day" + NumberText(s.Date[j]) + " C=" + NumberText(s.Close[j]) +
                            " H=" + NumberText(s.High[j]) + " L=" + NumberText(s.Low[j]) +
                            " O=" + NumberText(s.Open[j]) + " V=" + NumberText(s.Volume[j]) +
                            " OI=" + NumberText(s.OpenInterest[j]);
  platform::Graphics& g = chart.console.graphics();
  const int row = chart.layout.ChartBottomRow + 1;
  // Both rows are painted over in the text's own background, so nothing of the previous bar's
  // readout shows past the end of the new lines.
  g.GraphicsText(row, 1, kBlankRow, kCyanOnBlack);
  g.GraphicsText(row + 1, 1, kBlankRow, kCyanOnBlack);
  g.GraphicsText(row, 1, line1, kCyanOnBlack);
  g.GraphicsText(row + 1, 1, line2, kCyanOnBlack);
}

void ShowFullScreenDecimal(Chart& chart, int j) {
  const PriceSeries& s = chart.series;
  const Band b = RoundedBand(BandAt(chart, j), 2);
  // Labels that follow a PrintedNumber start without a blank here, while those after a NumberText
  // in ShowDecimal start with one. The spacing belongs to the formatter, so changing one means
  // changing the other.
  const std::string line1 = "std= " + PrintedNumber(b.deviation) + "average= " + PrintedNumber(b.average) +
                            "+/- 2 std= " + PrintedNumber(b.upper) + PrintedNumber(b.lower) +
                            "DATA#= " + PrintedNumber(static_cast<float>(j));
  const std::string line2 = "Day" + PrintedNumber(s.Date[j]) + "C=" + PrintedNumber(s.Close[j]) +
                            "H=" + PrintedNumber(s.High[j]) + "L=" + PrintedNumber(s.Low[j]) +
                            "O=" + PrintedNumber(s.Open[j]) + "V=" + PrintedNumber(s.Volume[j]) +
                            "OI=" + PrintedNumber(s.OpenInterest[j]);
  PrintRows(chart, kFullScreenFirstRow, line1, line2);
}

}  // namespace

void ShowCursorReadout(Chart& chart) {
  // The bar number indexes the average, the band and the price arrays as it stands, so it must be
  // a valid slot before this is called.
  const int j = chart.bar_cursor.bar_number;
  // The contract is tested before the chart type, so a name such as USH9 gets 32nds on a
  // full-screen chart too. The chart type then only chooses between the two decimal forms.
  if (QuotedInThirtySeconds(chart.FileName)) {
    ShowThirtySeconds(chart, j);
  } else if (!chart_type::IsFullScreen(chart.ChartType)) {
    ShowDecimal(chart, j);
  } else {
    ShowFullScreenDecimal(chart, j);
  }
}

}  // namespace kes::chart
