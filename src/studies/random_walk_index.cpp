// Random walk index: how far the price moved over a lookback of k bars, in
// units of the distance a random walk covers, the average true range times
// the square root of k. The lookbacks are chosen at the last bar, 2 to 8 bars
// for the short-term pair in the upper window and 9 to 70 for the long-term
// pair in the lower one; each window shows the high index (from the lowest
// low up to the high) above its middle and the low index (from the highest
// high down to the low) below it, each on its own scale.
#include "studies/random_walk_index.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/scaled_band.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr int kShortestLookback = 2;
constexpr int kLongestShortLookback = 8;
constexpr int kShortestLongLookback = 9;
constexpr int kLongestLookback = 70;

struct Pair {
  std::string_view title;
  Window window;
};

constexpr Pair kShortTerm{"Random Walk Index - Short term lookback", Window::Upper};
constexpr Pair kLongTerm{"Random Walk Index - Long term lookback", Window::Lower};

// Bars with a High or Low of 0 are left out of the window extremes.
float HighestHigh(const PriceSeries& s, int first, int last, float start) {
  float highest = start;
  for (int k = first; k <= last; ++k) {
    if (s.High[k] != 0.0f && s.High[k] > highest) highest = s.High[k];
  }
  return highest;
}

float LowestLow(const PriceSeries& s, int first, int last, float start) {
  float lowest = start;
  for (int k = first; k <= last; ++k) {
    if (s.Low[k] != 0.0f && s.Low[k] < lowest) lowest = s.Low[k];
  }
  return lowest;
}

// The average true range of the k bars ending at bar m, added in bar order.
float AverageTrueRange(const BarValues& true_range, int k, int m) {
  float sum = 0.0f;
  for (int j = m - k + 1; j <= m; ++j) sum = sum + true_range[j];
  return sum / static_cast<float>(k);
}

// k^0.5 times the average true range: the reach of a random walk of k bars.
float WalkReach(int k, float average_true_range) {
  return std::pow(static_cast<float>(k), 0.5f) * average_true_range;
}

// The index of lookback k for bars k + 1 to Count, `reach(m)` the distance
// that bar m measures.
template <typename Reach>
WalkIndex WalkIndexOf(int count, const BarValues& true_range, int k, Reach reach) {
  WalkIndex w;
  w.index.first = RandomWalkLookback(k) + 1;
  w.index.last = count;
  const float root = std::pow(static_cast<float>(k), 0.5f);
  for (int m = w.index.first; m <= count; ++m) {
    w.index[m] = Divide(reach(m), root * AverageTrueRange(true_range, k, m));
    w.extremes.Take(w.index[m]);
  }
  return w;
}

// One half of the window on the scale of its curve, 0.5 beyond its extremes,
// with a grey line at index 1.
void DrawIndexCurve(const StudyContext& study, const BarValues& index, uint8_t colour) {
  platform::Graphics& g = study.graphics;
  const float left = study.scale.ChartLeftX + 2.0f;
  const float right = study.scale.ChartRightX + 2.0f;
  g.Line(left, 1.0f, right, 1.0f, ega::kDarkGrey);
  for (int m = index.first; m <= study.series.Count - 1; ++m) {
    g.Line(BarPosition(study, m), index[m], BarPosition(study, m + 1), index[m + 1], colour);
  }
}

// The title names the two lookbacks and, from column 68, the peaks of the two
// drawn curves.
void WritePairTitle(const StudyContext& study, const Pair& pair, WalkLookbacks lookbacks, const Extremes& high,
                    const Extremes& low) {
  const int row = study.area.TopRow;
  TextLine(study, row, 1)
      .Colour(ega::kLightRed)
      .Text(pair.title)
      .Colour(ega::kCyan)
      .Number(static_cast<float>(lookbacks.high))
      .Colour(ega::kLightRed)
      .Text("/")
      .Colour(ega::kLightBlue)
      .Number(static_cast<float>(lookbacks.low))
      .Colour(ega::kLightRed)
      .Text(" days")
      .Colour(ega::kCyan)
      .Text("  High /")
      .Colour(ega::kLightBlue)
      .Text(" Low \n");
  TextLine(study, row, 68)
      .Colour(ega::kCyan)
      .Number(RoundTo(high.highest, 2))
      .Colour(ega::kLightBlue)
      .Number(RoundTo(low.highest, 2))
      .Text("\n");
}

// The high index is drawn before the low one is computed.
void DrawPair(const StudyContext& study, const Pair& pair, WalkLookbacks lookbacks, const BarValues& true_range) {
  platform::Graphics& g = study.graphics;
  const StudyArea& area = study.area;
  const WalkIndex high_index = ComputeHighWalkIndex(study.series, true_range, lookbacks.high);
  const Extremes& high = high_index.extremes;
  OpenScaledBand(study, area.TopY, area.MidY, high.lowest - 0.5f, high.highest + 0.5f);
  g.Line(study.scale.ChartLeftX + 2.0f, high.lowest - 0.5f, study.scale.ChartRightX + 2.0f, high.lowest - 0.5f,
         ega::kWhite);
  DrawIndexCurve(study, high_index.index, ega::kCyan);

  const WalkIndex low_index = ComputeLowWalkIndex(study.series, true_range, lookbacks.low);
  const Extremes& low = low_index.extremes;
  WritePairTitle(study, pair, lookbacks, high, low);
  OpenScaledBand(study, area.MidY, area.BottomY, low.lowest - 0.5f, low.highest + 0.5f);
  DrawIndexCurve(study, low_index.index, ega::kLightBlue);

  LabelAtPixelRow(study, area.QuarterY - 4.0f, "HRWI", ega::kCyan);
  LabelAtPixelRow(study, area.ThreeQuarterY - 4.0f, "LRWI", ega::kLightBlue);
  g.SetColour(ega::kWhite);
  g.ResetWorld();
}

void OpenPairWindow(const StudyContext& study, Window window) {
  OpenWindow(study, window, window == Window::Upper);
  TextLine(study, study.area.TopRow, 1).Text(std::string(80, ' '));
}

// Fewer than 70 bars: a notice in the lower window until any key is pressed,
// then the notice is blanked again.
void ShowShortSeriesNotice(const StudyContext& study) {
  const int row = study.area.TopRow;
  study.graphics.SetColour(ega::kYellow);
  TextLine(study, row, 1).Text(std::string(80, ' '));
  TextLine(study, row, 8).Text("*****   Insufficient data to use lookback period of 70   ******");
  TextLine(study, row + 2, 24).Text("The Maximum lookback =").Number(static_cast<float>(study.series.Count - 2));
  TextLine(study, row + 3, 9).Text("If this is less than 10 then KS will not perform this function");
  TextLine(study, row + 4, 22).Text("Please PRESS <enter> to continue").Colour(ega::kWhite);
  study.input.WaitKey();
  TextLine(study, row, 8).Text(std::string(63, ' '));
  TextLine(study, row + 2, 8).Text(std::string(60, ' '));
  TextLine(study, row + 3, 8).Text(std::string(63, ' '));
  TextLine(study, row + 4, 8).Text(std::string(60, ' '));
}

}  // namespace

BarValues ComputeTrueRanges(const PriceSeries& s, const Series& bar_range) {
  BarValues true_range;
  true_range.first = 2;
  true_range.last = s.Count;
  for (int i = true_range.first; i <= s.Count; ++i) {
    const float up = s.High[i] - s.Close[i - 1];
    const float down = s.Close[i - 1] - s.Low[i];
    float largest = bar_range[i];
    if (up > largest) largest = up;
    if (down > largest) largest = down;
    true_range[i] = largest;
  }
  return true_range;
}

// No lookback exceeds Count - 2, so that its window leaves out bar 1, which
// has no true range, and its curve has at least two values: at 70 and 71
// bars the long-term lookbacks end at 68 and 69, as they end at Count - 2
// below 70 bars.
WalkLookbacks ChooseWalkLookbacks(const PriceSeries& s, const BarValues& true_range, int shortest,
                                  int longest) {
  const int count = s.Count;
  WalkLookbacks chosen;
  float best_high = 0.0f;
  float best_low = 99999.0f;
  for (int n = shortest; n <= std::min(longest, count - 2); ++n) {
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

WalkIndex ComputeHighWalkIndex(const PriceSeries& s, const BarValues& true_range, int k) {
  return WalkIndexOf(s.Count, true_range, k,
                     [&](int m) { return s.High[m] - LowestLow(s, m - k + 1, m, 99999.0f); });
}

WalkIndex ComputeLowWalkIndex(const PriceSeries& s, const BarValues& true_range, int k) {
  return WalkIndexOf(s.Count, true_range, k,
                     [&](int m) { return HighestHigh(s, m - k + 1, m, -99999.0f) - s.Low[m]; });
}

void DrawRandomWalkIndex(const StudyContext& study) {
  OpenPairWindow(study, Window::Upper);
  const int count = study.series.Count;
  if (count < study.settings.MacdShortMa || count < kLongestShortLookback) {
    TextLine(study, study.area.TopRow + 2, 1).Text("*****   Insufficient data to plot data RWI  ******");
    return;
  }
  const BarValues true_range = ComputeTrueRanges(study.series, study.derived.BarRange);
  DrawPair(study, kShortTerm,
           ChooseWalkLookbacks(study.series, true_range, kShortestLookback, kLongestShortLookback), true_range);

  OpenPairWindow(study, Window::Lower);
  int longest = kLongestLookback;
  if (count < kLongestLookback) {
    ShowShortSeriesNotice(study);
    longest = count - 2;
    if (longest <= kShortestLongLookback) return;
  }
  DrawPair(study, kLongTerm, ChooseWalkLookbacks(study.series, true_range, kShortestLongLookback, longest),
           true_range);
}

}  // namespace kes::studies
