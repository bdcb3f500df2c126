// Frequency histogram of daily ranges: the high-low ranges of the last 21 bars
// sorted into five equal classes between the smallest and the largest range,
// one red bar per class in the lower window, 20 pixels per bar counted, with
// the counts at the left and the upper class limits at the right.
#include "studies/range_histogram.h"

#include <string>

#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr int kRowsNeeded = 6;  // a title row, a blank row, and one row per class
constexpr int kLastTextRow = 43;
constexpr float kPixelsPerBar = 20.0f;

float Range(const PriceSeries& s, int i) { return s.High[i] - s.Low[i]; }

void FindExtremes(const PriceSeries& s, int first, RangeClasses& c) {
  for (int i = first; i <= s.Count; ++i) {
    const float r = Range(s, i);
    if (r > c.largest) c.largest = r;
    if (r < c.smallest) c.smallest = r;
  }
}

void SetLimits(RangeClasses& c) {
  const float step = Truncate((c.largest - c.smallest) * 100.0f / 5.0f + 0.5f) / 100.0f;
  c.limit[1] = RoundTo(c.smallest + step, 2);
  for (int k = 2; k <= kHistogramClasses; ++k) c.limit[k] = RoundTo(c.limit[k - 1] + step, 2);
}

void CountRanges(const PriceSeries& s, int first, RangeClasses& c) {
  for (int i = first; i <= s.Count; ++i) {
    const float r = Range(s, i);
    for (int k = 1; k <= kHistogramClasses; ++k) {
      if (r <= c.limit[k]) {
        ++c.tally[k];
        break;
      }
    }
  }
}

// The limit's number text without its leading blank, cut to five characters.
std::string LimitText(float limit) {
  std::string text = NumberText(limit);
  if (text.front() == ' ') text.erase(0, 1);
  return text.substr(0, 5);
}

void WriteTitle(const StudyContext& study, const RangeClasses& c) {
  study.graphics.SetColour(ega::kLightRed);
  Title(study)
      .Text("Frequency Histogram of past 21 daily ranges")
      .Colour(ega::kCyan)
      .Text("    MAX ")
      .Number(RoundTo(c.largest, 2))
      .Text(" MIN ")
      .Number(RoundTo(c.smallest, 2))
      .Colour(ega::kWhite);
}

// Class k stands on text row TopRow + 1 + k: its count at column 2, its limit
// at the label column and its bar, 7 pixels high, centred on that row.
void DrawClasses(const StudyContext& study, const RangeClasses& c) {
  const StudyArea& area = study.area;
  const float x0 = study.scale.ChartLeftX + 38.0f;
  for (int k = 1; k <= kHistogramClasses; ++k) {
    const int row = area.TopRow + 1 + k;
    TextLine(study, row, 2).Number(c.tally[k]);
    TextLine(study, row, study.scale.LabelColumn).Text(LimitText(c.limit[k]));
  }
  for (int k = 1; k <= kHistogramClasses; ++k) {
    const float y = area.TopY + 8.0f * static_cast<float>(k);
    study.graphics.FillBox(x0, y - 3.0f, x0 + kPixelsPerBar * c.tally[k], y + 3.0f, ega::kLightRed);
  }
}

}  // namespace

RangeClasses ComputeRangeHistogram(const PriceSeries& series) {
  const int first = series.Count - kHistogramRanges + 1;
  RangeClasses classes;
  FindExtremes(series, first, classes);
  SetLimits(classes);
  CountRanges(series, first, classes);
  return classes;
}

void DrawRangeHistogram(const StudyContext& study) {
  OpenWindow(study, Window::Lower, false);
  const int top_row = study.area.TopRow;
  if (top_row + kRowsNeeded > kLastTextRow) {
    TextLine(study, top_row + 2, 9).Text(kIncreaseIndicatorSize);
    return;
  }
  // A series of fewer than 21 bars has no 21 ranges to sort: the study
  // refuses it rather than count slots before the first bar.
  const PriceSeries& series = study.series;
  if (series.Count < kHistogramRanges) {
    TextLine(study, top_row + 3, 5).Text(kNeedsMoreInformation);
    return;
  }
  const RangeClasses classes = ComputeRangeHistogram(series);
  WriteTitle(study, classes);
  DrawClasses(study, classes);
}

}  // namespace kes::studies
