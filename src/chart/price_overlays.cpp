// The two overlays of the price chart, drawn with the exclusive-or line so
// that the same key pressed again takes them off and leaves every pixel as
// it was: three more moving averages (X), and the moving average with its
// bands (Ctrl+Y).
#include "chart/price_overlays.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/price_chart.h"
#include "platform/line_pixels.h"
#include "platform/palette.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr uint8_t kExclusiveOr = 0x18;
constexpr uint8_t kBandColour = ega::kYellow;
constexpr uint8_t kAverageColour = ega::kLightBlue;
constexpr uint8_t kSpreadMarkColour = ega::kDarkGrey;

// The overlays lie within the price chart, where drawing is then limited.
void HoldPriceChart(Chart& chart) {
  const PriceScale& s = chart.scale;
  chart.console.graphics().SetViewport(s.ChartLeftX, PriceScale::kTopY, s.ChartRightX + 2, s.PriceBottomY, false);
}

// Where the overlays place bar i: the bar's x, or the centre of its box.
class OverlayPositions {
 public:
  explicit OverlayPositions(const Chart& chart)
      : chart_(chart),
        boxes_(chart_type::IsEquivolume(chart.ChartType)),
        starts_(boxes_ ? EquivolumeBoxStarts(chart) : BoxStarts{}) {}

  float x(int i) const {
    if (boxes_) return starts_[i] + chart_.derived.BarX[i] / 2.0f;
    return chart_.scale.BarXPosition(static_cast<float>(i));
  }
  float y(float price) const { return chart_.scale.PriceY(price); }

 private:
  const Chart& chart_;
  bool boxes_;
  BoxStarts starts_;
};

// The bar the first segment of an overlay ends on: the one after MaPeriod,
// and never before bar 1, as the segment into bar i starts at bar i - 1. The
// chart's period is only below 0 when its average was never computed with
// it (a preparation that failed before the average).
int FirstSegmentBar(const Chart& chart) { return std::max<int>(chart.MaPeriod, 0) + 1; }

void XorSegment(Chart& chart, float x1, float y1, float x2, float y2, uint8_t colour) {
  platform::XorLine(chart.console.screen(), ToInt16(x1), ToInt16(y1), ToInt16(x2), ToInt16(y2),
                    platform::ColourWord(kExclusiveOr, colour));
}

// The series from bar MaPeriod on, one segment per bar, each pixel of the
// line combined once. Segment by segment, the pixel two segments share (and
// at a sharp turn a few more) would be combined twice and fall back to what
// lay beneath, leaving a hole at every bar.
void XorPolyline(Chart& chart, const OverlayPositions& at, const Series& values, uint8_t colour) {
  constexpr int kWidth = platform::Screen::kWidth;
  constexpr int kHeight = platform::Screen::kHeight;
  std::vector<bool> on_line(kWidth * kHeight, false);
  const auto mark = [&](int, int x, int y) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) on_line[y * kWidth + x] = true;
  };
  for (int i = FirstSegmentBar(chart); i <= chart.series.Count; ++i) {
    platform::ForEachLinePixel(ToInt16(at.x(i - 1)), ToInt16(at.y(values[i - 1])), ToInt16(at.x(i)),
                               ToInt16(at.y(values[i])), mark);
  }
  for (int k = 0; k < kWidth * kHeight; ++k) {
    if (!on_line[k]) continue;
    const int x = k % kWidth;
    const int y = k / kWidth;
    platform::XorLine(chart.console.screen(), x, y, x, y, platform::ColourWord(kExclusiveOr, colour));
  }
}

// Short marks one band width above and below the average at every bar.
void XorSpreadMarks(Chart& chart, const OverlayPositions& at) {
  const DerivedSeries& d = chart.derived;
  const int reach = static_cast<int>(Truncate(chart.scale.PixelsPerBar)) % 4;
  for (int i = FirstSegmentBar(chart); i <= chart.series.Count; ++i) {
    for (const float level : {d.MaLine[i] + d.MaBand[i], d.MaLine[i] - d.MaBand[i]}) {
      XorSegment(chart, at.x(i) - reach, at.y(level), at.x(i) + reach, at.y(level), kSpreadMarkColour);
    }
  }
}

}  // namespace

// The periods of the open-close range average, the rate of change and the
// long MACD average, each drawn with the chart's average in turn; the chart's
// own period and average are put back afterwards.
void ToggleTripleAverages(Chart& chart) {
  HoldPriceChart(chart);
  const Settings& s = chart.settings;
  const std::array<std::pair<int16_t, uint8_t>, 3> averages{
      {{s.OpenCloseRangeMa, ega::kLightMagenta}, {s.RocPeriod, ega::kLightGreen}, {s.MacdLongMa, ega::kLightCyan}}};
  const int16_t chart_period = chart.MaPeriod;
  for (const auto& [period, colour] : averages) {
    chart.MaPeriod = period;
    FillMovingAverage(chart);
    XorPolyline(chart, OverlayPositions(chart), chart.derived.MaLine, colour);
  }
  chart.MaPeriod = chart_period;
  FillMovingAverage(chart);
}

void ToggleBandOverlay(Chart& chart) {
  HoldPriceChart(chart);
  const OverlayPositions at(chart);
  const DerivedSeries& d = chart.derived;
  Series upper{};
  Series lower{};
  for (int i = 0; i <= chart.series.Count; ++i) {
    upper[i] = d.MaLine[i] + 2.0f * d.MaBand[i];
    lower[i] = d.MaLine[i] - 2.0f * d.MaBand[i];
  }
  XorPolyline(chart, at, upper, kBandColour);
  XorPolyline(chart, at, d.MaLine, kAverageColour);
  XorPolyline(chart, at, lower, kBandColour);
  if (!chart_type::IsEquivolume(chart.ChartType)) XorSpreadMarks(chart, at);
}

}  // namespace kes::chart
