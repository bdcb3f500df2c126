// Price volatility from opening: how far each bar reached above its open
// (HPVO) and below it (LPVO), in units of the average reach of the p bars
// ending there; 1 is a usual bar, 2 twice as far. A short-term pass over
// OpenCloseRangeMa bars in the upper window and a long-term pass over
// MacdLongMa bars in the lower one, each window split at its middle with
// each half on the scale of its own ratio.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "shared/errors.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/scaled_band.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr int kPeaksColumn = 63;

struct ReachSeries {
  chart::Series up_reach{};
  chart::Series down_reach{};
  chart::Series up_volatility{};  // kept from pass to pass
  chart::Series down_volatility{};
};

struct Pass {
  Window window;
  std::string_view title;
  uint8_t dividing_colour;
  float lower_margin;  // of the downward half's scale
};

constexpr Pass kShortTerm{Window::Upper, "Price volatility from opening - short term", 14, 0.05f};
constexpr Pass kLongTerm{Window::Lower, "Price volatility from opening - long term", 15, 0.5f};

// Each bar's reach is divided by p before it is added, in bar order. A period
// of 0 is a division by zero although its windows hold no bar to divide.
void AverageReaches(const chart::PriceSeries& s, int p, ReachSeries& r) {
  if (p == 0) Raise(ErrorCode::DivisionByZero, "price volatility period 0");
  const float period = static_cast<float>(p);
  r.up_reach.fill(0.0f);
  r.down_reach.fill(0.0f);
  for (int m = p; m <= s.Count; ++m) {
    for (int k = m - p + 1; k <= m; ++k) {
      r.up_reach[m] = r.up_reach[m] + (s.High[k] - s.Open[k]) / period;
      r.down_reach[m] = r.down_reach[m] + (s.Open[k] - s.Low[k]) / period;
    }
  }
}

// A bar whose window never reached above the open gets neither ratio in this
// pass, and keeps what an earlier pass gave it.
void ComputeRatios(const chart::PriceSeries& s, int p, ReachSeries& r) {
  for (int i = p; i <= s.Count; ++i) {
    if (r.up_reach[i] == 0.0f) continue;
    r.up_volatility[i] = (s.High[i] - s.Open[i]) / r.up_reach[i];
    if (r.down_reach[i] != 0.0f) r.down_volatility[i] = (s.Open[i] - s.Low[i]) / r.down_reach[i];
  }
}

Extremes ExtremesOf(const chart::Series& values, int first, int last) {
  Extremes e{.highest = -9999.0f, .lowest = 10000.0f};
  for (int i = first; i <= last; ++i) e.Take(values[i]);
  return e;
}

// The title; returns the column of its last blank.
int WriteTitle(chart::Chart& chart, const Pass& pass, int p) {
  const std::string period = PrintedNumber(static_cast<float>(p));
  const std::string_view days = " days", high = "  High /", low = " Low ";
  TextLine(chart, chart.area.TopRow, 1)
      .Colour(12)
      .Text(pass.title)
      .Text(period)
      .Text(days)
      .Colour(3)
      .Text(high)
      .Colour(9)
      .Text(low)
      .Text("\n");
  return static_cast<int>(pass.title.size() + period.size() + days.size() + high.size() + low.size());
}

// The peaks of the two ratios stand at column 63, where the leading blank of
// the first covers the title's last blank. A period of more digits than 5 and
// 21 have pushes the title's end further right; the peaks then start on its
// last blank instead of covering its "Low".
void WritePeaks(chart::Chart& chart, int title_end, const Extremes& up, const Extremes& down) {
  TextLine(chart, chart.area.TopRow, std::max(kPeaksColumn, title_end))
      .Colour(3)
      .Number(RoundTo(up.highest, 2))
      .Colour(9)
      .Number(RoundTo(down.highest, 2))
      .Text("\n");
}

// One half of the window on the scale of its ratio, `margin` beyond its
// extremes: the dividing line along its bottom edge when it has one, a grey
// line at ratio 1 and the curve of bars p to Count.
void DrawRatioHalf(chart::Chart& chart, int p, float top, float bottom, const Extremes& e, float margin,
                   std::optional<uint8_t> dividing_colour, const chart::Series& ratio, uint8_t colour) {
  platform::Graphics& g = chart.console.graphics();
  const float left = chart.scale.ChartLeftX + 1.0f;
  const float right = chart.scale.ChartRightX + 2.0f;
  OpenScaledBand(chart, top, bottom, e.lowest - margin, e.highest + margin);
  if (dividing_colour) g.Line(left, e.lowest - margin, right, e.lowest - margin, *dividing_colour);
  g.Line(left, 1.0f, right, 1.0f, 8);
  for (int i = p; i <= chart.series.Count - 1; ++i) {
    g.Line(BarPosition(chart, i), ratio[i], BarPosition(chart, i + 1), ratio[i + 1], colour);
  }
  g.ResetWorld();
}

void LabelHalves(chart::Chart& chart) {
  LabelAtPixelRow(chart, chart.area.QuarterY - 4.0f, "HPVO", 3);
  LabelAtPixelRow(chart, chart.area.ThreeQuarterY - 4.0f, "LPVO", 9);
}

// A negative period (the settings editor stores none) has no window either.
bool HasWindow(const chart::PriceSeries& s, int p) { return p >= 0 && p <= s.Count; }

// Returns false when the series is too short for the period, which ends the study.
bool RunPass(chart::Chart& chart, const Pass& pass, int p, ReachSeries& r) {
  const chart::PriceSeries& s = chart.series;
  const chart::StudyArea& area = chart.area;
  if (!HasWindow(s, p)) {
    TextLine(chart, area.TopRow + 2, 1).Text("*****   Insufficient data to plot data   ******");
    return false;
  }
  const int title_end = WriteTitle(chart, pass, p);
  AverageReaches(s, p, r);
  ComputeRatios(s, p, r);
  const Extremes up = ExtremesOf(r.up_volatility, p, s.Count);
  const Extremes down = ExtremesOf(r.down_volatility, p, s.Count);
  WritePeaks(chart, title_end, up, down);
  DrawRatioHalf(chart, p, area.TopY, area.MidY, up, 0.05f, pass.dividing_colour, r.up_volatility, 3);
  DrawRatioHalf(chart, p, area.MidY, area.BottomY, down, pass.lower_margin, std::nullopt, r.down_volatility, 9);
  chart.console.graphics().SetColour(15);
  // The short pass lifts the drawing limit, so that the lower window's opening
  // frames the upper window again, in yellow.
  if (pass.window == Window::Upper) chart.console.graphics().ResetViewport();
  LabelHalves(chart);
  return true;
}

void OpenPassWindow(chart::Chart& chart, Window window) {
  OpenWindow(chart, window, true);
  TextLine(chart, chart.area.TopRow, 1).Text(std::string(80, ' '));
}

}  // namespace

void DrawOpeningVolatility(chart::Chart& chart) {
  ReachSeries r;
  OpenPassWindow(chart, Window::Upper);
  if (!RunPass(chart, kShortTerm, chart.settings.OpenCloseRangeMa, r)) return;
  OpenPassWindow(chart, Window::Lower);
  RunPass(chart, kLongTerm, chart.settings.MacdLongMa, r);
}

}  // namespace kes::studies
