// Price volatility from opening: how far each bar reached above its open
// (HPVO) and below it (LPVO), in units of the average reach of the p bars
// ending there; 1 is a usual bar, 2 twice as far. A short-term pass over
// OpenCloseRangeMa bars in the upper window and a long-term pass over
// MacdLongMa bars in the lower one, each window split at its middle with
// each half on the scale of its own ratio.
#include "studies/opening_volatility.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "shared/errors.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/scaled_band.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr int kPeaksColumn = 63;

struct Pass {
  Window window;
  std::string_view title;
  uint8_t dividing_colour;
  float lower_margin;  // of the downward half's scale
};

constexpr Pass kShortTerm{Window::Upper, "Price volatility from opening - short term", ega::kYellow, 0.05f};
constexpr Pass kLongTerm{Window::Lower, "Price volatility from opening - long term", ega::kWhite, 0.5f};

struct Reaches {
  Series up{};
  Series down{};
};

// Each bar's reach is divided by p before it is added, in bar order.
Reaches AverageReaches(const PriceSeries& s, int p) {
  if (p == 0) Raise(ErrorCode::DivisionByZero, "price volatility period 0");
  const float period = static_cast<float>(p);
  Reaches r;
  for (int m = p; m <= s.Count; ++m) {
    for (int k = m - p + 1; k <= m; ++k) {
      r.up[m] = r.up[m] + (s.High[k] - s.Open[k]) / period;
      r.down[m] = r.down[m] + (s.Open[k] - s.Low[k]) / period;
    }
  }
  return r;
}

// The title; returns the column of its last blank.
int WriteTitle(const StudyContext& study, const Pass& pass, int p) {
  const std::string period = PrintedNumber(static_cast<float>(p));
  const std::string_view days = " days", high = "  High /", low = " Low ";
  TextLine(study, study.area.TopRow, 1)
      .Colour(ega::kLightRed)
      .Text(pass.title)
      .Text(period)
      .Text(days)
      .Colour(ega::kCyan)
      .Text(high)
      .Colour(ega::kLightBlue)
      .Text(low)
      .Text("\n");
  return static_cast<int>(pass.title.size() + period.size() + days.size() + high.size() + low.size());
}

// The peaks of the two ratios stand at column 63, where the leading blank of
// the first covers the title's last blank. A period of more digits than 5 and
// 21 have pushes the title's end further right; the peaks then start on its
// last blank instead of covering its "Low".
void WritePeaks(const StudyContext& study, int title_end, const Extremes& up, const Extremes& down) {
  TextLine(study, study.area.TopRow, std::max(kPeaksColumn, title_end))
      .Colour(ega::kCyan)
      .Number(RoundTo(up.highest, 2))
      .Colour(ega::kLightBlue)
      .Number(RoundTo(down.highest, 2))
      .Text("\n");
}

// One half of the window on the scale of its ratio, `margin` beyond its
// extremes: the dividing line along its bottom edge when it has one, a grey
// line at ratio 1 and the curve of bars p to Count.
void DrawRatioHalf(const StudyContext& study, float top, float bottom, const Extremes& e, float margin,
                   std::optional<uint8_t> dividing_colour, const BarValues& ratio, uint8_t colour) {
  platform::Graphics& g = study.graphics;
  const float left = study.scale.ChartLeftX + 1.0f;
  const float right = study.scale.ChartRightX + 2.0f;
  OpenScaledBand(study, top, bottom, e.lowest - margin, e.highest + margin);
  if (dividing_colour) g.Line(left, e.lowest - margin, right, e.lowest - margin, *dividing_colour);
  g.Line(left, 1.0f, right, 1.0f, ega::kDarkGrey);
  for (int i = ratio.first; i <= study.series.Count - 1; ++i) {
    g.Line(BarPosition(study, i), ratio[i], BarPosition(study, i + 1), ratio[i + 1], colour);
  }
  g.ResetWorld();
}

void LabelHalves(const StudyContext& study) {
  LabelAtPixelRow(study, study.area.QuarterY - 4.0f, "HPVO", ega::kCyan);
  LabelAtPixelRow(study, study.area.ThreeQuarterY - 4.0f, "LPVO", ega::kLightBlue);
}

// A negative period (the settings editor stores none) has no window either.
bool HasWindow(const PriceSeries& s, int p) { return p >= 0 && p <= s.Count; }

// Returns false when the series is too short for the period, which ends the study.
bool RunPass(const StudyContext& study, const Pass& pass, int p, OpeningVolatility& r) {
  const PriceSeries& s = study.series;
  const StudyArea& area = study.area;
  if (!HasWindow(s, p)) {
    TextLine(study, area.TopRow + 2, 1).Text("*****   Insufficient data to plot data   ******");
    return false;
  }
  const int title_end = WriteTitle(study, pass, p);
  r = ComputeOpeningVolatility(s, p, r);
  WritePeaks(study, title_end, r.up_extremes, r.down_extremes);
  DrawRatioHalf(study, area.TopY, area.MidY, r.up_extremes, 0.05f, pass.dividing_colour, r.up, ega::kCyan);
  DrawRatioHalf(study, area.MidY, area.BottomY, r.down_extremes, pass.lower_margin, std::nullopt, r.down,
                ega::kLightBlue);
  study.graphics.SetColour(ega::kWhite);
  // The short pass lifts the drawing limit, so that the lower window's opening
  // frames the upper window again, in yellow.
  if (pass.window == Window::Upper) study.graphics.ResetViewport();
  LabelHalves(study);
  return true;
}

void OpenPassWindow(const StudyContext& study, Window window) {
  OpenWindow(study, window, true);
  TextLine(study, study.area.TopRow, 1).Text(std::string(80, ' '));
}

}  // namespace

OpeningVolatility ComputeOpeningVolatility(const PriceSeries& s, int p, const OpeningVolatility& earlier) {
  const Reaches reach = AverageReaches(s, p);
  OpeningVolatility v;
  v.up.value = earlier.up.value;
  v.down.value = earlier.down.value;
  for (BarValues* ratio : {&v.up, &v.down}) {
    ratio->first = OpeningVolatilityLookback(p) + 1;
    ratio->last = s.Count;
  }
  for (int i = v.up.first; i <= s.Count; ++i) {
    if (reach.up[i] == 0.0f) continue;
    v.up[i] = (s.High[i] - s.Open[i]) / reach.up[i];
    if (reach.down[i] != 0.0f) v.down[i] = (s.Open[i] - s.Low[i]) / reach.down[i];
  }
  for (int i = v.up.first; i <= s.Count; ++i) {
    v.up_extremes.Take(v.up[i]);
    v.down_extremes.Take(v.down[i]);
  }
  return v;
}

void DrawOpeningVolatility(const StudyContext& study) {
  OpeningVolatility r;
  OpenPassWindow(study, Window::Upper);
  if (!RunPass(study, kShortTerm, study.settings.OpenCloseRangeMa, r)) return;
  OpenPassWindow(study, Window::Lower);
  RunPass(study, kLongTerm, study.settings.MacdLongMa, r);
}

}  // namespace kes::studies
