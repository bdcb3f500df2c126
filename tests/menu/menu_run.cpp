#include "menu_run.h"

#include <sstream>

#include "menu/menu_program.h"
#include "platform/headless/shot.h"
#include "shared/files/shared_files.h"

namespace kes::test {

namespace {

MenuExit RunMenu(platform::Console& console) {
  try {
    menu::RunMenuProgram(console);
  } catch (const platform::InputExhausted&) {
    return MenuExit::WaitsForInput;
  } catch (const platform::ProgramSwitch&) {
    return MenuExit::ChartStarted;
  } catch (const platform::ProgramEnd&) {
  } catch (const platform::WindowClosed&) {
    return MenuExit::WindowClosed;
  }
  // A ProgramEnd and a plain return both come here.
  return MenuExit::Ended;
}

}  // namespace

// `run` is declared before `exit`, so its console exists when RunMenu uses it.
MenuRun::MenuRun(const TempDir& dir, std::string_view keys) : run(keys, dir.path()), exit(RunMenu(run.console)) {}

std::string MenuRun::Text(int row, int col, int length) const {
  // Column 1 is index 0; a length past the row's end is cut short.
  return run.console.screen().RowText(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
}

MenuShot ShootMenu(const TempDir& dir, const std::string& keys, ChartStandIn chart) {
  MenuShot shot;
  const auto stand_in = [&](platform::Console& console) {
    shot.chart_started.push_back(ReadIfPresent(console.files(), kScreenFileName).value_or("(none)"));
    if (chart == ChartStandIn::BackToMenu) platform::SwitchProgram(platform::ProgramId::Menu);
  };
  platform::ShotOptions options;
  options.menu = true;
  options.dir = dir.path();
  options.keys = keys;
  std::ostringstream out, err;
  shot.status = platform::RunShot(options, platform::ProgramTable{stand_in, menu::RunMenuProgram}, out, err);
  shot.events = out.str();
  shot.errors = err.str();
  return shot;
}

std::string ScreenFileLine(int chart_type, int return_flag) {
  ScreenFile values;
  values.ChartType = static_cast<int16_t>(chart_type);
  values.ReturnFlag = static_cast<int16_t>(return_flag);
  return FormatScreenFile(values);
}

}  // namespace kes::test
