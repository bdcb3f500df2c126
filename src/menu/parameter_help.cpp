// The help boxes of the "HELP" button; several field keys share one box.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "menu/core/alert_text.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

namespace {

// The trailing blanks even out the line widths, so that centring leaves the left edges in one
// column. The second line is filled from 51 characters to the 57 of the first; a reworded line
// needs the same.
constexpr std::string_view kMovingAverageHelp[] = {
    "The Moving Average value may be an integer from 1 to 99. ",
    "A Note to new traders:  The MA value of 9 is one of      ",
    "commodity trading's Holy Grails.  Thousands have played  ",
    "with different values in the past.  Thousands will change",
    "it in the Future.  Here's you're chance to find the magic",
    "number.  Good Luck!                                      ",
};

// Serves menu items 3 to 5 together; the empty strings between the paragraphs keep the three
// settings apart.
constexpr std::string_view kMacdHelp[] = {
    "MACD LAG: May be integer 1 to 99 (Usual value = 7) ", "", "MACD LONG TERM MOVING AVERAGE: May be interger     ",
    "1 to 99 (Usual value = 14)                         ", "", "MACD SHORT TERM MOVING AVERAGE: May be integer     ",
    "1 to 99 (Usual value = 9)                         ",  "", "",
};

constexpr std::string_view kPeriodHelp[] = {
    "STOCASTIC PERIOD: May be integer 1 to 99 (Usual value = 9)",
    "",
    "RSI PERIOD: May be interger 1 to 99 (Usual Value = 14)     ",
    "",
    "RATE OF HANGE: May be integer 1 to 99 (Usual value = 9)   ",
    "",
    "OPEN/CLOSE RANGE MOV AVG: May be integer 1 to 99 (Usual    ",
    "value = 5)                                                 ",
};

constexpr std::string_view kCommPortHelp[] = {
    "Enter the number of the Communications Port that ",
    "You want to be activated for quote data download.",
    "Normally, this is an integer value ranging from 1",
    "to 4.                                            ",
    "",
    "",
    "",
};

constexpr std::string_view kExtensionHelp[] = {
    "Enter the three letter file extension of the input   ",
    "Data Sets that you want to be charted by",
    "KESTRELLA!",
    "",
    "Example: Input Data Set Name = BP9209.PRN            ",
    "The File Name = BP9209, The Extension = PRN, which   ",
    "is seperated from the File Name by a period (.)      ",
    "Enter 'PRN' in the edit field of the previous Window.",
};

// The example has seven letters, one for each field named, which is also the least the FieldOrder
// rule accepts.
constexpr std::string_view kFieldOrderHelp[] = {
    "Describe the sequence of the fields as they appear   ",
    "in the input data record.  Use the following letters ",
    "for the fields:  D = Date; O = Open; C = Close: H =  ",
    "High; L = Low; V = Volume; I = Open Interest         ",
    "Enter the letters in the box in the same order as the",
    "Fields appear in the input data record.              ",
    "",
    "(i.e. OHLDCVI = Open,Hi,Low,Date,Close,Vol,OpenInt.) ",
};

// Each doubled backslash is one character on the screen, so the example line looks two characters
// longer here than it is. The DataPath rule drops one trailing backslash: "A:\DOWDATA\" is stored
// as "A:\DOWDATA".
constexpr std::string_view kDataPathHelp[] = {
    "Enter the Drive letter, a ':' and the Directories,if ",   "any, that describes the data path to the input       ",
    "data sets that you want to chart and analyze with    ",   "KESTRELLA! Max length is 55 characters long. 11   ",
    "characters are reserved for the filename & extension.",   "This DataPath Name (also the extension name, and data",
    "format) will be added to the directory list as the   ",   "first entry (See Menu option 'Directories').         ",
    "Example:  A:\\DOWDATA\\                                ",
};

constexpr std::string_view kBackupPathHelp[] = {
    "Enter the Drive letter, a ':' and the Directories,if",  "any, that describes the data path That you want to  ",
    "use for backup purposes.                            ",  "                                                    ",
    "Example:  A:\\KSSBKUP                                ",
};

constexpr std::string_view kDailyPathHelp[] = {
    "Enter the Drive letter, a ':' and the Directories,if", "any, that describes the data path to the input      ",
    "data sets that you download daily from SIGNAL, DTN, ", "RADIO EXCHANGE, or Bonneville.                      ",
    "(If you do not use one of these services, Egnore.)  ",
};

// Pairs up to four keys with a view of one text above. The view owns nothing, so the lines must
// live as long as the table.
struct HelpBox {
  std::array<std::string_view, 4> keys;
  std::span<const std::string_view> lines;
};

// The keys must match those of the parameter table letter for letter. MAT and DFDF, whose settings
// are chosen in a window, have no box here. No key stands in two boxes, so the order of the rows
// is free.
const std::array kHelpBoxes{
    HelpBox{{"MA"}, kMovingAverageHelp},
    HelpBox{{"LAG", "SHORT", "LONG"}, kMacdHelp},
    HelpBox{{"STO", "RSI", "ROC", "OCR"}, kPeriodHelp},
    HelpBox{{"COMP"}, kCommPortHelp},
    HelpBox{{"DFE"}, kExtensionHelp},
    HelpBox{{"DFFO"}, kFieldOrderHelp},
    HelpBox{{"DPN"}, kDataPathHelp},
    HelpBox{{"BUP"}, kBackupPathHelp},
    HelpBox{{"DAY"}, kDailyPathHelp},
};

}  // namespace

// Shows the one box whose keys include the given key; a key without a box, such as MAT, shows
// nothing.
void ShowParameterHelp(MenuState& state, std::string_view key) {
  for (const HelpBox& box : kHelpBoxes) {
    if (std::find(box.keys.begin(), box.keys.end(), key) == box.keys.end()) continue;
    std::vector<std::string_view> lines{"Help Window", ""};
    // Five to nine lines follow the two of the heading, so the alert gets seven to eleven in all.
    // Only views are copied, not the texts.
    lines.insert(lines.end(), box.lines.begin(), box.lines.end());
    // Every box uses the same rectangle, rows 7 to 19 and columns 9 to 69, whatever its length, so
    // a longer text has to be checked against it.
    toolkit::AlertBox(state.console, toolkit::PrintMode::Centred, AlertText(lines), 7, 9, 19, 69);
    return;
  }
}

}  // namespace kes::menu
