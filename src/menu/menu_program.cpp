#include "menu/menu_program.h"

#include "menu/core/menu_errors.h"
#include "menu/core/record_files.h"
#include "menu/menu_functions.h"
#include "platform/control.h"
#include "platform/toolkit/mouse_pointer.h"
#include "shared/files/shared_files.h"

namespace kes::menu {

namespace {

// Start-up, in its order: settings, screen and toolkit, menus and desktop,
// the colour-file values, and the title window unless the chart program
// (started from the menu, ReturnFlag 1) sent the user back. Its file reads
// run under the error handler.
void StartUp(MenuState& state) {
  LoadSettingsRecord(state);
  RemoveRewriteLeftovers(state.console.files(), state.settings.DataPath);
  state.console.graphics().SetMode(platform::ScreenMode::Text25);
  toolkit::ShowMousePointer(state.console.screen());
  BuildMenus(state);
  LoadColourFile(state);
  if (state.colour_file.ReturnFlag == 0) ShowTitleWindow(state);
}

// One key or mouse event for the menu bar, and the functions of the choices it made.
void ReadAndDispatch(MenuState& state) {
  state.menu_bar.ReadKey();
  while (state.menu_bar.ChoicePending()) {
    const int menu = state.menu_bar.TakeChoiceMenu();
    DispatchChoice(state, menu, state.menu_bar.ChoiceItem());
  }
}

// A failure the handler lets the program survive abandons the menu function
// it happened in; the desktop is drawn afresh over what that left behind.
void MainLoop(MenuState& state) {
  while (!state.quit) {
    try {
      ReadAndDispatch(state);
    } catch (const Error& error) {
      HandleMenuError(state, error);
      BuildMenus(state);
    }
  }
}

}  // namespace

void RunMenuProgram(platform::Console& console) {
  MenuState state(console);
  try {
    StartUp(state);
    MainLoop(state);
  } catch (const platform::WindowClosed&) {
    // Closing the window leaves the program as "EXIT from KESTRELLA!" does.
    WriteSettingsRecord(state);
    throw;
  }
  EndMenuProgram(state);
}

}  // namespace kes::menu
