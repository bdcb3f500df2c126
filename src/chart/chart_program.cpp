
/*
 * Drives the program as a state machine: each step returns its successor, and an Error thrown on
 * the way is turned by the handler into the step to resume at.
 */
#include "chart/chart_program.h"

#include "chart/chart_loop.h"
#include "chart/error_handler.h"
#include "chart/load_step.h"
#include "chart/start_up.h"
#include "shared/errors.h"

namespace kes::chart {

namespace {

Step RunStep(Chart& chart, Step step) {
  switch (step) {
    case Step::SymbolKey: return SymbolKeyStep(chart);
    case Step::SymbolPrompt: return SymbolPromptStep(chart);
    case Step::Path: return PathStep(chart);
    case Step::Load: return LoadStep(chart);
    case Step::Prepare: return PrepareStep(chart);
    case Step::Loop: return ChartLoop(chart);
    case Step::End: break;
  }
  return Step::End;
}

}  // namespace

void RunChartProgram(platform::Console& console) {
  Chart chart(console);
  Step step = Step::SymbolKey;
  bool chart_shown = false;
  try {
    StartUp(chart);
  } catch (const Error& error) {
    // Start-up runs before any step, so no chart can be on show yet.
    step = HandleChartError(chart, error, false);
  }
  while (step != Step::End) {
    try {
      // Set before the step runs, so an error inside the loop already counts as chart shown; it
      // holds until the next Load.
      if (step == Step::Loop) chart_shown = true;
      if (step == Step::Load) chart_shown = false;
      step = RunStep(chart, step);
    } catch (const Error& error) {
      step = HandleChartError(chart, error, chart_shown);
    }
  }
}

}  // namespace kes::chart
