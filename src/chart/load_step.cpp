// The load step and the preparation step: the series is read, normalised and
// measured, and the chart screen is drawn from it.
#include "chart/load_step.h"

#include <string_view>

#include "chart/default_studies.h"
#include "chart/price_chart.h"
#include "chart/price_load.h"
#include "platform/palette.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes) {
    if (text.starts_with(p)) return true;
  }
  return false;
}

// A series with no bars keeps both starting values, which leaves PriceHigh below PriceLow and the
// spans negative.
void FindExtremes(Chart& chart) {
  PriceScale& s = chart.scale;
  const PriceSeries& series = chart.series;
  s.PriceHigh = -9999.0f;
  s.PriceLow = 8300000.0f;
  for (int i = 1; i <= series.Count; ++i) {
    if (series.High[i] > s.PriceHigh) s.PriceHigh = series.High[i];
    if (series.Low[i] < s.PriceLow) s.PriceLow = series.Low[i];
  }
}

}  // namespace

// PaddedSpan equals PaddedTop less PaddedBottom. A high of 110 and a low of 100 give a bottom of
// 99.95, a top of 110.055, a PaddedSpan of 10.105 and, from its whole part 10, a ScaleStep of 0.1.
void ComputePaddedScale(PriceScale& s) {
  s.PriceSpan = s.PriceHigh - s.PriceLow;
  s.PaddedSpan = s.PriceHigh * 1.0005f - s.PriceLow * 0.9995f;
  s.ScaleStep = Floor(s.PaddedSpan) / 100.0f;
  s.PaddedBottom = s.PriceLow * 0.9995f;
  s.PaddedTop = s.PriceHigh * 1.0005f;
}

// Prices whose padded span is below 0.61 are multiplied by 10000 once, so that
// the scale and its labels can show them; the treasury symbols of "RE" files
// never are. A span that stays small after the multiplication (every price 0,
// or no bars) is not multiplied again, so the repetition always ends.
void NormaliseSeries(Chart& chart) {
  PriceScale& s = chart.scale;
  s.PriceMultiplier = 1.0f;
  const bool treasury = chart.settings.DataExtension.starts_with("RE") &&
                        StartsWithAny(chart.FileName, {"TR", "ME", "TN"});
  // Two passes at most. A high of 0.0065 and a low of 0.0064 pad to a span of about 0.0001, so the
  // bars are multiplied; the second pass measures 65 and 64, finds about 1.06 and returns with
  // PriceMultiplier still 10000.
  for (bool multiplied = false;;) {
    FindExtremes(chart);
    ComputePaddedScale(s);
    float factor = 1.0f;
    if (s.PaddedSpan < 0.61f) {
      factor = 10000.0f;
      s.PriceMultiplier = 10000.0f;
    }
    // This has to follow the span test, because it takes back the factor and the multiplier set
    // there; the loop then returns in its first pass.
    if (treasury) {
      factor = 1.0f;
      s.PriceMultiplier = 1.0f;
    }
    if (factor == 1.0f || multiplied) return;
    PriceSeries& series = chart.series;
    for (int i = 1; i <= series.Count; ++i) {
      series.Close[i] *= factor;
      series.High[i] *= factor;
      series.Low[i] *= factor;
      series.Open[i] *= factor;
    }
    multiplied = true;
  }
}

void FillBarRanges(Chart& chart) {
  const PriceSeries& series = chart.series;
  for (int i = 1; i <= series.Count; ++i) chart.derived.BarRange[i] = series.High[i] - series.Low[i];
  // With a single bar the previous close is read from slot 0; with none both closes count as 0.
  const float previous = series.Count >= 1 ? series.Close[series.Count - 1] : 0.0f;
  const float last = series.Count >= 1 ? series.Close[series.Count] : 0.0f;
  // Cut to thousandths, not rounded: a change of 0.0625 becomes 62.5, then 62, then 0.062.
  chart.scale.NetChange = Truncate((last - previous) * 1000.0f) / 1000.0f;
}

Step LoadStep(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const int bottom = chart.layout.ChartBottomRow;
  chart.FullName = chart.DataDir + chart.FileName;
  chart.series.ClearCells();
  chart.series.Count = 0;
  chart.LoadFailed = false;
  // The strip is three text rows of 8 pixels, from ChartBottomRow on: the heading, the row below
  // it and the PROCESSING row. For a bottom row of 40 it runs from y 312 to 335.
  g.SetViewport(0, 8 * (bottom - 1), 639, 8 * bottom + 15, false);
  g.ClearScreen();
  g.SetColour(ega::kWhite);
  g.Locate(bottom, 1);
  g.Print(std::string(79, ' '));
  g.Locate(bottom, 26);
  g.Print("# of Data Entries        Date");

  LoadState state{chart.series, chart.FileName, chart.FullName, chart.DataDir, chart.IssueName};
  const LoadOutcome outcome =
      LoadPriceSeries(LoadEnvironment{chart.console, chart.settings, chart.layout.ChartBottomRow}, state);
  chart.LoadFailed = outcome != LoadOutcome::Loaded;

  g.Locate(bottom + 2, 29);
  g.Print("*****  PROCESSING  *****");
  // After a failed load the resets below are skipped, so MaPeriod, the quote and the ranges keep
  // their earlier values.
  if (chart.LoadFailed) return Step::SymbolPrompt;
  chart.console.SetSubject(chart.DisplayName());

  // A period chosen in the dialogue lasts only until here, where the setting replaces it.
  chart.MaPeriod = ToInt16(chart.settings.MovingAverage);
  chart.quote = QuoteState{};
  chart.loop.data_limited = false;
  chart.ranges.OpenHigh = chart.ranges.OpenLow = 0.0f;
  chart.ranges.CloseHigh = chart.ranges.CloseLow = 0.0f;
  chart.scale.ChartRightX = 583;
  chart.derived.BarX.fill(0.0f);
  // Makes PrepareVolumeData work out the volume data afresh for the new series.
  chart.equivolume.ready = false;
  return Step::Prepare;
}

Step PrepareStep(Chart& chart) {
  chart.derived.MaLine.fill(0.0f);
  chart.derived.MaBand.fill(0.0f);
  chart.derived.BarRange.fill(0.0f);
  chart.scale.PriceSpan = 0.0f;
  chart.scale.PaddedSpan = 0.0f;
  chart.bar_cursor.visible = false;
  chart.price_cursor.visible = false;
  chart.loop.readout_request = false;
  chart.measure.bar2 = 0;
  // The redraw wipes a first measure line too, so a measurement starts afresh.
  chart.measure.presses = 0;

  // The order matters: the bars are multiplied first, an equivolume preparation may then cut the
  // series, and BarRange and NetChange must describe the bars that remain.
  NormaliseSeries(chart);
  PrepareVolumeData(chart);
  FillBarRanges(chart);
  DrawPriceChartScreen(chart);
  // Read only after the drawing, which fills MaLine; the price cursor thus starts at the last
  // bar's average.
  chart.price_cursor.level = chart.derived.MaLine[chart.series.Count];
  platform::Graphics& g = chart.console.graphics();
  if (!chart_type::IsFullScreen(chart.ChartType)) {
    DrawDefaultStudies(chart);
    chart.console.input().ClearLockStates();
  }
  g.SetColour(ega::kWhite);
  return Step::Loop;
}

}  // namespace kes::chart
