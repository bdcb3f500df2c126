/*
 * Gives the cursors and drawing tools their exclusive-or lines, bar lookup and label trimming.
 */
#include "chart/cursor_marks.h"

#include "platform/graphics.h"
#include "shared/checked_math.h"
#include "shared/number_form.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace {

constexpr uint8_t kExclusiveOr = 0x18;

}  // namespace

void XorMark(Chart& chart, int x1, int y1, int x2, int y2, uint8_t colour) {
  platform::XorLine(chart.console.screen(), x1, y1, x2, y2, platform::ColourWord(kExclusiveOr, colour));
}

int16_t BarUnderCursor(const Chart& chart) {
  if (chart.equivolume.ready) return chart.bar_cursor.box_index;
  const PriceScale& s = chart.scale;
  // With x 48, ChartLeftX 40 and PixelsPerBar 4 this is bar 2.
  return ToInt16(Divide(chart.bar_cursor.x - s.ChartLeftX, s.PixelsPerBar));
}

std::string ShortLabel(float value) {
  std::string text = NumberText(value);
  if (text.starts_with(' ')) text.erase(0, 1);
  // The cut does not round: 1234.56 gives "1234.".
  return text.substr(0, 5);
}

}  // namespace kes::chart
