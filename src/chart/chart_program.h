// The chart program kgraph as a flow of steps: start-up, then cycles of
// symbol choice, load, preparation and the chart screen loop until the program
// ends or starts the menu program in its place.
#pragma once

#include "platform/console.h"

namespace kes::chart {

// The steps of the flow. Each step runs and names the step that follows it;
// the error handler names the step to resume at.
enum class Step { SymbolKey, SymbolPrompt, Path, Load, Prepare, Loop, End };

void RunChartProgram(platform::Console& console);

}  // namespace kes::chart
