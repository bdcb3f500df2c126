// The "Directories" menu: the list shown with entry 1 taken from the
// settings, and the entry editor with "OK", "Next" and "Cancel"; what
// DATA.DIR and the settings hold afterwards, byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menu_run.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The last line gets its line end too, as in the files that are compared byte for byte.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The path has no closing backslash here, though entry 1 of kList has one. Tests that expect
// unchanged settings rely on this form coming back as it is.
Settings DataSettings() {
  Settings settings;
  settings.DataExtension = "DC";
  settings.DataPath = "C:\\DATA";
  settings.FieldOrder = "DCHLOVI";
  return settings;
}

// Entry 1 as the settings have it; the others as the menu program writes them.
const std::string kList = Lines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI",
                                 "MS,C:\\META\\,DOHLCV", "QM,C:\\CSI,DOHLCVI", ",,", ",,"});

struct Workspace {
  // Without a list no DATA.DIR is written, which differs from an empty one. The defaults agree
  // with each other: entry 1 of kList names the same directory as the settings.
  explicit Workspace(std::optional<std::string> list = kList, const Settings& settings = DataSettings()) {
    dir.Write("screen.dis", ScreenFileLine(0, 1));
    dir.Write("DCVALU", FormatSettings(settings));
    if (list) dir.Write("DATA.DIR", *list);
  }
  std::string List() const { return dir.Read("DATA.DIR"); }
  bool HasList() const { return std::filesystem::exists(dir.path() / "DATA.DIR"); }
  TempDir dir;
};

// In the entry window the focus starts in the path field; the buttons as
// reached from there, and from the field order field.
constexpr const char* kToExtension = "{Tab}";
// Tab goes from path to extension, field order, OK, Next and Cancel, so three Tabs from the path
// field reach OK, and each button after it takes one more.
constexpr const char* kOk = "{Tab}{Tab}{Tab}{Enter}";
// Next opens the following entry with the focus in its path field again, so these keys can be
// repeated as they are.
constexpr const char* kNext = "{Tab}{Tab}{Tab}{Tab}{Enter}";
constexpr const char* kCancel = "{Tab}{Tab}{Tab}{Tab}{Tab}{Enter}";
constexpr const char* kOkFromOrder = "{Tab}{Enter}";
// The same keys as kOk, but counted from the extension field, where the third Tab lands on Next.
// Each constant is right only for the field it's meant for.
constexpr const char* kNextFromExtension = "{Tab}{Tab}{Tab}{Enter}";
constexpr const char* kNextFromOrder = "{Tab}{Tab}{Enter}";
constexpr const char* kCancelFromOrder = "{Tab}{Tab}{Tab}{Enter}";

// The caret stands after the text of a field, so `n` must be the length of what is shown: 7 for
// C:\DATA, whose closing backslash the editor leaves out, and 3 for CSV or STD.
std::string Erase(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Bksp}";
  return keys;
}

// Three rules explain the expected lists. Once something is written, an entry that was shown but
// not changed has no closing backslash, a changed one has exactly one, and an entry never shown
// gets one if it lacked it, as C:\CSI does. Typed text is stored in capitals. Blank fields, even
// with spaces typed into them, become ",,".
TEST(DirectoryEditor, WhatTheEditorWrites) {
  // In the first case two Nexts lead to entry 3, where STD and PRN are erased and typed anew. Next
  // stores that, so Cancel on entry 4 drops only entry 4's own fields and the file is still
  // written; Esc in the same place would write nothing. In the Shift+Tab case four steps back from
  // the path pass Cancel, Next and OK to the field order, and five more pass extension, path,
  // Cancel and Next to OK.
  const struct {
    const char* name;
    std::string keys;  // after {Alt+D}A
    std::optional<std::string> written;
  } cases[] = {
      {"edit 3, Next, Cancel on 4: entries only looked at lose their backslash",
       std::string(kNext) + kNext + Erase(3) + "c:\\text" + kToExtension + Erase(3) + "txt" + kNextFromExtension + kCancel,
       Lines({"DC,C:\\DATA,DCHLOVI", "CSV,CSV,DOHLCVI", "TXT,C:\\TEXT\\,DOHLCVI", "MS,C:\\META,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      {"OK on the edited entry", std::string(kNext) + Erase(3) + "other" + kOk,
       Lines({"DC,C:\\DATA,DCHLOVI", "CSV,OTHER\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      {"Cancel on the edited entry stores nothing", std::string(kNext) + Erase(3) + "other" + kCancel, kList},
      {"Esc after a change through Next", std::string(kNext) + Erase(3) + "other" + kNext + "{Esc}", kList},
      {"OK without a change writes nothing", kOk, kList},
      {"blank fields delete the directory",
       std::string(kNext) + Erase(3) + "  " + kToExtension + Erase(3) + "{Tab}" + Erase(7) + " " + kOkFromOrder,
       Lines({"DC,C:\\DATA,DCHLOVI", ",,", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV", "QM,C:\\CSI\\,DOHLCVI", ",,",
              ",,"})},
      {"a typed backslash is not doubled", std::string(kNext) + Erase(3) + "c:\\x\\" + kOk,
       Lines({"DC,C:\\DATA,DCHLOVI", "CSV,C:\\X\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      {"an unused entry filled in", std::string(kNext) + kNext + kNext + kNext + kNext + "d:\\new" + kToExtension +
                                        "csv{Tab}dohlcvi" + kOkFromOrder,
       Lines({"DC,C:\\DATA,DCHLOVI", "CSV,CSV,DOHLCVI", "PRN,STD,DOHLCVI", "MS,C:\\META,DOHLCV", "QM,C:\\CSI,DOHLCVI",
              "CSV,D:\\NEW\\,DOHLCVI", ",,"})},
      {"Shift+Tab goes the other way round", std::string("{ShiftTab}{ShiftTab}{ShiftTab}{ShiftTab}") + Erase(7) + "dohlcvi" +
                                                 "{ShiftTab}{ShiftTab}{ShiftTab}{ShiftTab}{ShiftTab}{Enter}",
       Lines({"DC,C:\\DATA\\,DOHLCVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      {"Space presses the focused button, Enter in a field does nothing",
       std::string("{Enter}") + Erase(7) + "x{Tab}{Tab}{Tab} ",
       Lines({"DC,X\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      // OK is at window row 20, column 15 of the window at rows 4.., columns 5..
      {"a click on OK", Erase(7) + "y{Click 23 20}",
       Lines({"DC,Y\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV", "QM,C:\\CSI\\,DOHLCVI",
              ",,", ",,"})},
  };
  for (const auto& c : cases) {
    Workspace w;
    const MenuRun menu(w.dir, "{Alt+D}A" + c.keys);
    // The menu program is still running when the file is read, so the list was written on leaving
    // the editor and not at the end of the program.
    EXPECT_EQ(menu.exit, MenuExit::WaitsForInput) << c.name;
    EXPECT_EQ(w.List(), *c.written) << c.name << ": " << c.keys;
  }
}

TEST(DirectoryEditor, NothingStoredWritesNoFile) {
  // Esc, OK and Next followed by Cancel, each without a change: looking at entries must not create
  // the file, and its absence must not keep the editor from opening.
  for (const std::string& keys : {std::string("{Esc}"), std::string(kOk), std::string(kNext) + kCancel}) {
    Workspace w(std::nullopt);
    const MenuRun menu(w.dir, "{Alt+D}A" + keys);
    EXPECT_FALSE(w.HasList()) << keys;
  }
}

// DCVALU as the chart program would find it after the keys and a start of
// the chart program: written only when the settings changed.
std::string SettingsAtChartStart(Workspace& w, const std::string& keys) {
  const std::string before = w.dir.Read("DCVALU");
  const MenuShot shot = ShootMenu(w.dir, keys + "{Alt+G}C");
  // Without this start DCVALU might still be the file the test wrote itself, and a comparison that
  // expects no change would prove nothing.
  EXPECT_EQ(shot.chart_started.size(), 1u) << shot.errors;
  return w.dir.Read("DCVALU");
}

TEST(DirectoryEditor, AStoredEntryOneBecomesTheSettings) {
  // Replaces all three fields of entry 1: 7 characters of path, 2 of extension and 7 of field
  // order. The focus ends in the field order, so the cases go on with the keys counted from there.
  const std::string edit = "{Alt+D}A" + Erase(7) + "d:\\prices" + kToExtension + Erase(2) + "prn{Tab}" + Erase(7) +
                           "dohlcvi";
  // The expected settings have the form of a changed entry, in capitals and with the closing
  // backslash, which the untouched settings don't have.
  Settings changed = DataSettings();
  changed.DataPath = "D:\\PRICES\\";
  changed.DataExtension = "PRN";
  changed.FieldOrder = "DOHLCVI";
  // Next hands a changed entry 1 to the settings at once, while the file waits until the editor is
  // left by OK or Cancel. That is why Esc after Next leaves the two different. In the last case
  // entry 1 is only shown: its line in the list loses the backslash, yet the settings stay as they
  // were.
  const struct {
    const char* name;
    std::string keys;
    Settings settings;
    std::string list;
  } cases[] = {
      {"OK", edit + kOkFromOrder, changed,
       Lines({"PRN,D:\\PRICES\\,DOHLCVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
      {"Esc after Next: the settings keep the change, the file does not", edit + kNextFromOrder + "{Esc}", changed, kList},
      {"Cancel stores nothing", edit + kCancelFromOrder, DataSettings(), kList},
      {"another entry leaves the settings", std::string("{Alt+D}A") + kNext + Erase(3) + "x" + kOk, DataSettings(),
       Lines({"DC,C:\\DATA,DCHLOVI", "CSV,X\\,DOHLCVI", "PRN,STD\\,DOHLCVI", "MS,C:\\META\\,DOHLCV",
              "QM,C:\\CSI\\,DOHLCVI", ",,", ",,"})},
  };
  for (const auto& c : cases) {
    Workspace w;
    // This call runs the keys, so the list can be checked only after it.
    EXPECT_EQ(SettingsAtChartStart(w, c.keys), FormatSettings(c.settings)) << c.name;
    EXPECT_EQ(w.List(), c.list) << c.name;
  }
}

TEST(DirectoryEditor, TheParametersItemsShowAStoredEntryOne) {
  Workspace w;
  // After "prn" one Tab leads to the field order and the next to OK. The Parameters menu is then
  // opened in the same run, so the values come from memory and not from a file read again.
  const MenuRun menu(w.dir, "{Alt+D}A" + Erase(7) + "d:\\prices" + kToExtension + Erase(2) + "prn{Tab}{Tab}{Enter}{Alt+P}");
  EXPECT_NE(menu.Row(13).find("11.Data File Extension   = PRN"), std::string::npos) << menu.Row(13);
  EXPECT_NE(menu.Row(16).find("14.Data Path = D:\\PRICES\\"), std::string::npos) << menu.Row(16);
}

// The window of the entry shown after the keys, as its heading tells.
std::string Heading(const MenuRun& menu) { return menu.Text(5, 5, 71); }

// Row 5 is the second row of the window, whose inside begins at row 4 and column 5 and is 71
// columns wide.
TEST(DirectoryEditor, TheEntryWindow) {
  Workspace w;
  const MenuRun first(w.dir, "{Alt+D}A");
  // Every row is 71 characters long; the one with the path is 20 of label, a border, 48 of field,
  // a border and a blank. The literals are split after \xB3 because a hex escape takes in all hex
  // digits that follow, and the C of "C:\\DATA" and both letters of "DC" are such digits.
  const std::vector<std::string> rows{
      Blanks(71),
      Blanks(9) + "(Current settings for Dir #1 are displayed below.)" + Blanks(12),
      Blanks(71),
      Blanks(20) + "\xDA" + std::string(48, '\xC4') + "\xBF" + Blanks(1),
      " Drive:\\Path Name:  \xB3" "C:\\DATA" + Blanks(41) + "\xB3 ",
      Blanks(20) + "\xC0" + std::string(48, '\xC4') + "\xD9" + Blanks(1),
      Blanks(71),
      Blanks(20) + "\xDA\xC4\xC4\xC4\xC4\xBF" + Blanks(45),
      " D/F Extension:     \xB3" "DC  \xB3" + Blanks(45),
      Blanks(20) + "\xC0\xC4\xC4\xC4\xC4\xD9" + Blanks(45),
      Blanks(71),
      Blanks(20) + "\xDA" + std::string(11, '\xC4') + "\xBF" + Blanks(38),
      " D/F Field Order:   \xB3" "DCHLOVI    \xB3" + Blanks(38),
      Blanks(20) + "\xC0" + std::string(11, '\xC4') + "\xD9" + Blanks(38),
      Blanks(71),
      " (Use Tab Key to move from box to box.  Enter desired additions,       ",
      " deletions, or changes.  Set all Fields = blanks to delete a           ",
      " directory.  Choose 'OK' or 'Next' to save.  Cancel does not save.)    ",
  };
  // The 18 rows take up screen rows 4 to 21, so the dividing line follows in row 22 and the
  // buttons in row 23.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(first.Text(4 + static_cast<int>(i), 5, 71), rows[i]) << "window row " << i + 1;
  }
  // Read one column further out on each side than the other rows, to take in the ends of the line:
  // 71 + 2 = 73.
  EXPECT_EQ(first.Text(22, 4, 73), "\xC3" + std::string(71, '\xC4') + "\xB4");
  EXPECT_EQ(first.Text(23, 5, 71), Blanks(14) + "< OK >" + Blanks(9) + "< Next >" + Blanks(9) + "< Cancel >" +
                                       Blanks(15));
  // The focus starts in the path field, after its text.
  EXPECT_EQ(first.run.console.screen().overlay().caret_row, 8);
  // The field's text begins at column 5 + 20 + 1 = 26, and the 7 characters of C:\DATA put the
  // caret at 33.
  EXPECT_EQ(first.run.console.screen().overlay().caret_col, 33);

  // There are seven entries, so the seventh Next leads from entry 7 back to entry 1.
  std::string seven_times;
  for (int i = 0; i < 7; ++i) seven_times += kNext;
  const MenuRun wrapped(w.dir, "{Alt+D}A" + seven_times);
  EXPECT_EQ(Heading(wrapped), Blanks(9) + "(Current settings for Dir #1 are displayed below.)" + Blanks(12));
  // Cuts the keys to six presses of Next, which lead from entry 1 to entry 7.
  const MenuRun seventh(w.dir, "{Alt+D}A" + seven_times.substr(0, 6 * std::string(kNext).size()));
  EXPECT_EQ(Heading(seventh), Blanks(9) + "(Current settings for Dir #7 are displayed below.)" + Blanks(12));
  EXPECT_EQ(seventh.Text(8, 26, 10), Blanks(10)) << "an unused entry shows empty fields";
}

TEST(DirectoryEditor, TheDisplayShowsEntryOneFromTheSettings) {
  // Path and extension differ from the first line of the file below, so the display shows which of
  // the two it uses.
  Settings settings = DataSettings();
  settings.DataPath = "C:\\PRICES";
  settings.DataExtension = "CSV";
  const std::string wide = "C:\\PRICES\\FUTURES\\DAILY\\GRAINS\\SOYBEANS\\ARCHIVE\\OLDER\\1990\\";
  // The lines are incomplete on purpose: entry 3 has no extension and no field order, entry 4 has
  // no path, and entries 6 and 7 are missing altogether.
  Workspace w(Lines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV,DOHLCVI", ",STD\\,", "MS,," , "QM," + wide + ",DOHLCVI"}),
              settings);
  const MenuRun menu(w.dir, "{Alt+D}i");
  // Number, path and pattern are padded to 66 columns, and the field order takes the other 12. For
  // entry 1 that is 5 + 15 characters and 46 blanks. Entry 5 already needs 5 + 59 + 4 = 68, so its
  // field order follows directly. An entry without a path is shown blank, even when it has an
  // extension, as MS does.
  const std::vector<std::string> rows{
      "                                Directory List" + Blanks(32),
      "Dir# Path                                                         Data Format ",
      Blanks(78),
      "1.   C:\\PRICES\\*.CSV" + Blanks(46) + "DCHLOVI     ",
      "2.   CSV\\*.CSV" + Blanks(52) + "DOHLCVI     ",
      "3.   STD\\*." + Blanks(55) + Blanks(12),
      "4.   " + Blanks(66) + Blanks(7),
      "5.   " + wide + "*.QMDOHLCVI" + Blanks(3),  // wider than 66 without the field order: no padding
      "6.   " + Blanks(66) + Blanks(7),
      "7.   " + Blanks(66) + Blanks(7),
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(menu.Text(5 + static_cast<int>(i), 2, 78), rows[i]) << "line " << i + 1;
  }
  EXPECT_EQ(menu.Text(16, 2, 78), Blanks(36) + "< OK >" + Blanks(36));
}

TEST(DirectoryEditor, TheDisplayFollowsTheParametersMenu) {
  Workspace w;
  const MenuRun menu(w.dir, "{Alt+P}h" + Erase(7) + "e:\\quotes{Enter}{Enter}{Alt+D}i");
  EXPECT_EQ(menu.Text(8, 2, 78), "1.   E:\\QUOTES\\*.DC" + Blanks(47) + "DCHLOVI     ");
}

}  // namespace
}  // namespace kes::test
