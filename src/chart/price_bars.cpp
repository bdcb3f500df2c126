// The price chart itself: the cleared screen, the frame and one mark per bar
// in the candlebar, bar or equivolume style; afterwards the bar cursor starts
// on the last bar.
#include "chart/price_bars.h"

#include <string>

#include "chart/chart_geometry.h"
#include "platform/palette.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr uint8_t kFrameColour = ega::kLightGrey;

// The four chart colours of the colour file.
struct ChartColours {
  uint8_t range, down, up, close;
};

ChartColours ColoursOf(const Chart& chart) {
  const ScreenFile& f = chart.screen_file;
  return {static_cast<uint8_t>(f.TotalRangeColour), static_cast<uint8_t>(f.DownRangeColour),
          static_cast<uint8_t>(f.UpRangeColour), static_cast<uint8_t>(f.ClosingPriceColour)};
}

// Up, down or unchanged against `reference`.
uint8_t MoveColour(const ChartColours& c, float close, float reference) {
  if (close > reference) return c.up;
  if (close < reference) return c.down;
  return c.close;
}

void ShowCalculating(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const int row = chart_type::IsFullScreen(chart.ChartType) ? 41 : chart.layout.ChartBottomRow + 3;
  g.Locate(row, 10);
  g.Print(std::string(70, ' '));
  g.Locate(row, 10);
  g.Print("******  CALCULATING / GRAPHING DATA  ******");
}

void DrawCandlebars(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const PriceSeries& s = chart.series;
  const PriceScale& sc = chart.scale;
  const ChartColours c = ColoursOf(chart);
  for (int i = 1; i <= s.Count; ++i) {
    const float x = sc.BarXPosition(static_cast<float>(i));
    g.Line(x, sc.PriceY(s.High[i]), x, sc.PriceY(s.Low[i]), c.range);
    g.Line(x, sc.PriceY(s.Close[i]), x, sc.PriceY(s.Open[i]), MoveColour(c, s.Close[i], s.Open[i]));
    g.Point(x, sc.PriceY(s.Close[i]), c.close);
  }
}

// The close a tick to the right of the range, the open a tick to the left.
void DrawBars(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const PriceSeries& s = chart.series;
  const PriceScale& sc = chart.scale;
  const uint8_t colour = ColoursOf(chart).range;
  for (int i = 1; i <= s.Count; ++i) {
    const float x = sc.BarXPosition(static_cast<float>(i));
    g.Line(x, sc.PriceY(s.High[i]), x, sc.PriceY(s.Low[i]), colour);
    g.Point(x + 1.0f, sc.PriceY(s.Close[i]), colour);
    g.Point(x - 1.0f, sc.PriceY(s.Open[i]), colour);
  }
}

// Boxes BarX(i) pixels wide with one pixel between them, coloured by the
// close against the previous close (the first bar against its open), with a
// line at the close.
void DrawEquivolumeBoxes(Chart& chart, const BoxStarts& starts) {
  platform::Graphics& g = chart.console.graphics();
  const PriceSeries& s = chart.series;
  const PriceScale& sc = chart.scale;
  const ChartColours c = ColoursOf(chart);
  for (int i = 1; i <= s.Count; ++i) {
    const float left = starts[i];
    const float right = left + chart.derived.BarX[i] - 1.0f;
    const uint8_t fill = MoveColour(c, s.Close[i], i == 1 ? s.Open[i] : s.Close[i - 1]);
    g.FillBox(left, sc.PriceY(s.High[i]), right, sc.PriceY(s.Low[i]), fill);
    g.Line(left, sc.PriceY(s.Close[i]), right, sc.PriceY(s.Close[i]), fill == c.close ? c.up : c.close);
  }
}

// The bar cursor starts on the last bar: in the boxes at the last box's
// centre, in the study windows (where bars stand PixelsPerBar apart) at the
// last bar's x.
void PlaceCursorOnLastBox(Chart& chart, const BoxStarts& starts) {
  const int count = chart.series.Count;
  chart.equivolume.ready = true;
  chart.equivolume.last_box_end = starts[count + 1];
  chart.bar_cursor.x = starts[count + 1] - chart.derived.BarX[count] / 2.0f - 1.0f;
  chart.bar_cursor.window_x = chart.scale.BarXPosition(static_cast<float>(count));
  chart.bar_cursor.box_index = static_cast<int16_t>(count);
}

}  // namespace

void DrawPriceChart(Chart& chart) {
  SetChartGeometry(chart);
  platform::Graphics& g = chart.console.graphics();
  g.SetMode(platform::ScreenMode::Graphics);
  ShowCalculating(chart);
  const PriceScale& sc = chart.scale;
  g.Box(sc.ChartLeftX, PriceScale::kTopY, sc.ChartRightX + 2.0f, sc.PriceBottomY, kFrameColour);
  if (chart_type::IsEquivolume(chart.ChartType)) {
    const BoxStarts starts = EquivolumeBoxStarts(chart);
    DrawEquivolumeBoxes(chart, starts);
    PlaceCursorOnLastBox(chart, starts);
    return;
  }
  if (chart.ChartType == chart_type::kBar || chart.ChartType == chart_type::kFullScreenBar) {
    DrawBars(chart);
  } else {
    DrawCandlebars(chart);
  }
  chart.equivolume.ready = false;
  chart.bar_cursor.x = sc.BarXPosition(chart.series.Count);
}

}  // namespace kes::chart
