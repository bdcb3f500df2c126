// The "Graphics" items: the chart program is started in place of the menu
// program with the chart type chosen.
#include "menu/core/record_files.h"
#include "menu/menu_functions.h"
#include "platform/control.h"
#include "platform/toolkit/mouse_pointer.h"

namespace kes::menu {

// DCVALU is written only when a setting changed; screen.dis always, with
// ReturnFlag 1, so that the menu program started again by the chart program
// skips its title window.
void StartChart(MenuState& state, int16_t chart_type) {
  LoadColourFile(state);
  if (state.SettingsChanged) WriteSettingsRecord(state);
  state.colour_file.ChartType = chart_type;
  state.colour_file.ReturnFlag = 1;
  WriteColourFile(state);
  toolkit::HideMousePointer(state.console.screen());
  platform::SwitchProgram(platform::ProgramId::Chart);
}

}  // namespace kes::menu
