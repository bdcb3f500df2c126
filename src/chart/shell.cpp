// Alt+S: the user's command interpreter, then the chart drawn again.
#include "chart/shell.h"

#include "chart/start_up.h"

namespace kes::chart {

// The shell gets the 80 by 25 screen; on its return the chart program's
// 640 by 350 screen with its 80 by 43 text grid comes back, so that the redraw
// has the graphics screen to draw on.
Step ShellToSystem(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  g.SetMode(platform::ScreenMode::Text25);
  ClearWholeScreen(chart);
  chart.console.RunShell();
  g.SetMode(platform::ScreenMode::Graphics);
  return Step::Prepare;
}

}  // namespace kes::chart
