// ADX, the directional movement study: for every bar the part of its true
// range that extended the previous bar upward and the part that extended it
// downward, summed over MaPeriod bars. The upper window shows the directional
// index |up - down| / (up + down) on a fixed scale of 0 to 1; the lower window
// the two averages on a scale fitted to them.
#include "studies/adx.h"

#include <algorithm>
#include <cmath>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/scaled_band.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

struct Ratios {
  Series up{};
  Series down{};
};

// MaPeriod. The first window holds the ratios of bars 2 to p + 1, so a period
// of Count or more is lowered to Count - 1, the longest window the series
// holds (as the stochastic lowers its period to Count). Below 1 (a series of
// one bar, or a period below 1) no window exists.
int AdxPeriod(const StudyContext& study) { return std::min<int>(study.MaPeriod, study.series.Count - 1); }

// The bar's range widened to the previous close; a bar without any gets
// 0.01% of its high, which leaves it 0 when the high is 0.
float TrueRange(const PriceSeries& s, int i) {
  float range = s.High[i] - s.Low[i];
  const float below = s.Close[i - 1] - s.Low[i];
  if (below > range) range = below;
  const float above = s.High[i] - s.Close[i - 1];
  if (above > range) range = above;
  if (range == 0.0f) range = s.High[i] * 0.0001f;
  return range;
}

// A bar that reaches neither above the previous high nor below the previous
// low keeps both ratios 0; otherwise only the larger movement counts, a tie
// as upward.
Ratios ComputeRatios(const PriceSeries& s) {
  Ratios r;
  for (int i = 2; i <= s.Count; ++i) {
    const float up_move = s.High[i] - s.High[i - 1];
    const float down_move = s.Low[i - 1] - s.Low[i];
    if (!(up_move > 0.0f) && !(down_move > 0.0f)) continue;
    const float up_dm = up_move >= down_move ? up_move : 0.0f;
    const float down_dm = down_move > up_move ? down_move : 0.0f;
    const float range = TrueRange(s, i);
    r.up[i] = Divide(up_dm, range);
    r.down[i] = Divide(down_dm, range);
  }
  return r;
}

// The sums are 0 together when no bar of the window moved out of the
// previous bar's range.
float IndexOf(float up_sum, float down_sum) { return Divide(std::fabs(up_sum - down_sum), up_sum + down_sum); }

// The index from the window sums, then the sums divided into averages; the
// average slots hold the window sums until then.
void ComputeWindows(int count, int p, const Ratios& r, Adx& d) {
  const int first = AdxLookback(p) + 1;
  for (BarValues* values : {&d.index, &d.up_average, &d.down_average}) {
    values->first = first;
    values->last = count;
  }
  for (int i = 2; i <= first; ++i) {
    d.up_average[first] = d.up_average[first] + r.up[i];
    d.down_average[first] = d.down_average[first] + r.down[i];
  }
  d.index[first] = IndexOf(d.up_average[first], d.down_average[first]);
  for (int i = first + 1; i <= count; ++i) {
    d.up_average[i] = (r.up[i] - r.up[i - p]) + d.up_average[i - 1];
    d.down_average[i] = (r.down[i] - r.down[i - p]) + d.down_average[i - 1];
    d.index[i] = IndexOf(d.up_average[i], d.down_average[i]);
  }
  const float period = static_cast<float>(p);
  for (int i = first; i <= count; ++i) {
    d.up_average[i] = d.up_average[i] / period;
    d.down_average[i] = d.down_average[i] / period;
  }
}

void FindAverageExtremes(Adx& d) {
  for (int i = d.up_average.first; i <= d.up_average.last; ++i) {
    d.averages.TakeHigh(d.up_average[i]);
    d.averages.TakeHigh(d.down_average[i]);
    d.averages.TakeLow(d.down_average[i]);
    d.averages.TakeLow(d.up_average[i]);
  }
}

// A segment from bar i to bar i + 1, none starting at a bar whose close is 0.
bool StartsSegment(const PriceSeries& s, int i) { return s.Close[i] != 0.0f; }

void Segment(const StudyContext& study, int i, const Series& values, uint8_t colour) {
  study.graphics.Line(BarPosition(study, i), values[i], BarPosition(study, i + 1), values[i + 1], colour);
}

void WriteIndexTitle(const StudyContext& study, int p, float last_index) {
  Title(study)
      .Colour(ega::kLightRed)
      .Text("ADX indicator Averaged")
      .Number(static_cast<float>(p))
      .Text("days       Last = ")
      .Number(RoundTo(last_index * 100.0f, 1))
      .Text("\n");
}

// The index on a fixed scale a hair wider than 0 to 1, with lines at 80%,
// 50% and 20% labelled beside the frame.
void DrawIndex(const StudyContext& study, const Adx& d) {
  platform::Graphics& g = study.graphics;
  const StudyArea& area = study.area;
  OpenScaledBand(study, area.TopY, area.BottomY, -0.01f, 1.01f);
  for (const float level : {0.8f, 0.5f, 0.2f}) {
    g.Line(study.scale.ChartLeftX + 2.0f, level, study.scale.ChartRightX, level, ega::kDarkGrey);
  }
  for (int i = d.index.first; i <= study.series.Count - 1; ++i) {
    if (StartsSegment(study.series, i)) Segment(study, i, d.index.value, ega::kLightRed);
  }
  LabelAtPixelRow(study, area.TopY, "80%", ega::kLightGrey);
  LabelAtPixelRow(study, area.MidY - 4.0f, "50%", ega::kLightGrey);
  LabelAtPixelRow(study, area.BottomY - 8.0f, "20%", ega::kLightGrey);
  g.SetColour(ega::kWhite);
  g.ResetWorld();
}

void WriteAveragesTitle(const StudyContext& study, const Adx& d) {
  const int count = study.series.Count;
  Title(study)
      .Colour(ega::kLightBlue)
      .Text("+DM value Last =")
      .Number(RoundTo(d.up_average[count] * 100.0f, 1))
      .Colour(ega::kCyan)
      .Text("-DM value Last =")
      .Number(RoundTo(d.down_average[count] * 100.0f, 1))
      .Text("\n")
      .Colour(ega::kWhite);
}

// The labels name the scale's top, the line at half of it and the scale's
// bottom, in percent.
void LabelAverages(const StudyContext& study, const Extremes& e) {
  const StudyArea& area = study.area;
  LabelAtPixelRow(study, area.TopY, NumberText(RoundTo(e.highest * 100.0f + 5.0f, 1)), ega::kWhite);
  LabelAtPixelRow(study, area.MidY - 4.0f, NumberText(RoundTo(e.highest * 50.0f + 2.5f, 1)), ega::kWhite);
  LabelAtPixelRow(study, area.BottomY - 8.0f, NumberText(RoundTo((e.lowest - 0.05f) * 100.0f, 1)), ega::kWhite);
}

// The upward average in light blue and the downward one in cyan, 0.05 inside
// the window's edges, with a line at half the scale's top.
void DrawAverages(const StudyContext& study, const Adx& d) {
  const Extremes& e = d.averages;
  const StudyArea& area = study.area;
  OpenScaledBand(study, area.TopY, area.BottomY, e.lowest - 0.05f, e.highest + 0.05f);
  WriteAveragesTitle(study, d);
  const float half = e.highest * 0.5f + 0.025f;
  study.graphics.Line(study.scale.ChartLeftX + 3.0f, half, study.scale.ChartRightX, half, ega::kDarkGrey);
  for (int i = d.up_average.first; i <= study.series.Count - 1; ++i) {
    if (!StartsSegment(study.series, i)) continue;
    Segment(study, i, d.up_average.value, ega::kLightBlue);
    Segment(study, i, d.down_average.value, ega::kCyan);
  }
  LabelAverages(study, e);
  study.graphics.ResetWorld();
}

}  // namespace

Adx ComputeAdx(const PriceSeries& series, int p) {
  Adx d;
  ComputeWindows(series.Count, p, ComputeRatios(series), d);
  FindAverageExtremes(d);
  return d;
}

void DrawAdx(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  OpenWindow(study, Window::Upper, true);
  const int p = AdxPeriod(study);
  if (p < 1) {
    TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const Adx d = ComputeAdx(study.series, p);
  WriteIndexTitle(study, p, d.index[study.series.Count]);
  DrawIndex(study, d);
  OpenWindow(study, Window::Lower, false);
  DrawAverages(study, d);
}

}  // namespace kes::studies
