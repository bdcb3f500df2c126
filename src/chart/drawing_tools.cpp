// The drawing tools of the chart screen, each served by two presses of its
// key: the trendline (/), the retracement levels (>) and the
// point-and-percent measure (?).
#include "chart/drawing_tools.h"

#include <array>
#include <optional>

#include "chart/cursor_marks.h"
#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/errors.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr int kTextColumn = 75;
constexpr uint8_t kMeasureTextColour = ega::kYellow;
constexpr int kTrendSegments = 20;

struct ToolLine {
  int16_t x1, y1, x2, y2;
  int dx() const { return x2 - x1; }
  int dy() const { return y2 - y1; }
};

// One press of a two-point tool at the bar cursor's x after its last move and
// the price cursor's y. The first press keeps the point; the second gives the
// line from the kept point to this one and starts the count again.
std::optional<ToolLine> PressPointTool(PointTool& tool, const Chart& chart) {
  const int16_t x = ToInt16(Floor(chart.bar_cursor.tool_x));
  const int16_t y = ToInt16(Floor(chart.price_cursor.y));
  tool.presses = static_cast<int16_t>(tool.presses + 1);
  if (tool.presses % 2 == 1) {
    tool.x1 = x;
    tool.y1 = y;
    return std::nullopt;
  }
  tool.presses = 0;
  return ToolLine{tool.x1, tool.y1, x, y};
}

// Ordinary drawing is kept inside the price chart's frame until another
// drawing sets its own limit.
void LimitToPriceChart(Chart& chart) {
  chart.console.graphics().SetViewport(0, PriceScale::kTopY + 1, chart.scale.ChartRightX,
                                       chart.scale.PriceBottomY - 1, false);
}

// The line through both points, reaching twenty point-distances beyond each
// side of the first point and cut at the chart's edges. It is drawn over the
// chart for good, not by exclusive or.
void SlopedTrendline(Chart& chart, const ToolLine& line) {
  platform::Graphics& g = chart.console.graphics();
  const auto x = [&](int n) { return static_cast<float>(line.x1 + n * line.dx()); };
  const auto y = [&](int n) { return static_cast<float>(line.y1 + n * line.dy()); };
  for (const int sign : {1, -1}) {
    for (int k = 0; k < kTrendSegments; ++k) g.Line(x(sign * k), y(sign * k), x(sign * (k + 1)), y(sign * (k + 1)));
  }
}

void MeasureLine(Chart& chart, int16_t x) {
  XorMark(chart, x, PriceScale::kTopY + 1, x, chart.scale.PriceBottomY - 1, mark_colour::kTool);
}

float CloseOf(const Chart& chart, int16_t bar) {
  if (bar < 0 || bar >= kSlots) Raise(ErrorCode::SubscriptOutOfRange, "measure bar");
  return chart.series.Close[bar];
}

// The change from the first bar's close to the second's, in points and in
// percent of the first close, beside the chart.
void WriteMeasurement(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const float first = CloseOf(chart, chart.measure.bar1);
  const float second = CloseOf(chart, chart.measure.bar2);
  const platform::GraphicsStateSaver saver(g);
  for (const int row : {4, 5}) {
    g.Locate(row, kTextColumn);
    g.Print("     ");
  }
  g.SetColour(kMeasureTextColour);
  g.Locate(4, kTextColumn);
  g.Print("\x7FPnts");
  g.Locate(5, kTextColumn);
  g.Print(ShortLabel(RoundTo(second - first, 1)));
  const int percent_row = chart.layout.ChartBottomRow - 4;
  g.Locate(percent_row, kTextColumn);
  g.Print("      ");
  g.Locate(percent_row, kTextColumn);
  g.Print(ShortLabel(RoundTo(Divide(second, first) * 100.0f - 100.0f, 1)) + "%");
}

}  // namespace

void TrendlinePoint(Chart& chart) {
  const std::optional<ToolLine> line = PressPointTool(chart.trendline, chart);
  if (!line) return;
  LimitToPriceChart(chart);
  if (line->dy() == 0) {
    XorMark(chart, chart.scale.ChartLeftX + 1, line->y1, chart.scale.ChartRightX - 1, line->y1, mark_colour::kTool);
  } else if (line->dx() == 0) {
    XorMark(chart, line->x1, 1, line->x1, chart.scale.PriceBottomY - 1, mark_colour::kTool);
  } else {
    SlopedTrendline(chart, *line);
  }
}

// Lines at both points and at the 0.382, 0.5 and 0.618 retracements between
// them: across the whole chart when both points are on one bar, else from the
// first point's bar to the second's.
void RetracementPoint(Chart& chart) {
  const std::optional<ToolLine> line = PressPointTool(chart.retracement, chart);
  if (!line) return;
  LimitToPriceChart(chart);
  if (line->dy() == 0) return;
  const bool one_bar = line->dx() == 0;
  const int left = one_bar ? chart.scale.ChartLeftX + 1 : line->x1;
  const int right = one_bar ? chart.scale.ChartRightX - 1 : line->x2;
  const auto level = [&](float fraction) {
    return ToInt16(Floor(static_cast<float>(line->y1) + static_cast<float>(line->dy()) * fraction));
  };
  struct Level {
    int y;
    uint8_t colour;
  };
  const std::array levels{
      Level{line->y1, mark_colour::kRetracementEnd},
      Level{level(0.382f), mark_colour::kRetracementLevel},
      Level{level(0.5f), mark_colour::kRetracementLevel},
      Level{level(0.618f), mark_colour::kRetracementLevel},
      Level{line->y2, mark_colour::kRetracementEnd},
  };
  for (const Level& l : levels) XorMark(chart, left, l.y, right, l.y, l.colour);
}

// The first press of a measurement removes the lines of the last one, if they
// are still on the screen, and marks the first bar; the second marks the
// second bar and writes the change between them.
void MeasurePoint(Chart& chart) {
  MeasureTool& m = chart.measure;
  const int16_t x = ToInt16(Floor(chart.bar_cursor.x));
  m.presses = static_cast<int16_t>(m.presses + 1);
  if (m.presses % 2 == 1) {
    if (m.bar2 != 0) {
      MeasureLine(chart, m.line_x1);
      MeasureLine(chart, m.line_x2);
      m.bar2 = 0;
    }
    m.line_x1 = x;
    MeasureLine(chart, x);
    m.bar1 = BarUnderCursor(chart);
    return;
  }
  m.line_x2 = x;
  MeasureLine(chart, x);
  m.bar2 = BarUnderCursor(chart);
  m.presses = 0;
  WriteMeasurement(chart);
}

}  // namespace kes::chart
