// The price cursor: a horizontal line across the price chart at one price
// level, labelled with the level at the right edge.
#include "chart/price_cursor.h"

#include "chart/cursor_marks.h"
#include "platform/palette.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr int kLabelColumn = 75;

// Draws the line at the cursor's level, or removes it when it stands there.
void LevelLine(Chart& chart) {
  const int y = ToInt16(chart.scale.PriceY(chart.price_cursor.level));
  XorMark(chart, 1, y, chart.scale.ChartRightX - 1, y, mark_colour::kCursor);
}

// The level cut to whole hundredths, in the cursor's colour, over the label
// of the last move.
void LevelLabel(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const int16_t bottom = chart.layout.ChartBottomRow;
  const int row = chart_type::IsFullScreen(chart.ChartType) ? bottom : bottom - 3;
  g.Locate(row, kLabelColumn);
  g.Print("     ");
  g.Locate(row, kLabelColumn);
  const platform::GraphicsStateSaver saver(g);
  g.SetColour(mark_colour::kCursor);
  g.Print(ShortLabel(Truncate(chart.price_cursor.level * 100.0f) / 100.0f));
}

}  // namespace

void MovePriceCursor(Chart& chart, int direction, int steps) {
  PriceCursor& c = chart.price_cursor;
  const PriceScale& s = chart.scale;
  if (c.visible) LevelLine(chart);
  c.level += static_cast<float>(direction * steps) * s.ScaleStep;
  if (c.level < s.PriceLow) {
    c.level = s.PriceHigh;
    chart.console.Bell();
  }
  if (c.level > s.PriceHigh) {
    c.level = s.PriceLow;
    chart.console.Bell();
  }
  LevelLine(chart);
  c.y = s.PriceY(c.level);
  LevelLabel(chart);
  c.visible = true;
}

}  // namespace kes::chart
