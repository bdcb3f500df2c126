/*
 * Puts a chart into the state that drawing would leave, without drawing it, so that cursor and
 * tool tests start from round, known coordinates. Both setups first load zig-zag bars, then derive
 * the scale from the bar count, then place the bar cursor from that scale, and hide the cursors
 * last; the order matters because each step reads what the one before it set. The remaining
 * functions turn screen pixels and expected ranges into vectors that a test can compare directly.
 */
#include "cursor_chart.h"

#include <algorithm>

namespace kes::test {

namespace {

void SetScale(ChartFixture& f, int16_t chart_type) {
  chart::Chart& c = f.chart;
  c.ChartType = chart_type;
  chart::PriceScale& s = c.scale;
  s.PriceHigh = kPriceHigh;
  s.PriceLow = kPriceLow;
  s.PaddedBottom = 78.0f;
  s.PaddedSpan = 51.0f;
  s.PaddedTop = s.PaddedBottom + s.PaddedSpan;
  s.ScaleStep = kScaleStep;
  s.ChartLeftX = 0;
  s.ChartRightX = 583;
  s.PriceBottomY = chart::chart_type::IsFullScreen(chart_type) ? 308 : c.layout.PriceBottomY;
  // The span of 51 units fills the height, so a full-screen chart gets 308 / 51, about 6.04 pixels
  // per unit, where the normal one has 4.
  s.PixelsPerUnit = static_cast<float>(s.PriceBottomY) / s.PaddedSpan;
  // Needs the series loaded already, since it divides by Count: 578 / 100 gives 5.78.
  s.PixelsPerBar = 578.0f / static_cast<float>(c.series.Count);
  s.BarsPerPixel = 1.0f / s.PixelsPerBar;
}

void HideCursors(ChartFixture& f, float level) {
  f.chart.bar_cursor.visible = false;
  f.chart.price_cursor.visible = false;
  f.chart.price_cursor.level = level;
  f.chart.loop.readout_request = false;
  f.chart.measure.bar2 = 0;
}

}  // namespace

void SetDrawnChart(ChartFixture& f, int16_t chart_type, float level) {
  f.SetZigZag(kCursorBars);
  SetScale(f, chart_type);
  f.chart.equivolume.ready = false;
  f.chart.bar_cursor.x = f.chart.scale.ChartLeftX + kCursorBars * f.chart.scale.PixelsPerBar;
  HideCursors(f, level);
}

// `widths` must not be empty, as its last element places the cursor.
void SetDrawnEquivolume(ChartFixture& f, const std::vector<float>& widths) {
  const int n = static_cast<int>(widths.size());
  f.SetZigZag(n);
  SetScale(f, chart::chart_type::kEquivolume);
  // Example for widths 10 and 20: start goes from 1 to 12 to 33, and the cursor lands at 33 - 10 -
  // 1 = 22, the middle of the second box, which runs from 12 to 32.
  float start = 1;
  for (int i = 1; i <= n; ++i) {
    f.chart.derived.BarX[i] = widths[i - 1];
    start += widths[i - 1] + 1;
  }
  chart::BarCursor& cursor = f.chart.bar_cursor;
  f.chart.equivolume.ready = true;
  f.chart.equivolume.last_box_end = start;
  cursor.x = f.chart.equivolume.last_box_end - widths.back() / 2 - 1;
  cursor.window_x = f.chart.scale.ChartLeftX + n * f.chart.scale.PixelsPerBar;
  cursor.box_index = static_cast<int16_t>(n);
  HideCursors(f, 100.0f);
}

std::vector<int> RowsOf(const platform::Screen& screen, int x, uint8_t colour) {
  std::vector<int> rows;
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    if (screen.pixel(x, y) == colour) rows.push_back(y);
  }
  return rows;
}

std::vector<int> ColumnsOf(const platform::Screen& screen, int y, uint8_t colour) {
  std::vector<int> columns;
  for (int x = 0; x < platform::Screen::kWidth; ++x) {
    if (screen.pixel(x, y) == colour) columns.push_back(x);
  }
  return columns;
}

std::vector<int> Span(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> spans) {
  std::vector<int> values;
  for (const std::vector<int>& s : spans) values.insert(values.end(), s.begin(), s.end());
  return values;
}

std::vector<uint8_t> Pixels(const platform::Screen& screen) {
  return {screen.pixels().begin(), screen.pixels().end()};
}

}  // namespace kes::test
