// Random walk index: how far the price moved over a lookback of k bars, in
// units of the distance a random walk covers, the average true range times
// the square root of k. The lookbacks are chosen at the last bar, 2 to 8 bars
// for the short-term pair in the upper window and 9 to 70 for the long-term
// pair in the lower one; each window shows the high index (from the lowest
// low up to the high) above its middle and the low index (from the highest
// high down to the low) below it, each on its own scale.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/scaled_band.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr int kShortestLookback = 2;
constexpr int kLongestShortLookback = 8;
constexpr int kShortestLongLookback = 9;
constexpr int kLongestLookback = 70;

struct WalkSeries {
  chart::Series true_range{};
  chart::Series range_average{};
  chart::Series high_work{};  // window highs, then the low index of bar m in slot m - 1
  chart::Series low_work{};   // window lows, then the high index of bar m in slot m - 1
};

struct Lookbacks {
  int high = 1;
  int low = 1;
};

constexpr Extremes kNoIndexYet{.highest = -9999.0f, .lowest = 10000.0f};

struct Pair {
  std::string_view title;
  Window window;
};

constexpr Pair kShortTerm{"Random Walk Index - Short term lookback", Window::Upper};
constexpr Pair kLongTerm{"Random Walk Index - Long term lookback", Window::Lower};

// Bars with a High or Low of 0 are left out of the window extremes.
float HighestHigh(const chart::PriceSeries& s, int first, int last, float start) {
  float highest = start;
  for (int k = first; k <= last; ++k) {
    if (s.High[k] != 0.0f && s.High[k] > highest) highest = s.High[k];
  }
  return highest;
}

float LowestLow(const chart::PriceSeries& s, int first, int last, float start) {
  float lowest = start;
  for (int k = first; k <= last; ++k) {
    if (s.Low[k] != 0.0f && s.Low[k] < lowest) lowest = s.Low[k];
  }
  return lowest;
}

// The average true range of the k bars ending at bar m, added in bar order.
float AverageTrueRange(const chart::Series& true_range, int k, int m) {
  float sum = 0.0f;
  for (int j = m - k + 1; j <= m; ++j) sum = sum + true_range[j];
  return sum / static_cast<float>(k);
}

// k^0.5 times the average true range: the reach of a random walk of k bars.
float WalkReach(int k, float average_true_range) {
  return std::pow(static_cast<float>(k), 0.5f) * average_true_range;
}

void ComputeTrueRanges(const chart::Chart& chart, chart::Series& true_range) {
  const chart::PriceSeries& s = chart.series;
  for (int i = 2; i <= s.Count; ++i) {
    const float up = s.High[i] - s.Close[i - 1];
    const float down = s.Close[i - 1] - s.Low[i];
    float largest = chart.derived.BarRange[i];
    if (up > largest) largest = up;
    if (down > largest) largest = down;
    true_range[i] = largest;
  }
}

// The lookbacks from `first` to `last` whose index at the last bar is most
// telling: the largest high index above 0 and the smallest low index; the
// shorter lookback wins a tie. No lookback exceeds Count - 2, so that its
// window leaves out bar 1, which has no true range, and its curve has at
// least two values: at 70 and 71 bars the long-term lookbacks end at 68 and
// 69, as they end at Count - 2 below 70 bars.
Lookbacks ChooseLookbacks(const chart::PriceSeries& s, const chart::Series& true_range, int first, int last) {
  const int count = s.Count;
  Lookbacks chosen;
  float best_high = 0.0f;
  float best_low = 99999.0f;
  for (int n = first; n <= std::min(last, count - 2); ++n) {
    const float reach = WalkReach(n, AverageTrueRange(true_range, n, count));
    const float highest = HighestHigh(s, count - n + 1, count, 0.0f);
    const float lowest = LowestLow(s, count - n + 1, count, 99999.0f);
    const float high_index = Divide(s.High[count] - lowest, reach);
    const float low_index = Divide(highest - s.Low[count], reach);
    if (high_index > best_high) {
      best_high = high_index;
      chosen.high = n;
    }
    if (low_index < best_low) {
      best_low = low_index;
      chosen.low = n;
    }
  }
  return chosen;
}

void AverageTrueRanges(int count, int k, WalkSeries& w) {
  for (int m = k + 1; m <= count; ++m) w.range_average[m] = AverageTrueRange(w.true_range, k, m);
}

// The high index of lookback h for bars h + 1 to Count, into high_work(m - 1).
Extremes HighIndexPass(const chart::PriceSeries& s, int h, WalkSeries& w) {
  w.high_work.fill(0.0f);
  w.low_work.fill(0.0f);
  AverageTrueRanges(s.Count, h, w);
  for (int m = h; m <= s.Count; ++m) w.low_work[m] = LowestLow(s, m - h + 1, m, 99999.0f);
  const float root = std::pow(static_cast<float>(h), 0.5f);
  Extremes e = kNoIndexYet;
  for (int m = h + 1; m <= s.Count; ++m) {
    w.high_work[m - 1] = Divide(s.High[m] - w.low_work[m], root * w.range_average[m]);
    e.Take(w.high_work[m - 1]);
  }
  return e;
}

// The low index of lookback l for bars l + 1 to Count, into low_work(m - 1).
Extremes LowIndexPass(const chart::PriceSeries& s, int l, WalkSeries& w) {
  w.high_work.fill(0.0f);
  w.low_work.fill(0.0f);
  w.range_average.fill(0.0f);
  AverageTrueRanges(s.Count, l, w);
  for (int m = l; m <= s.Count; ++m) w.high_work[m] = HighestHigh(s, m - l + 1, m, -99999.0f);
  const float root = std::pow(static_cast<float>(l), 0.5f);
  Extremes e = kNoIndexYet;
  for (int m = l + 1; m <= s.Count; ++m) {
    w.low_work[m - 1] = Divide(w.high_work[m] - s.Low[m], root * w.range_average[m]);
    e.Take(w.low_work[m - 1]);
  }
  return e;
}

// One half of the window on the scale of its curve, 0.5 beyond its extremes,
// with a grey line at index 1; `slots` holds the value of bar m in slot m - 1.
void DrawIndexCurve(chart::Chart& chart, int lookback, const chart::Series& slots, uint8_t colour) {
  platform::Graphics& g = chart.console.graphics();
  const float left = chart.scale.ChartLeftX + 2.0f;
  const float right = chart.scale.ChartRightX + 2.0f;
  g.Line(left, 1.0f, right, 1.0f, 8);
  for (int m = lookback + 1; m <= chart.series.Count - 1; ++m) {
    g.Line(BarPosition(chart, m), slots[m - 1], BarPosition(chart, m + 1), slots[m], colour);
  }
}

// The title names the two lookbacks and, from column 68, the peaks of the two
// drawn curves.
void WritePairTitle(chart::Chart& chart, const Pair& pair, Lookbacks lookbacks, const Extremes& high,
                    const Extremes& low) {
  const int row = chart.area.TopRow;
  TextLine(chart, row, 1)
      .Colour(12)
      .Text(pair.title)
      .Colour(3)
      .Number(static_cast<float>(lookbacks.high))
      .Colour(12)
      .Text("/")
      .Colour(9)
      .Number(static_cast<float>(lookbacks.low))
      .Colour(12)
      .Text(" days")
      .Colour(3)
      .Text("  High /")
      .Colour(9)
      .Text(" Low \n");
  TextLine(chart, row, 68)
      .Colour(3)
      .Number(RoundTo(high.highest, 2))
      .Colour(9)
      .Number(RoundTo(low.highest, 2))
      .Text("\n");
}

void DrawPair(chart::Chart& chart, const Pair& pair, Lookbacks lookbacks, WalkSeries& w) {
  platform::Graphics& g = chart.console.graphics();
  const chart::StudyArea& area = chart.area;
  const Extremes high = HighIndexPass(chart.series, lookbacks.high, w);
  OpenScaledBand(chart, area.TopY, area.MidY, high.lowest - 0.5f, high.highest + 0.5f);
  g.Line(chart.scale.ChartLeftX + 2.0f, high.lowest - 0.5f, chart.scale.ChartRightX + 2.0f, high.lowest - 0.5f, 15);
  DrawIndexCurve(chart, lookbacks.high, w.high_work, 3);

  const Extremes low = LowIndexPass(chart.series, lookbacks.low, w);
  WritePairTitle(chart, pair, lookbacks, high, low);
  OpenScaledBand(chart, area.MidY, area.BottomY, low.lowest - 0.5f, low.highest + 0.5f);
  DrawIndexCurve(chart, lookbacks.low, w.low_work, 9);

  LabelAtPixelRow(chart, area.QuarterY - 4.0f, "HRWI", 3);
  LabelAtPixelRow(chart, area.ThreeQuarterY - 4.0f, "LRWI", 9);
  g.SetColour(15);
  g.ResetWorld();
}

void OpenPairWindow(chart::Chart& chart, Window window) {
  OpenWindow(chart, window, window == Window::Upper);
  TextLine(chart, chart.area.TopRow, 1).Text(std::string(80, ' '));
}

// Fewer than 70 bars: a notice in the lower window until any key is pressed,
// then the notice is blanked again.
void ShowShortSeriesNotice(chart::Chart& chart) {
  const int row = chart.area.TopRow;
  chart.console.graphics().SetColour(14);
  TextLine(chart, row, 1).Text(std::string(80, ' '));
  TextLine(chart, row, 8).Text("*****   Insufficient data to use lookback period of 70   ******");
  TextLine(chart, row + 2, 24).Text("The Maximum lookback =").Number(static_cast<float>(chart.series.Count - 2));
  TextLine(chart, row + 3, 9).Text("If this is less than 10 then KS will not perform this function");
  TextLine(chart, row + 4, 22).Text("Please PRESS <enter> to continue").Colour(15);
  chart.console.input().WaitKey();
  TextLine(chart, row, 8).Text(std::string(63, ' '));
  TextLine(chart, row + 2, 8).Text(std::string(60, ' '));
  TextLine(chart, row + 3, 8).Text(std::string(63, ' '));
  TextLine(chart, row + 4, 8).Text(std::string(60, ' '));
}

}  // namespace

void DrawRandomWalkIndex(chart::Chart& chart) {
  WalkSeries w;
  OpenPairWindow(chart, Window::Upper);
  const int count = chart.series.Count;
  if (count < chart.settings.MacdShortMa || count < kLongestShortLookback) {
    TextLine(chart, chart.area.TopRow + 2, 1).Text("*****   Insufficient data to plot data RWI  ******");
    return;
  }
  ComputeTrueRanges(chart, w.true_range);
  DrawPair(chart, kShortTerm,
           ChooseLookbacks(chart.series, w.true_range, kShortestLookback, kLongestShortLookback), w);

  OpenPairWindow(chart, Window::Lower);
  int longest = kLongestLookback;
  if (count < kLongestLookback) {
    ShowShortSeriesNotice(chart);
    longest = count - 2;
    if (longest <= kShortestLongLookback) return;
  }
  DrawPair(chart, kLongTerm, ChooseLookbacks(chart.series, w.true_range, kShortestLongLookback, longest), w);
}

}  // namespace kes::studies
