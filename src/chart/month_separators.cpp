// Dotted lines before the first bar of each month. Dates are yymmdd numbers:
// the first bar of a month lies 100 less the fall of the day number above the
// last bar of the month before (61..93 is taken as a new month), and the first
// bar of a year more than 8800 above; "QMI" dates move by 10000 a month. The
// two-digit year falls from 99 to 00 at the turn of the century, so a date
// below the one before it starts a year too.
#include "chart/month_separators.h"

#include <vector>

#include "chart/chart_geometry.h"
#include "platform/palette.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr uint8_t kSeparatorColour = ega::kLightGrey;
constexpr uint16_t kDotted = 0x1111;

bool StartsMonth(float step, bool qmi_dates) {
  if (qmi_dates) return step >= 10000.0f;
  return step > 8800.0f || step < 0.0f || (step > 60.0f && step < 94.0f);
}

// Every month start is listed: a weekly chart of several years has more
// than 90, and each of them gets its separator.
std::vector<int16_t> ListMonthStarts(const Chart& chart) {
  const Series& date = chart.series.Date;
  const bool qmi_dates = chart.settings.DataExtension == "QMI";
  std::vector<int16_t> starts;
  for (int i = 2; i <= chart.series.Count; ++i) {
    if (StartsMonth(date[i] - date[i - 1], qmi_dates)) starts.push_back(static_cast<int16_t>(i));
  }
  return starts;
}

}  // namespace

// Between two bars half a bar to the left of the first bar of the month; in
// an equivolume chart in the gap one pixel left of its box.
void DrawMonthSeparators(Chart& chart) {
  chart.month_starts = ListMonthStarts(chart);
  platform::Graphics& g = chart.console.graphics();
  const PriceScale& s = chart.scale;
  const bool boxes = chart_type::IsEquivolume(chart.ChartType);
  const BoxStarts starts = boxes ? EquivolumeBoxStarts(chart) : BoxStarts{};
  for (const int16_t k : chart.month_starts) {
    const float x = boxes ? starts[k] - 1.0f : s.BarXPosition(k) - s.PixelsPerBar / 2.0f;
    g.Line(x, PriceScale::kTopY, x, s.PriceBottomY, kSeparatorColour, kDotted);
  }
}

}  // namespace kes::chart
