// Up-down volatility: over the last n bars (n = OpenCloseRangeMa) the sum of
// how far each high rose above the previous close (High/Close, blue) and the
// sum of how far each low fell below it (Close/Low, cyan), as two lines in
// the upper window. The sums are not divided by n: the scale makes that
// division irrelevant to the picture.
#include <algorithm>
#include <cmath>

#include "shared/checked_math.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

struct Volatility {
  chart::Series up{};
  chart::Series down{};
};

float RiseAbove(const chart::PriceSeries& s, int i) { return std::fabs(s.High[i] - s.Close[i - 1]); }
float FallBelow(const chart::PriceSeries& s, int i) { return std::fabs(s.Close[i - 1] - s.Low[i]); }

// OpenCloseRangeMa held within 0 to Count - 1 (the moves the series holds),
// so that no window reaches before bar 1 or past the last bar. A period of 0
// gives sums that are all 0.
int Period(const chart::Chart& chart) {
  return std::clamp<int>(chart.settings.OpenCloseRangeMa, 0, std::max(chart.series.Count - 1, 0));
}

// Slot i holds the sums over the n moves into bars i - n + 1 to i, for bars
// n + 1 to Count: the first window added up, each later one moved on by a bar.
Volatility SumMoves(const chart::PriceSeries& s, int n) {
  Volatility v;
  for (int i = 2; i <= n + 1; ++i) {
    v.up[n + 1] = v.up[n + 1] + RiseAbove(s, i);
    v.down[n + 1] = v.down[n + 1] + FallBelow(s, i);
  }
  for (int i = n + 1; i <= s.Count - 1; ++i) {
    v.up[i + 1] = v.up[i] + (RiseAbove(s, i + 1) - RiseAbove(s, i + 1 - n));
    v.down[i + 1] = v.down[i] + (FallBelow(s, i + 1) - FallBelow(s, i + 1 - n));
  }
  return v;
}

struct Scale {
  float lowest = 10000.0f;  // sums all above it are measured from 10000
  float factor = 0.0f;
};

// Sums that are all equal leave a span of 0, whose division raises the
// division-by-zero error.
Scale ScaleOf(const chart::Chart& chart, const Volatility& v, int n) {
  float highest = 0.0f;
  Scale scale;
  for (int i = n + 1; i <= chart.series.Count; ++i) {
    for (const float sum : {v.down[i], v.up[i]}) {
      if (sum > highest) highest = sum;
      if (sum < scale.lowest) scale.lowest = sum;
    }
  }
  scale.factor = Divide(static_cast<float>(chart.layout.AreaHeight), highest - scale.lowest);
  return scale;
}

// A close of 0 (a gap in the data) leaves out the segments that start at its bar.
void DrawLines(chart::Chart& chart, const Volatility& v, int n, const Scale& scale) {
  platform::Graphics& g = chart.console.graphics();
  const float foot = chart.area.BottomY - 1.0f;
  const auto y = [&](float sum) { return foot - (sum - scale.lowest) * scale.factor; };
  for (int i = n + 1; i <= chart.series.Count - 1; ++i) {
    if (chart.series.Close[i] == 0.0f) continue;
    const float x1 = BarPosition(chart, i);
    const float x2 = BarPosition(chart, i + 1);
    g.Line(x1, y(v.down[i]), x2, y(v.down[i + 1]), 3);
    g.Line(x1, y(v.up[i]), x2, y(v.up[i + 1]), 9);
  }
}

void WriteTitle(chart::Chart& chart, int n) {
  Title(chart)
      .Colour(12)
      .Text("Up - Down Volatility averaged ")
      .Number(static_cast<float>(n))
      .Text(" days ")
      .Colour(9)
      .Text("    High/Close Vol ")
      .Colour(3)
      .Text("    Close/Low Vol ");
}

void WriteLabels(chart::Chart& chart) {
  const int row = chart.area.TopRow;
  const int column = chart.scale.LabelColumn;
  TextLine(chart, row + 2, column).Colour(9).Text("H/C V");
  TextLine(chart, row + 4, column).Colour(3).Text("C/L V").Colour(15);
}

}  // namespace

// n stands in MaPeriod while the study draws. A division by zero leaves it
// there, until the next load or change of the moving-average period.
void DrawUpDownVolatility(chart::Chart& chart) {
  const int16_t kept_period = chart.MaPeriod;
  const int n = Period(chart);
  chart.MaPeriod = static_cast<int16_t>(n);
  OpenWindow(chart, Window::Upper, true);
  WriteTitle(chart, n);
  const Volatility v = SumMoves(chart.series, n);
  DrawLines(chart, v, n, ScaleOf(chart, v, n));
  WriteLabels(chart);
  chart.MaPeriod = kept_period;
}

}  // namespace kes::studies
