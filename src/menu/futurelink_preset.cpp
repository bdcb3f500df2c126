// The "FUTURELINK/GLOBALINK" item of the "Data" menu: the settings that read
// that service's files, written at once.
#include "menu/core/alert_text.h"
#include "menu/core/record_files.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

void ApplyFuturelinkPreset(MenuState& state) {
  Settings& settings = state.settings;
  settings.DataExtension = "PRN";
  settings.DateFormat = 'S';
  settings.FieldOrder = "DOHLCVI";
  // The path is \ASC, without a closing separator, the form in which the field editor stores
  // DataPath too.
  settings.DataPath = "\\ASC";
  // The four values must be in place before this call. It writes the whole record, so other edits
  // still waiting go to disk with them, and it clears SettingsChanged, so starting a chart does
  // not write DCVALU again on their account.
  WriteSettingsRecord(state);
  toolkit::AlertBox(state.console, toolkit::PrintMode::Centred,
                    AlertText({"The program parameters have been altered to read files with",
                               "the extension '.PRN' in the '\\ASC' directory.  The          ",
                               "field order parameter has been set to 'DOHLCVI' and         ",
                               "the date format has been set to 'Standard'.  In other words,",
                               "you are now set up to graph Gobelink/Futurelink files.      "}),
                    5, 5, 12, 75);
  BuildMenus(state);
}

}  // namespace kes::menu
