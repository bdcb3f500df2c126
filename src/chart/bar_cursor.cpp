// The bar cursor: a vertical line through one bar across the price chart and
// the two study windows, moved bar by bar and wrapping at the ends.
#include "chart/bar_cursor.h"
#include "chart/cursor_marks.h"
#include "shared/rounding.h"
#include "studies/study_table.h"

namespace kes::chart {

namespace {

// Draws the cursor lines at the cursor's position, or removes them when they
// stand there, leaving out the study windows named by `left_out` (window mark
// bits): a study drawn into a window has already wiped the line there.
void CursorLines(Chart& chart, int16_t left_out) {
  const BarCursor& c = chart.bar_cursor;
  const int x = ToInt16(c.x);
  XorMark(chart, x, PriceScale::kTopY + 1, x, chart.scale.PriceBottomY - 2, mark_colour::kCursor);
  if (chart_type::IsFullScreen(chart.ChartType)) return;
  // On an equivolume chart the windows keep bars PixelsPerBar apart, unlike the boxes.
  const int wx = ToInt16(chart.ChartType == chart_type::kEquivolume ? c.window_x : c.x);
  const Layout& l = chart.layout;
  if (!(left_out & studies::window_mark::kLower)) {
    XorMark(chart, wx, ToInt16(l.LowerTopY), wx, ToInt16(l.LowerBottomY - 1), mark_colour::kCursor);
  }
  if (!(left_out & studies::window_mark::kUpper)) {
    XorMark(chart, wx, ToInt16(l.UpperTopY), wx, ToInt16(l.UpperBottomY), mark_colour::kCursor);
  }
}

// Box widths are read one slot past the boxes when the cursor steps off an
// end; a slot outside the table counts as an empty box.
float BoxWidth(const Chart& chart, int i) { return i >= 0 && i < kSlots ? chart.derived.BarX[i] : 0.0f; }

float LastBarX(const Chart& chart) {
  return static_cast<float>(chart.series.Count) * chart.scale.PixelsPerBar + chart.scale.ChartLeftX;
}

void WrapToFirstBox(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  c.window_x = chart.scale.ChartLeftX + chart.scale.PixelsPerBar;
  c.x = BoxWidth(chart, 1) / 2 + 1;
  chart.console.Bell();
  c.box_index = 1;
}

void WrapToLastBox(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  const int16_t count = chart.series.Count;
  c.window_x = LastBarX(chart);
  c.x = chart.equivolume.last_box_end - BoxWidth(chart, count) / 2 - 1;
  c.box_index = count;
  chart.console.Bell();
}

// From the centre of one box to the centre of the next: half of each box and
// the pixel between them.
void StepBoxRight(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  c.box_index = static_cast<int16_t>(c.box_index + 1);
  c.x = c.x + BoxWidth(chart, c.box_index - 1) / 2 + BoxWidth(chart, c.box_index) / 2 + 1;
  c.window_x += chart.scale.PixelsPerBar;
  if (c.window_x > LastBarX(chart) + 1) WrapToFirstBox(chart);
  if (c.x > chart.equivolume.last_box_end || c.box_index > chart.series.Count) WrapToFirstBox(chart);
}

void StepBoxLeft(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  c.box_index = static_cast<int16_t>(c.box_index - 1);
  c.x = c.x - BoxWidth(chart, c.box_index + 1) / 2 - BoxWidth(chart, c.box_index) / 2 - 1;
  c.window_x -= chart.scale.PixelsPerBar;
  const float first = chart.scale.ChartLeftX + 1;
  if (c.window_x < first || c.box_index < 1 || c.x < first) WrapToLastBox(chart);
}

void StepBarRight(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  c.x += chart.scale.PixelsPerBar;
  if (c.x > LastBarX(chart) + 1) {
    c.x = chart.scale.ChartLeftX + chart.scale.PixelsPerBar;
    chart.console.Bell();
  }
}

void StepBarLeft(Chart& chart) {
  BarCursor& c = chart.bar_cursor;
  c.x -= chart.scale.PixelsPerBar;
  if (c.x < chart.scale.ChartLeftX + 1) {
    c.x = LastBarX(chart);
    chart.console.Bell();
  }
}

void StepOneBar(Chart& chart, int direction) {
  const bool boxes = chart.equivolume.ready;
  if (direction > 0) {
    boxes ? StepBoxRight(chart) : StepBarRight(chart);
  } else {
    boxes ? StepBoxLeft(chart) : StepBarLeft(chart);
  }
}

}  // namespace

void MoveBarCursor(Chart& chart, int direction, int steps) {
  BarCursor& c = chart.bar_cursor;
  if (c.visible) CursorLines(chart, chart.loop.window_marks);
  chart.loop.window_marks = 0;
  for (int k = 0; k < steps; ++k) StepOneBar(chart, direction);
  c.tool_x = c.x;
  CursorLines(chart, 0);
  c.bar_number = BarUnderCursor(chart);
  c.visible = true;
  chart.loop.readout_request = true;
}

}  // namespace kes::chart
