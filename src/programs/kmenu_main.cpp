// kmenu, the menu program.
#include <iostream>

#include "menu/menu_program.h"
#include "platform/program_options.h"
#include "platform/sdl/window_runner.h"

namespace {

constexpr std::string_view kUsage =
    "usage: kmenu [--help | --version]\n"
    "The menu program of KESTRELLA: edits the settings, symbol keys and data\n"
    "directories kept in the current directory, runs the data utilities and\n"
    "starts the chart program kgraph. See kmenu(1).\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace kes::platform;
  // A status here means the arguments have settled the run, and main returns it before RunInWindow
  // is called. Without one, the menu program runs and its result becomes the exit status.
  if (const auto status = AnswerStandardOptions("kmenu", kUsage, argc, argv, std::cout, std::cerr)) return *status;
  return RunInWindow(ProgramId::Menu, kes::menu::RunMenuProgram);
}
