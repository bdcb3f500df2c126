// The two lines under the price chart: the last bar's prices, its change and
// midpoint, and the moving average with its bands; in decimals, or in whole
// units and 32nds for the treasury contracts.
#include "chart/statistics_line.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "chart/price_labels.h"
#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/study_area.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using Lines = std::array<std::string, 2>;

constexpr int kFullScreenFirstRow = 40;
constexpr std::size_t kSecurityNameLength = 16;
constexpr float kMultipliedPrice = 100000.0f;

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes) {
    if (text.starts_with(p)) return true;
  }
  return false;
}

bool QuotedIn32nds(const Chart& chart, std::string_view name) {
  return (chart.settings.DataExtension.starts_with("RE") && StartsWithAny(name, {"TR", "ME", "TN"})) ||
         StartsWithAny(name, {"US", "TY", "XB", "FY"});
}

// The statistics show the tick size of the span: as many decimals as keep
// the span within 32760 ticks, at most three.
void RoundSpanToTicks(PriceScale& s) {
  float ticks = 1000.0f;
  while (ticks * s.PriceSpan > 32760.0f) ticks /= 10.0f;
  s.PriceSpan = RoundEven(ticks * s.PriceSpan) / ticks;
}

struct LastBar {
  float close, high, low, open, mid;
  float std, average, upper, lower;
};

LastBar LastBarOf(const Chart& chart) {
  const int n = chart.series.Count;
  const PriceSeries& s = chart.series;
  const float std = chart.derived.MaBand[n];
  const float average = chart.derived.MaLine[n];
  return {s.Close[n],           s.High[n],           s.Low[n], s.Open[n], (s.High[n] + s.Low[n]) / 2.0f, std, average,
          average + 2.0f * std, average - 2.0f * std};
}

// Whole part with its leading blank, "'", and the 32nds as two digits.
std::string PriceIn32nds(float value) {
  const float whole = Truncate(value);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(RoundEven((value - whole) * 32.0f)));
  return NumberText(whole) + "'" + digits;
}

std::string BandIn32nds(float value) { return studies::ThirtySecondsText(RoundTo(value, 4)); }

// A price that the normalisation multiplied shows in its own units. Only
// the text changes: the series keeps the values the chart was drawn from.
float Unmultiplied(const Chart& chart, float price) {
  return price > kMultipliedPrice ? price / chart.scale.PriceMultiplier : price;
}

// The change is counted in 32nds from the two closes themselves: NetChange
// keeps only three decimals, which would show a rise of 1/32 (.03125, kept
// as .031) as .9 of a 32nd.
Lines ThirtySecondsLines(const Chart& chart, std::string_view name) {
  LastBar b = LastBarOf(chart);
  for (float* price : {&b.close, &b.high, &b.low, &b.open}) *price = Unmultiplied(chart, *price);
  b.mid = (b.high + b.low) / 2.0f;
  const int n = chart.series.Count;
  const float change = Floor((chart.series.Close[n] - chart.series.Close[n - 1]) * 320.0f) / 10.0f;
  return {std::string(name) + "  C= " + PriceIn32nds(b.close) + " H= " + PriceIn32nds(b.high) +
              " L= " + PriceIn32nds(b.low) + " chg= " + PrintedNumber(change) + "tics  Mid= " + PriceIn32nds(b.mid),
          "std= " + BandIn32nds(b.std) + " average= " + BandIn32nds(b.average) + " +/- 2 std= " + BandIn32nds(b.upper) +
              "  " + BandIn32nds(b.lower) + " DATA#= " + PrintedNumber(n)};
}

float TwoDecimalsDown(float x) { return Truncate(x * 100.0f) / 100.0f; }

// Mid, std and average keep two decimals (cut), the bands are rounded to two.
// A full-screen chart writes every number with a blank after it instead of
// the joining blanks.
Lines DecimalLines(const Chart& chart, std::string_view name, bool full_screen) {
  const LastBar b = LastBarOf(chart);
  const float change = chart.scale.NetChange;
  const float mid = TwoDecimalsDown(b.mid);
  const float std = TwoDecimalsDown(b.std);
  const float average = TwoDecimalsDown(b.average);
  const float upper = RoundTo(b.upper, 2);
  const float lower = RoundTo(b.lower, 2);
  const std::string prefix = std::string(name) + "  C=";
  if (full_screen) {
    return {prefix + PrintedNumber(b.close) + "H=" + PrintedNumber(b.high) + "L=" + PrintedNumber(b.low) +
                "chg= " + PrintedNumber(change) + " Mid=" + PrintedNumber(mid),
            "std= " + PrintedNumber(std) + "average= " + PrintedNumber(average) + "+/- 2 std= " + PrintedNumber(upper) +
                PrintedNumber(lower)};
  }
  return {prefix + NumberText(b.close) + " H=" + NumberText(b.high) + " L=" + NumberText(b.low) +
              " chg= " + NumberText(change) + " Mid=" + NumberText(mid),
          "std= " + NumberText(std) + " average= " + NumberText(average) + " +/- 2 std= " + NumberText(upper) + " /" +
              NumberText(lower)};
}

// The decimal lines of a normal chart go through the graphics text routine;
// the others are written as text.
void WriteLines(Chart& chart, const Lines& lines, int first_row, bool graphics_text) {
  platform::Graphics& g = chart.console.graphics();
  g.SetColour(ega::kWhite);
  for (int k = 0; k < 2; ++k) {
    g.Locate(first_row + k, 1);
    g.Print(std::string(80, ' '));
  }
  for (int k = 0; k < 2; ++k) {
    if (graphics_text) {
      g.GraphicsText(first_row + k, 1, lines[k], platform::ColourWord(ega::kBlack, ega::kWhite));
    } else {
      g.Locate(first_row + k, 1);
      g.Print(lines[k]);
    }
  }
}

}  // namespace

// For MetaStock data ("DOP") the security name stands where the file name
// would; FileName itself stays the name the series is loaded by, so that a
// reload finds the file again.
void DrawStatisticsLine(Chart& chart, std::string_view security_name) {
  const bool metastock = chart.settings.DataExtension == "DOP";
  const std::string name(metastock ? security_name.substr(0, kSecurityNameLength) : chart.FileName);
  RoundSpanToTicks(chart.scale);
  const bool full_screen = chart_type::IsFullScreen(chart.ChartType);
  const int first_row = full_screen ? kFullScreenFirstRow : chart.layout.ChartBottomRow;
  if (QuotedIn32nds(chart, name)) {
    WriteLines(chart, ThirtySecondsLines(chart, name), first_row, false);
  } else {
    WriteLines(chart, DecimalLines(chart, name, full_screen), first_row, !full_screen);
  }
  DrawPriceLabels(chart);
  if (!full_screen) DrawTotalRangeLabel(chart);
}

}  // namespace kes::chart
