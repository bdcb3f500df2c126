// Ctrl+\: shows only the bars from a chosen one on; an empty answer reloads
// the whole file.
#include "chart/data_limit_dialogue.h"

#include <string_view>

#include "chart/dialogue_answers.h"
#include "chart/start_up.h"
#include "platform/palette.h"
#include "shared/number_form.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

void PrintLine(platform::Graphics& g, std::string_view text) {
  g.Print(text);
  g.NewLine();
}

void ExplainLimit(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  ClearWholeScreen(chart);
  PrintLine(g, "This function limits the number of data on the Screen");
  PrintLine(g, "The smallest number you can enter is 1");
  // The same bound is tested in LimitDataPoints: of 200 bars the largest start is 190, which
  // leaves 11 bars.
  PrintLine(g, "The largest number you can enter is" + PrintedNumber(chart.series.Count - 10));
  g.NewLine();
  if (chart.loop.data_limited) {
    PrintLine(g, "This is at least the second time you have used this function with these data");
    PrintLine(g, "If you would like to see the original complete data (" + PrintedNumber(chart.loop.full_count) +
                     " data points)");
    PrintLine(g, "then all you need to do is press enter");
    g.NewLine();
  }
}

void RefuseStart(Chart& chart, double start) {
  platform::Graphics& g = chart.console.graphics();
  ClearWholeScreen(chart);
  {
    const platform::GraphicsStateSaver saver(g);
    g.SetColour(ega::kLightRed);
    g.Locate(14, 1);
    PrintLine(g, "****    An Error has Occurred    ****");
    PrintLine(g,
              "Your last entry was" + PrintedNumber(static_cast<float>(start)) + " which is larger than the data file");
    PrintLine(g, "Try Again  -  Press any key to continue");
  }
  chart.console.input().WaitKey();
}

// Bars start..Count become bars 1..Count - start + 1.
void DropBarsBefore(Chart& chart, int start) {
  PriceSeries& series = chart.series;
  // Copying upwards is needed because the ranges can overlap: the target never lies above the
  // source, so each bar is read before it is overwritten.
  for (int i = start; i <= series.Count; ++i) series.CopyBar(i, i - start + 1);
  // With 200 bars and start 51, bar 200 has become bar 150 and the count is 150.
  series.Count = static_cast<int16_t>(series.Count - start + 1);
}

}  // namespace

Step LimitDataPoints(Chart& chart) {
  // The count is kept only while no limit is in force, so limiting 200 bars to 150 and then again
  // still reports 200 as the complete data.
  if (!chart.loop.data_limited) chart.loop.full_count = chart.series.Count;
  for (;;) {
    ExplainLimit(chart);
    const double start = ReadWholeNumber(chart, "Enter starting data point # to begin plot ");
    // An empty answer reads as 0 and leaves here, as negative numbers do, before any bar is moved.
    if (start < 1) return Step::Path;
    if (start <= chart.series.Count - 10) {
      ShowWorking(chart);
      chart.loop.data_limited = true;
      // Both range tests have passed, so the whole-number double converts to int exactly.
      DropBarsBefore(chart, static_cast<int>(start));
      chart.scale.ChartRightX = 583;
      chart.equivolume.ready = false;
      return Step::Prepare;
    }
    RefuseStart(chart, start);
  }
}

}  // namespace kes::chart
