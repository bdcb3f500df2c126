// + and -: the height of the two study windows, in text rows.
#include "chart/indicator_size.h"

#include <string>

#include "platform/palette.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

// The note over the upper window's old top row while the chart is drawn anew.
void ShowResizing(platform::Graphics& g, int old_top, int delta) {
  const platform::GraphicsStateSaver saver(g);
  g.Locate(old_top, 1);
  g.Print(std::string(80, ' '));
  g.SetColour(ega::kLightGreen);
  if (delta > 0) {
    g.Locate(old_top, 23);
    g.Print("***** Expanding Indicator Size *****");
  } else {
    g.Locate(old_top, 22);
    g.Print("***** Decreasing Indicator Size *****");
  }
}

}  // namespace

std::optional<Step> ChangeIndicatorSize(Chart& chart, int delta) {
  Layout& layout = chart.layout;
  const int rows = layout.IndicatorRows + delta;
  if (rows > Layout::kMaxIndicatorRows || rows < Layout::kMinIndicatorRows) {
    chart.console.Bell();
    return std::nullopt;
  }
  ShowResizing(chart.console.graphics(), layout.UpperTopRow, delta);
  layout.IndicatorRows = static_cast<int16_t>(rows);
  layout.Compute();
  return Step::Prepare;
}

}  // namespace kes::chart
