// The daily range relative to the open (upper window) and relative to the
// close (lower window): each bar's move above and below the reference price
// as a cyan bar up and down from the zero line, and the expected high and low
// of the last bar from the average moves of the last n bars (n =
// OpenCloseRangeMa). The chart keeps the projections for the statistics
// printout; the range relative to the close also averages both projections.
#include "studies/range_projections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

// How far a bar reaches above and below its reference price.
struct Reach {
  float up;
  float down;
};

using ReachOf = Reach (*)(const PriceSeries& s, int i);

Reach FromOpen(const PriceSeries& s, int i) { return {s.High[i] - s.Open[i], s.Open[i] - s.Low[i]}; }
Reach FromClose(const PriceSeries& s, int i) { return {s.High[i] - s.Close[i], s.Close[i] - s.Low[i]}; }

// OpenCloseRangeMa, or 5 when it is unset (0 or below); a period longer than
// the series is lowered to Count, so the averages reach no bar before the first.
int ProjectionPeriod(const StudyContext& study) {
  const int n = study.settings.OpenCloseRangeMa < 1 ? 5 : study.settings.OpenCloseRangeMa;
  return std::min<int>(n, study.series.Count);
}

float LargestReach(const PriceSeries& s, ReachOf reach) {
  float largest = 0.0f;
  for (int i = 1; i <= s.Count; ++i) {
    const Reach r = reach(s, i);
    if (r.up > largest) largest = r.up;
    if (r.down > largest) largest = r.down;
  }
  return largest;
}

// Up to three bars leave the net's largest magnitude 0.
float ComputeNet(const PriceSeries& s, BarValues& net) {
  net.first = NetReachLookback() + 1;
  net.last = s.Count;
  float up = 0.0f;
  float down = 0.0f;
  for (int i = 1; i <= std::min<int>(kNetBars, s.Count); ++i) {
    up = up + FromOpen(s, i).up;
    down = down + FromOpen(s, i).down;
  }
  net[kNetBars] = (up - down) / kNetBars;
  float largest = 0.0f;
  for (int i = kNetBars + 1; i <= s.Count; ++i) {
    const Reach gone = FromOpen(s, i - kNetBars);
    up = FromOpen(s, i).up + (up - gone.up);
    down = (FromOpen(s, i).down - gone.down) + down;
    net[i] = (up - down) / kNetBars;
    largest = std::max(largest, std::fabs(net[i]));
  }
  return largest;
}

// The bars of every day: the move up above the zero line, the move down below it.
void DrawReaches(const StudyContext& study, float scale, ReachOf reach) {
  const float mid = study.area.MidY;
  ReferenceLine(study, mid);
  for (int i = 1; i <= study.series.Count; ++i) {
    const float x = BarPosition(study, i);
    const Reach r = reach(study.series, i);
    study.graphics.Line(x, mid, x, mid - r.up * scale, ega::kCyan);
    study.graphics.Line(x, mid, x, mid + r.down * scale, ega::kCyan);
  }
}

void DrawNet(const StudyContext& study, int n, const BarValues& net, float scale) {
  const float mid = study.area.MidY;
  for (int i = n; i <= study.series.Count - 1; ++i) {
    study.graphics.Line(BarPosition(study, i), mid - net[i] * scale, BarPosition(study, i + 1),
                        mid - net[i + 1] * scale, ega::kYellow);
  }
}

// The average moves up (positive) and down (negative) of the last n bars, to cents.
Reach AverageMoves(const PriceSeries& s, int n, ReachOf reach) {
  float up = 0.0f;
  float down = 0.0f;
  for (int i = s.Count - n + 1; i <= s.Count; ++i) {
    up = up + reach(s, i).up;
    down = down - reach(s, i).down;
  }
  const float bars = static_cast<float>(n);
  return {RoundTo(Divide(up, bars), 2), RoundTo(Divide(down, bars), 2)};
}

std::string ShortText(float value) { return NumberText(value).substr(0, 5); }

void WriteLabels(const StudyContext& study, const Reach& average, const char* reference) {
  const int row = study.area.TopRow;
  const int column = study.scale.LabelColumn;
  TextLine(study, row + 1, column).Text(ShortText(average.up));
  TextLine(study, row + 2, column).Text("relat");
  TextLine(study, row + 3, column).Text(reference);
  TextLine(study, row + 4, column).Text(ShortText(average.down));
}

// The close study averages its projections with those of the open study,
// when both exist.
void AverageProjections(RangeProjections& p) {
  p.AvgHigh = 0.0f;
  p.AvgLow = 0.0f;
  if (p.OpenHigh != 0.0f && p.CloseHigh != 0.0f) {
    p.AvgHigh = (p.OpenHigh + p.CloseHigh) / 2.0f;
    p.AvgLow = (p.OpenLow + p.CloseLow) / 2.0f;
  }
}

// A row of the screen cleared in red, then written from its first column.
TextLine RedRow(const StudyContext& study, int row) {
  study.graphics.SetColour(ega::kLightRed);
  TextLine(study, row, 1).Text(std::string(platform::Screen::kColumns, ' '));
  return TextLine(study, row, 1);
}

// The last bar's expected high and low from its open, on the row above the window.
void ProjectFromOpen(const StudyContext& study, const Reach& average) {
  RangeProjections& p = study.projections;
  const float open = study.series.Open[study.series.Count];
  p.OpenHigh = open + average.up;
  p.OpenLow = open + average.down;
  RedRow(study, study.area.TopRow - 1)
      .Text("Expected Range Based on Opening: H=")
      .Number(p.OpenHigh)
      .Text(" L=")
      .Number(p.OpenLow)
      .Colour(ega::kWhite);
}

// The last bar's expected high and low from the previous bar's close (slot 0,
// which is 0, for a single bar), with the means of both projections, on the
// row under the price chart.
void ProjectFromClose(const StudyContext& study, const Reach& average) {
  RangeProjections& p = study.projections;
  const float previous_close = study.series.Close[study.series.Count - 1];
  p.CloseHigh = previous_close + average.up;
  p.CloseLow = previous_close + average.down;
  AverageProjections(p);
  RedRow(study, study.layout.ChartBottomRow)
      .Text("Range Based on Close: H/L=")
      .Number(p.CloseHigh)
      .Text("/")
      .Number(p.CloseLow)
      .Text(" Avg H/L=")
      .Number(p.AvgHigh)
      .Text("/")
      .Number(p.AvgLow)
      .Colour(ega::kWhite);
}

// The title row lies above the cleared band: it is blanked first, so no
// piece of an earlier, longer title stays behind.
void OpenRangeWindow(const StudyContext& study, Window window, std::string_view title, int n) {
  OpenWindow(study, window, true);
  Title(study).Colour(ega::kLightRed).Text(title).Number(static_cast<float>(n)).Colour(ega::kWhite);
}

DailyRange RangeFrom(const PriceSeries& s, int n, ReachOf reach) {
  DailyRange r;
  r.largest_reach = LargestReach(s, reach);
  const Reach average = AverageMoves(s, n, reach);
  r.average_up = average.up;
  r.average_down = average.down;
  return r;
}

}  // namespace

DailyRange ComputeRangeFromOpen(const PriceSeries& series, int n) {
  DailyRange r = RangeFrom(series, n, FromOpen);
  r.net_largest = ComputeNet(series, r.net);
  return r;
}

DailyRange ComputeRangeFromClose(const PriceSeries& series, int n) { return RangeFrom(series, n, FromClose); }

// Both studies compute with their own period in place of the chart's.
void DrawRangeAroundOpen(const StudyContext& study) {
  const int n = ProjectionPeriod(study);
  DrawWithPeriodOnFailure(study, n, [&] {
    OpenRangeWindow(study, Window::Upper, "Plots Daily Range Relative to Opening Price - stats based on MA= ", n);
    const DailyRange r = ComputeRangeFromOpen(study.series, n);
    const float half = study.layout.AreaHalfHeight;
    const float scale = Divide(half, r.largest_reach);
    const float net_scale = Divide(half, r.net_largest);
    DrawReaches(study, scale, FromOpen);
    DrawNet(study, n, r.net, net_scale);
    const Reach average{r.average_up, r.average_down};
    ProjectFromOpen(study, average);
    WriteLabels(study, average, "open");
  });
}

void DrawRangeAroundClose(const StudyContext& study) {
  const int n = ProjectionPeriod(study);
  DrawWithPeriodOnFailure(study, n, [&] {
    OpenRangeWindow(study, Window::Lower, "Plots Daily Range Relative to Closing Price - stats based on MA= ", n);
    if (study.quality.ScarceRangeData) {
      TextLine(study, study.area.TopRow + 3, 5).Text(kNeedsMoreInformation);
      return;
    }
    const DailyRange r = ComputeRangeFromClose(study.series, n);
    DrawReaches(study, Divide(static_cast<float>(study.layout.AreaHalfHeight), r.largest_reach), FromClose);
    const Reach average{r.average_up, r.average_down};
    ProjectFromClose(study, average);
    WriteLabels(study, average, "close");
  });
}

}  // namespace kes::studies
