// The parameters editor: what each field stores from what is typed, its
// warnings, the two choice windows, and the keys and clicks of the editor.
#include <gtest/gtest.h>

#include <functional>

#include "menu_run.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

// One row of a table test. `change` is applied to a copy of the starting settings, so an empty
// function says that the keys must store nothing.
struct EditCase {
  const char* name;
  std::string keys;                       // from the desktop, without the title window
  std::function<void(Settings&)> change;  // from the settings of DCVALU to the expected ones
};

// The settings that "Quit" writes after the keys, in a workspace whose DCVALU
// holds `settings`.
Settings AfterKeys(const std::string& keys, const Settings& settings) {
  // A new directory for each call keeps the cases independent. The return flag 1 in screen.dis
  // skips the title window, so `keys` begins on the desktop.
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  dir.Write("DCVALU", FormatSettings(settings));
  // "Exit" writes DCVALU even when nothing was changed, so there is a result to read for the cases
  // that expect no change. `keys` must therefore end on the desktop, with every window closed.
  const MenuShot shot = ShootMenu(dir, keys + "{Alt+Q}E");
  // If the keys leave the program waiting in some window, no "end" is logged and the case fails
  // here, before its settings are compared.
  EXPECT_EQ(shot.events, "end\n") << shot.errors;
  return ParseSettings(dir.Read("DCVALU"));
}

void ExpectEdits(const std::vector<EditCase>& cases, const Settings& start = {}) {
  for (const EditCase& c : cases) {
    Settings expected = start;
    c.change(expected);
    // Both sides are compared as DCVALU records, so a failure prints two lines that can be read
    // side by side.
    EXPECT_EQ(FormatSettings(AfterKeys(c.keys, start)), FormatSettings(expected)) << c.name << ": " << c.keys;
  }
}

// Three backspaces empty a box of three cells whatever it shows. A one-digit value such as " 7"
// needs only two, and the third does nothing.
constexpr const char* kClearNumber = "{Bksp}{Bksp}{Bksp}";

// The first Enter leaves the field and the second presses OK, which returns to the desktop.
// Results can therefore be joined to edit several fields in one run.
std::string NumberEdit(char item, const std::string& typed) {
  return std::string("{Alt+P}") + item + kClearNumber + typed + "{Enter}{Enter}";
}

TEST(FieldEditor, PeriodsAreRoundedHalvesToEvenAndAnEmptyBoxKeepsThem) {
  // Halves go to the even neighbour, so 6.5 gives 6 where plain rounding up would give 7. Text
  // that is no number counts as 0, but a period whose box is empty or blank keeps its value; the
  // comm port differs and becomes 0. For the blank box, one backspace takes the digit of the RSI
  // period and leaves the blank before it.
  ExpectEdits({
      {"7.5 stores 8", NumberEdit('M', "7.5"), [](Settings& s) { s.MovingAverage = 8; }},
      {"6.5 stores 6", NumberEdit('M', "6.5"), [](Settings& s) { s.MovingAverage = 6; }},
      {"letters store 0", NumberEdit('g', "abc"), [](Settings& s) { s.MacdLag = 0; }},
      {"a minus sign", NumberEdit('L', "-2"), [](Settings& s) { s.MacdLongMa = -2; }},
      {"exponent form", NumberEdit('S', "1E1"), [](Settings& s) { s.MacdShortMa = 10; }},
      {"an empty box keeps the value", NumberEdit('P', ""), [](Settings&) {}},
      {"a box of blanks keeps the value", "{Alt+P}R{Bksp}{Enter}{Enter}", [](Settings&) {}},
      {"every period has its field", NumberEdit('C', "12") + NumberEdit('O', "3") + NumberEdit('R', "8"),
       [](Settings& s) {
         // Three different numbers are typed into three fields in one run, so a value that landed
         // in a neighbour's field would show up.
         s.RocPeriod = 12;
         s.OpenCloseRangeMa = 3;
         s.RsiPeriod = 8;
       }},
      {"the comm port", NumberEdit('v', "3"), [](Settings& s) { s.CommPort = 3; }},
      {"an empty box makes the comm port 0", NumberEdit('v', ""), [](Settings& s) { s.CommPort = 0; }},
  });
}

TEST(FieldEditor, AValueWiderThanTheBoxIsCutAndStoredCut) {
  Settings wide;
  // With its leading blank 150 needs four cells. The box holds " 15", and OK stores what the box
  // holds, not the number it was filled from. Leaving with Esc reads nothing back, so 150
  // survives.
  wide.MovingAverage = 150;
  ExpectEdits({{"150 shown as 15 and confirmed", "{Alt+P}M{Enter}{Enter}", [](Settings& s) { s.MovingAverage = 15; }},
               {"Esc keeps 150", "{Alt+P}M{Esc}", [](Settings&) {}}},
              wide);
}

// `old_length` is the number of characters the field shows at the start: 2 for the default
// extension DC, 7 for DCHLOVI and 0 for the empty paths. Too small a number would leave old
// letters in front of `typed`.
std::string TextEdit(char item, const std::string& typed, int old_length) {
  std::string keys = std::string("{Alt+P}") + item;
  for (int i = 0; i < old_length; ++i) keys += "{Bksp}";
  return keys + typed + "{Enter}{Enter}";
}

TEST(FieldEditor, TextsAreStoredInUpperCaseAfterTheirChecks) {
  // A refused text leaves the stored value alone, and the editor opens again with that value, not
  // with the refused one. That is why the case that goes on to "csv" needs two backspaces, for DC,
  // rather than four. The data path alone loses a trailing backslash, and just one: a path typed
  // with two keeps the first. The backup path is stored with the backslash it was given.
  ExpectEdits({
      {"prn stores PRN", TextEdit('E', "prn", 2), [](Settings& s) { s.DataExtension = "PRN"; }},
      {"an empty extension", TextEdit('E', "", 2), [](Settings& s) { s.DataExtension = ""; }},
      // The warning's OK, then the fresh editor is left with Esc.
      {"four letters warn and change nothing", TextEdit('E', "abcd", 2) + "{Enter}{Esc}", [](Settings&) {}},
      // The fresh editor shows the value kept, DC.
      {"four letters, then three", TextEdit('E', "abcd", 2) + "{Enter}{Bksp}{Bksp}csv{Enter}{Enter}",
       [](Settings& s) { s.DataExtension = "CSV"; }},
      {"six letters of field order warn", TextEdit('i', "dohlcv", 7) + "{Enter}{Esc}", [](Settings&) {}},
      {"eight lower-case letters", TextEdit('i', "dohlcvix", 7), [](Settings& s) { s.FieldOrder = "DOHLCVIX"; }},
      {"a data path loses one trailing backslash", TextEdit('h', "c:\\prices\\", 0),
       [](Settings& s) { s.DataPath = "C:\\PRICES"; }},
      {"of two, only the last", TextEdit('h', "c:\\prices\\\\", 0), [](Settings& s) { s.DataPath = "C:\\PRICES\\"; }},
      {"the backup path keeps its backslash", TextEdit('B', "a:\\kssbkup\\", 0),
       [](Settings& s) { s.BackupPath = "A:\\KSSBKUP\\"; }},
      {"the daily path", TextEdit('y', "d:\\signal", 0), [](Settings& s) { s.DailyPath = "D:\\SIGNAL"; }},
  });
}

TEST(FieldEditor, FocusKeysAndClicksReachOkAndTheField) {
  // Tab runs from the field to OK to HELP and back, so three Tabs return to the field, and two
  // steps of Shift+Tab reach OK by way of HELP. Closing the help box leaves the focus on HELP:
  // from there the first Tab goes to the field and the second to OK. In the last click case the
  // "1" stands in column 46, so a click on column 47 puts the cursor behind it and the 2 makes 12,
  // not 21.
  ExpectEdits({
      {"Tab goes round to the field", std::string("{Alt+P}M") + kClearNumber + "{Tab}{Tab}{Tab}42{Enter}{Enter}",
       [](Settings& s) { s.MovingAverage = 42; }},
      {"Shift+Tab goes the other way", std::string("{Alt+P}M") + kClearNumber + "33{ShiftTab}{ShiftTab}{Enter}",
       [](Settings& s) { s.MovingAverage = 33; }},
      {"Space presses OK", std::string("{Alt+P}M") + kClearNumber + "21{Tab} ",
       [](Settings& s) { s.MovingAverage = 21; }},
      {"Space in the field is a blank", std::string("{Alt+P}M") + kClearNumber + " 9{Enter}{Enter}",
       [](Settings& s) { s.MovingAverage = 9; }},
      {"Enter on HELP shows help, then OK",
       std::string("{Alt+P}M") + kClearNumber + "5{ShiftTab}{Enter}{Enter}{Tab}{Tab}{Enter}",
       [](Settings& s) { s.MovingAverage = 5; }},
      // OK is at window row 6, column 9 of the window at rows 8.., columns 15..
      {"a click on OK", std::string("{Alt+P}M") + kClearNumber + "11{Click 13 24}",
       [](Settings& s) { s.MovingAverage = 11; }},
      {"a click back in the field", std::string("{Alt+P}M") + kClearNumber + "1{Tab}{Click 9 47}2{Enter}{Enter}",
       [](Settings& s) { s.MovingAverage = 12; }},
      {"Esc changes nothing", std::string("{Alt+P}M") + kClearNumber + "50{Esc}", [](Settings&) {}},
  });
}

TEST(ChoiceWindows, EnterKeepsTheValueAndEscStoresTheLastChoice) {
  // The start values are M and I, both on button 2, so Enter alone stores what was there. Esc
  // counts as the last button: that is button 3, E, for the average, and button 2, I, for the date
  // format, where it changes nothing here. With only two date buttons, Tab from button 2 goes
  // round to button 1.
  ExpectEdits({
      {"moving average type: Enter keeps M", "{Alt+P}A{Enter}", [](Settings&) {}},
      {"moving average type: Esc stores E", "{Alt+P}A{Esc}", [](Settings& s) { s.MovingAverageType = 'E'; }},
      {"moving average type: button 1", "{Alt+P}A{ShiftTab}{Enter}", [](Settings& s) { s.MovingAverageType = 'S'; }},
      {"moving average type: button 3", "{Alt+P}A{Tab}{Enter}", [](Settings& s) { s.MovingAverageType = 'E'; }},
      {"date format: Enter keeps I", "{Alt+P}F{Enter}", [](Settings&) {}},
      {"date format: Esc stores I", "{Alt+P}F{Esc}", [](Settings&) {}},
      {"date format: button 1", "{Alt+P}F{Tab}{Enter}", [](Settings& s) { s.DateFormat = 'S'; }},
  });
  // Neither value belongs to a button, so each window starts on its last one. Enter then replaces
  // the unknown value instead of keeping it.
  Settings odd;
  odd.MovingAverageType = "X";
  odd.DateFormat = "Q";
  ExpectEdits(
      {{"an unknown type starts on button 3", "{Alt+P}A{Enter}", [](Settings& s) { s.MovingAverageType = 'E'; }},
       {"an unknown date format starts on button 2", "{Alt+P}F{Enter}", [](Settings& s) { s.DateFormat = 'I'; }}},
      odd);
}

TEST(FuturelinkPreset, WritesDcvaluAtOnceWithTheServicesSettings) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(1, 1));
  // The script ends while the notice is still open, so the two files read next were written before
  // OK, without "Quit".
  const MenuRun menu(dir, "{Alt+A}U");
  // Only the extension, date format, field order and data path differ from the defaults; the
  // periods and the port stay as they were.
  EXPECT_EQ(dir.Read("DCVALU"), " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,PRN,S,DOHLCVI,\\ASC,,,\r\n");
  // The return flag falls from 1 to 0, while the chart type 1 is kept.
  EXPECT_EQ(dir.Read("screen.dis"), ScreenFileLine(1, 0));
  EXPECT_EQ(menu.Text(5, 5, 71), "      The program parameters have been altered to read files with      ");
  EXPECT_EQ(menu.Text(6, 10, 60), "the extension '.PRN' in the '\\ASC' directory.  The          ");
  EXPECT_EQ(menu.Text(7, 10, 60), "field order parameter has been set to 'DOHLCVI' and         ");
  EXPECT_EQ(menu.Text(8, 10, 60), "the date format has been set to 'Standard'.  In other words,");
  EXPECT_EQ(menu.Text(9, 10, 60), "you are now set up to graph Gobelink/Futurelink files.      ");
  // After OK the menu shows the new values.
  const MenuRun after(dir, "{Enter}{Alt+P}");
  EXPECT_EQ(after.Text(13, 4, 30), "11.Data File Extension   = PRN");
  EXPECT_EQ(after.Text(14, 4, 30), "12.Data File Date Format = S  ");
  EXPECT_EQ(after.Text(15, 4, 30), "13.D/F Field Order = DOHLCVI  ");
  EXPECT_EQ(after.Text(16, 4, 30), "14.Data Path = \\ASC           ");
}

}  // namespace
}  // namespace kes::test
