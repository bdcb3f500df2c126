// kgraph, the chart program.
#include <iostream>

#include "chart/chart_program.h"
#include "platform/program_options.h"
#include "platform/sdl/window_runner.h"

namespace {

constexpr std::string_view kUsage =
    "usage: kgraph [--help | --version]\n"
    "The chart program of KESTRELLA: the price chart and the studies of the symbols\n"
    "set up in the current directory (DCVALU, dcsymbol, DATA.DIR, screen.dis).\n"
    "Backspace lists the keys, Esc ends the program. See kgraph(1).\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace kes::platform;
  // The test is whether a status is present, not whether it is nonzero, so a status of 0 ends the
  // program here too. Only an empty result goes on to open the chart program in its window.
  if (const auto status = AnswerStandardOptions("kgraph", kUsage, argc, argv, std::cout, std::cerr)) return *status;
  return RunInWindow(ProgramId::Chart, kes::chart::RunChartProgram);
}
