// kgraph, the chart program.
#include "chart/chart_program.h"
#include "platform/sdl/window_runner.h"

int main() { return kes::platform::RunInWindow(kes::platform::ProgramId::Chart, kes::chart::RunChartProgram); }
