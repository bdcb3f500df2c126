/*
 * Runs LoadPriceSeries on a graphics screen, with the working directory in a temporary folder, and
 * reports whether it came back or left for the menu.
 */
#include "chart_text_load.h"

#include "chart/price_load.h"
#include "platform/control.h"

namespace kes::chart {

ChartTextLoad::ChartTextLoad() : run("", files.dir.path()) { run.graphics().SetMode(platform::ScreenMode::Graphics); }

bool ChartTextLoad::Load(const Settings& settings, std::string data_dir, std::string file_name) {
  FileName = std::move(file_name);
  const std::string full_name = data_dir + FileName;
  std::string issue_name;
  LoadState state{series, FileName, full_name, data_dir, issue_name};
  try {
    LoadPriceSeries(LoadEnvironment{run.console, settings, kChartBottomRow}, state);
  } catch (const platform::ProgramSwitch& to) {
    // Leaving for the menu is the one switch that counts as a result; another target goes on to
    // the caller.
    if (to.target != platform::ProgramId::Menu) throw;
    return false;
  }
  return true;
}

}  // namespace kes::chart
