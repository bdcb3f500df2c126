// kshot: the chart and menu programs on the headless console.
#include <iostream>

#include "chart/chart_program.h"
#include "menu/menu_program.h"
#include "platform/headless/shot.h"
#include "platform/program_options.h"

int main(int argc, char** argv) {
  const auto options = kes::platform::ParseShotArguments(argc, argv, std::cerr);
  if (!options) return 2;
  // Help is tested before version, so with both set only the usage is printed, and neither starts
  // a program.
  if (options->help) {
    std::cout << kes::platform::ShotUsage();
    return 0;
  }
  if (options->version) {
    std::cout << kes::platform::VersionLine("kshot");
    return 0;
  }
  // The entries go by position, chart first and menu second.
  const kes::platform::ProgramTable programs{kes::chart::RunChartProgram, kes::menu::RunMenuProgram};
  try {
    return kes::platform::RunShot(*options, programs, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // An exception that leaves RunShot becomes a message and status 1, apart from the 2 for bad
    // arguments.
    std::cerr << "kshot: " << e.what() << "\n";
    return 1;
  }
}
