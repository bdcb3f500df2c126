// The volume preparation (the data-quality flags the studies check) and the
// equivolume preparation, which widens the boxes until they fill the chart
// and keeps the most recent bars whose boxes fit.
#include "chart/volume_preparation.h"

#include <algorithm>

#include "chart/load_step.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace {

constexpr float kFirstBoxScale = 4.0f;

// The mean volume of bars first..Count, to a whole number (halves up).
float RoundedMeanVolume(const PriceSeries& series, int first) {
  float sum = 0.0f;
  for (int i = first; i <= series.Count; ++i) sum += series.Volume[i];
  return Truncate(Divide(sum, static_cast<float>(series.Count - first + 1)) + 0.5f);
}

// Bars first..Count with their box widths move to slots 1 onward; the slots
// they leave are cleared.
void KeepBarsFrom(Chart& chart, int first) {
  PriceSeries& series = chart.series;
  Series& width = chart.derived.BarX;
  const int kept = series.Count - first + 1;
  for (int k = 1; k <= kept; ++k) {
    series.CopyBar(first + k - 1, k);
    width[k] = width[first + k - 1];
  }
  for (int k = kept + 1; k <= series.Count; ++k) {
    for (int c = 1; c < kColumns; ++c) series.column(c)[k] = 0.0f;
    width[k] = 0.0f;
  }
  series.Count = static_cast<int16_t>(kept);
}

}  // namespace

float PrepareVolume(Chart& chart) {
  const PriceSeries& s = chart.series;
  studies::DataQuality& q = chart.quality;
  q = studies::DataQuality{};
  // In a local: the stores to BarX could alias the field and force a reload at every bar.
  float peak = q.PeakVolume;
  int odd = 0;
  for (int i = 1; i <= s.Count; ++i) {
    peak = std::max({peak, s.Volume[i], s.OpenInterest[i]});
    odd += (s.High[i] == s.Low[i]) + (s.Open[i] > s.High[i]) + (s.Open[i] < s.Low[i]);
    chart.derived.BarX[i] = s.Volume[i];
  }
  q.PeakVolume = peak;
  q.NoVolumeData = q.PeakVolume <= 1.0f;
  q.ScarceRangeData = Divide(static_cast<float>(odd), static_cast<float>(s.Count)) > 0.5f;
  return q.PeakVolume;
}

// Box width = the volume against the recent mean volume, in tenths, times a
// scale k that grows from 4 while every box still fits. When not even the
// newest box fits (a series of one bar always ends so), it is kept alone,
// narrowed to the room, so that the chart never has no bar to show.
void PrepareEquivolume(Chart& chart) {
  PriceSeries& s = chart.series;
  Series& width = chart.derived.BarX;
  const float room = static_cast<float>(chart.scale.ChartRightX - chart.scale.ChartLeftX - 8);
  const int first = std::max<int>(ToInt16(s.Count - chart.settings.MacdLongMa), 1);
  const float average = RoundedMeanVolume(s, first);
  for (float k = kFirstBoxScale;; k += 1.0f) {
    float x = 1.0f;
    for (int i = s.Count; i >= 1; --i) {
      width[i] = std::max(Truncate(Divide(s.Volume[i], average) * 10.0f + 0.5f) * k / 10.0f, 1.0f);
      x += width[i] + 1.0f;
      if (x <= room) continue;
      int cut = i;
      if (cut == s.Count) {
        width[cut] = room - 2.0f;
        cut = s.Count - 1;
      }
      KeepBarsFrom(chart, cut + 1);
      // The scale was measured over the whole series; the chart shows the kept bars.
      NormaliseSeries(chart);
      return;
    }
  }
}

}  // namespace kes::chart
