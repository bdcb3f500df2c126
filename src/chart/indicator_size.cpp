// + and -: the height of the two study windows, in text rows.
#include <string>

#include "chart/loop_dialogues.h"

namespace kes::chart {

std::optional<Step> ChangeIndicatorSize(Chart& chart, int delta) {
  Layout& layout = chart.layout;
  const int rows = layout.IndicatorRows + delta;
  if (rows > Layout::kMaxIndicatorRows || rows < Layout::kMinIndicatorRows) {
    chart.console.Bell();
    return std::nullopt;
  }
  platform::Graphics& g = chart.console.graphics();
  const int old_top = layout.UpperTopRow;
  g.Locate(old_top, 1);
  g.Print(std::string(80, ' '));
  g.SetColour(10);
  if (delta > 0) {
    g.Locate(old_top, 23);
    g.Print("***** Expanding Indicator Size *****");
  } else {
    g.Locate(old_top, 22);
    g.Print("***** Decreasing Indicator Size *****");
  }
  g.SetColour(15);
  layout.IndicatorRows = static_cast<int16_t>(rows);
  layout.Compute();
  return Step::Prepare;
}

}  // namespace kes::chart
