/*
 * None of these functions touches the chart: three simply name the preparation step as the next
 * one, and ChangeIndicatorSize names none.
 */
#include "chart/loop_dialogues.h"

#include "chart/cursor_readout.h"

namespace kes::chart {

std::optional<Step> ChangeIndicatorSize(Chart&, int) { return std::nullopt; }
Step ChangeMovingAveragePeriod(Chart&) { return Step::Prepare; }
Step LimitDataPoints(Chart&) { return Step::Prepare; }
void ShowHelpScreen(Chart&) {}
Step ShellToSystem(Chart&) { return Step::Prepare; }
void ShowCursorReadout(Chart&) {}

}  // namespace kes::chart
