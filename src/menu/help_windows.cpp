// The help windows of the "Directories" and "Utilities" menus.
#include "menu/core/alert_text.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

// The text repeats facts kept elsewhere: the 7 is the number of entries in the directory list, and
// the first entry is the one the directory editor takes from the settings. A change to either
// needs a change here. The 14 lines have to fit the box given by the last four numbers, rows 5 to
// 21.
void ShowDirectoriesHelp(MenuState& state) {
  toolkit::AlertBox(
      state.console, toolkit::PrintMode::Centred,
      AlertText({"Directories Help Window", "", "The Directories listed in this window are displayable and       ",
                 "Selectable while displaying charts in the graphics window.  The ",
                 "first directory in the possible list of 7 is the same as the    ",
                 "Data Path/Extension/Data Format that was set in the 'Patameters'",
                 "option of the Main Menu of KESTRELLA!. These directory names,",
                 "etc. may be changed only with this Main Menu option.  With this ",
                 "option you may add, delete, or change the parameters of up to 7 ",
                 "directories.  When a directory is selected in the graphics      ",
                 "window, a second list of all file names in the directory is     ",
                 "displayed.  Using the appropiate buttons, you may display all   ",
                 "files in the directory.  After you select a file name, it will  ",
                 "be Graphically displayed.                                       "}),
      5, 5, 21, 75);
}

// The blanks at the ends of the six item lines bring each to 63 characters, so that centring
// starts them in the same column; the first has 51 characters and 12 blanks. A reworded line needs
// its blanks counted again, or it shifts sideways against the others.
void ShowUtilitiesHelp(MenuState& state) {
  toolkit::AlertBox(
      state.console, toolkit::PrintMode::Centred,
      AlertText({"Utilities Help Window", "", "Display Title Window - Redisplays the title window.            ",
                 "Remove & Copy - Expired Futures/Options Data From Current list.",
                 "Remove Duplicate - Fixes Mistake of Downloading Twice.         ",
                 "Remove Last - Data Entries (deletes last line of data).        ",
                 "Insert Data - Insert missing date with a blank line.           ",
                 "User Defined Colors - User chooses graph display colors.       "}),
      5, 5, 16, 75);
}

}  // namespace kes::menu
