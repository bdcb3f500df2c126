// The "Symbols" menu: the assignments shown and printed, and changed through
// the file specification, the key list, the file list and the confirmation;
// what dcsymbol holds afterwards, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "menu/menu_program.h"
#include "menu_run.h"
#include "platform/control.h"
#include "shared/files/shared_files.h"

namespace kes::test {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Nineteen lines: the given entries from F1 on, the rest empty.
std::string KeyLines(std::initializer_list<std::string_view> symbols) {
  std::string text;
  for (std::string_view s : symbols) text += std::string(s) + "\r\n";
  for (std::size_t k = symbols.size(); k < 19; ++k) text += "\r\n";
  return text;
}

// A workspace without the title window, with the data path and extension of
// the file specification and price files in it.
struct Workspace {
  explicit Workspace(std::string data_path = "DATA", std::string extension = "DC") {
    dir.Write("screen.dis", ScreenFileLine(0, 1));
    Settings settings;
    settings.DataPath = std::move(data_path);
    settings.DataExtension = std::move(extension);
    dir.Write("DCVALU", FormatSettings(settings));
    dir.Write("DATA/SP_U.DC", "");
    dir.Write("DATA/GOLD.DC", "");
    dir.Write("DATA/CORN", "");
    dir.Write("dcsymbol", KeyLines({"STOCK", "RANDOM"}));
  }
  std::string Keys() const { return dir.Read("dcsymbol"); }
  TempDir dir;
};

// Keys from the desktop to the key list: "Change/Add Symbols", the
// specification accepted as shown, the explanation answered.
const std::string kToKeyList = "{Alt+S}C{Enter}{Enter}";

std::string Downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Down}";
  return keys;
}

// Key k of the key list, then entry `file` of the file list (1 is "(BLANK)";
// the files DATA\*.DC names follow in name order: GOLD.DC, SP_U.DC).
std::string Choose(int key, int file) { return Downs(key - 1) + "{Enter}" + Downs(file - 1) + "{Enter}"; }

constexpr const char* kOk = "{Enter}";
constexpr const char* kCancel = "{Tab}{Enter}";
constexpr const char* kSelectAnother = "{Tab}{Tab}{Enter}";

TEST(SymbolKeysChange, WhatTheConfirmationStores) {
  const std::string eleven = Blanks(11);
  const struct {
    const char* name;
    std::string keys;
    std::string written;
  } cases[] = {
      {"SP_U.DC for F1 stores SP_U", kToKeyList + Choose(1, 3) + kOk, KeyLines({"SP_U", "RANDOM"})},
      {"(BLANK) for Ctrl+F2 stores eleven blanks", kToKeyList + Choose(12, 1) + kOk,
       KeyLines({"STOCK", "RANDOM", "", "", "", "", "", "", "", "", "", eleven})},
      {"a name without a dot is stored whole", "{Alt+S}C{Bksp}{Bksp}{Bksp}{Enter}{Enter}" + Choose(10, 2) + kOk,
       KeyLines({"STOCK", "RANDOM", "", "", "", "", "", "", "", "CORN"})},
      {"Select Another twice, then Cancel",
       kToKeyList + Choose(1, 2) + kSelectAnother + Choose(2, 3) + kSelectAnother + Choose(3, 2) + kCancel,
       KeyLines({"GOLD", "SP_U"})},
      {"Select Another, then Esc in the key list", kToKeyList + Choose(5, 2) + kSelectAnother + "{Esc}",
       KeyLines({"STOCK", "RANDOM", "", "", "GOLD"})},
      {"Esc in the confirmation", kToKeyList + Choose(1, 2) + "{Esc}", KeyLines({"STOCK", "RANDOM"})},
      {"Esc in the file list", kToKeyList + "{Enter}{Esc}", KeyLines({"STOCK", "RANDOM"})},
      {"Esc in the file specification window", "{Alt+S}C{Esc}", KeyLines({"STOCK", "RANDOM"})},
      {"OK on the button after Tab", "{Alt+S}C{Tab}{Enter}{Enter}" + Choose(1, 2) + kOk,
       KeyLines({"GOLD", "RANDOM"})},
      {"Space on the button", "{Alt+S}C{Tab} {Enter}" + Choose(1, 2) + kOk, KeyLines({"GOLD", "RANDOM"})},
  };
  for (const auto& c : cases) {
    Workspace w;
    const MenuRun menu(w.dir, c.keys);
    EXPECT_EQ(menu.exit, MenuExit::WaitsForInput) << c.name;
    EXPECT_EQ(w.Keys(), c.written) << c.name << ": " << c.keys;
  }
}

TEST(SymbolKeysChange, AClearedKeyKeepsItsBlanksForTheMenuAndReadsEmptyForTheChart) {
  Workspace w;
  const MenuRun menu(w.dir, kToKeyList + Choose(12, 1) + kOk + "{Alt+S}D");
  EXPECT_EQ(ParseSymbolKeys(w.Keys()).entry[12], "");
  // Ctrl+F2 and its eleven blanks are 21 characters, cut by the box's border.
  EXPECT_EQ(menu.Text(8, 5, 36), "F2  = RANDOM      Ctrl+F2 =         ");
}

TEST(SymbolKeysChange, TheSpecificationNamesTheFilesOfTheDataPath) {
  const struct {
    const char* name;
    std::string data_path;
    std::string shown;  // in the field
    std::string file;   // written into the workspace
  } cases[] = {
      {"a path and the extension", "DATA", "DATA\\*.DC", "DATA/GOLD.DC"},
      {"a path with its backslash", "DATA\\", "DATA\\*.DC", "DATA/GOLD.DC"},
      {"no path: the current directory", "", "*.DC", "HERE.DC"},
      // Wider than the field's 22 characters, yet whole.
      {"a long path", "PRICES\\FUTURES\\DAILY\\GRAINS", "PRICES\\FUTURES\\DAILY\\GRAINS\\*.DC",
       "PRICES/FUTURES/DAILY/GRAINS/SOY.DC"},
  };
  for (const auto& c : cases) {
    Workspace w(c.data_path);
    w.dir.Write(c.file, "");
    const MenuRun field(w.dir, "{Alt+S}C{Home}");
    EXPECT_EQ(field.Text(11, 24, static_cast<int>(std::min<std::size_t>(c.shown.size(), 23))),
              c.shown.substr(0, 23))
        << c.name;
    const MenuRun accepted(w.dir, "{Alt+S}C{Enter}");
    EXPECT_EQ(accepted.Text(10, 12, 56), "After you press 'OK' on this screen, a key list will be ") << c.name;
  }
}

TEST(SymbolKeysChange, NoMatchingFileGivesTheNotice) {
  const struct {
    const char* name;
    std::string typed;  // replaces the specification
  } cases[] = {
      {"a directory that does not exist", "NOWHERE\\*.DC"},
      {"no file of the extension", "DATA\\*.PRN"},
      {"nothing but blanks", "   "},
  };
  for (const auto& c : cases) {
    Workspace w;
    const std::string clear = "{Home}" + std::string("{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}");
    const MenuRun menu(w.dir, "{Alt+S}C" + clear + c.typed + "{Enter}");
    const std::string notice = "No match to your file specification could be found.";
    EXPECT_EQ(menu.Text(10, 10 + (61 - static_cast<int>(notice.size())) / 2, static_cast<int>(notice.size())), notice)
        << c.name;
    // The specification window with its button is closed under the notice.
    EXPECT_EQ(menu.Row(15).find("< OK >"), std::string::npos) << c.name;
    EXPECT_EQ(w.Keys(), KeyLines({"STOCK", "RANDOM"})) << c.name;
  }
}

TEST(SymbolKeysChange, TheListsAndTheConfirmation) {
  Workspace w;
  const MenuRun keys(w.dir, kToKeyList);
  // The key list is as wide as "F1  = STOCK" and four more; the file list 14.
  EXPECT_EQ(keys.Text(4, 32, 17), "\xB3 F1  = STOCK   \xB3");
  EXPECT_EQ(keys.Text(14, 32, 17), "\xB3 Ctrl+F1 =     \xB3");
  EXPECT_EQ(keys.Text(22, 32, 17), "\xB3 Ctrl+F9 =     \xB3");
  const MenuRun files(w.dir, kToKeyList + "{Enter}");
  EXPECT_EQ(files.Text(12, 33, 16), "\xB3 (BLANK)      \xB3");
  EXPECT_EQ(files.Text(13, 33, 16), "\xB3 GOLD.DC      \xB3");
  EXPECT_EQ(files.Text(14, 33, 16), "\xB3 SP_U.DC      \xB3");
  const MenuRun confirm(w.dir, kToKeyList + Choose(13, 3));
  EXPECT_EQ(confirm.Text(10, 10, 61), Blanks(61));
  const std::string line = "Key Ctrl+F3 is assigned to File SP_U.DC";
  EXPECT_EQ(confirm.Text(11, 10, 61), Blanks(11) + line + Blanks(11));
  EXPECT_EQ(confirm.Text(12, 10, 61), Blanks(61));
  EXPECT_EQ(confirm.Text(16, 10, 61), "      < OK >      < Cancel >      < Select Another >         ");
}

TEST(SymbolKeysDisplay, NineteenKeysInTwoColumns) {
  Workspace w;
  w.dir.Write("dcsymbol", KeyLines({"STOCK", "A_VERY_LONG_NAME", "", "", "", "", "", "", "NINE", "TEN", "C1", "",
                                    "C3", "", "", "", "", "", "C9"}));
  const MenuRun menu(w.dir, "{Alt+S}D");
  const std::vector<std::string> expected{
      "        Symbol Key Assignment       ",
      Blanks(36),
      "F1  = STOCK       Ctrl+F1 = C1      ",
      "F2  = A_VERY_LONG_NAMECtrl+F2 =     ",
      "F3  =             Ctrl+F3 = C3      ",
      "F4  =             Ctrl+F4 =         ",
      "F5  =             Ctrl+F5 =         ",
      "F6  =             Ctrl+F6 =         ",
      "F7  =             Ctrl+F7 =         ",
      "F8  =             Ctrl+F8 =         ",
      "F9  = NINE        Ctrl+F9 = C9      ",
      "F10 = TEN                           ",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(menu.Text(5 + static_cast<int>(i), 5, 36), expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(menu.Text(18, 5, 36), Blanks(15) + "< OK >" + Blanks(15));
}

// The menu program run directly, so that its printer can be told to fail.
struct PrintRun {
  std::vector<std::string> printed;
  int jobs = 0;
  std::vector<std::string> rows;  // the screen afterwards, rows 7 to 14
};

PrintRun Print(const TempDir& dir, std::string_view keys,
               const std::function<void(platform::CapturedPrinter&)>& set_up) {
  HeadlessRun run(keys, dir.path());
  platform::CapturedPrinter& printer = run.backend.captured_printer();
  set_up(printer);
  try {
    menu::RunMenuProgram(run.console);
  } catch (const platform::InputExhausted&) {
  }
  PrintRun result{printer.lines(), printer.jobs(), {}};
  for (int row = 7; row <= 14; ++row) result.rows.push_back(run.Row(row));
  return result;
}

TEST(SymbolKeysPrint, FiveLinesOfKeysSideBySide) {
  Workspace w;
  w.dir.Write("dcsymbol", KeyLines({"STOCK", "RANDOM", "", "", "", "", "", "", "", "", "", Blanks(11), "C3"}));
  const PrintRun run = Print(w.dir, "{Alt+S}P", [](platform::CapturedPrinter&) {});
  const std::vector<std::string> expected{
      "F1  = STOCK       F2  = RANDOM      F3  =             F4  = ",
      "F5  =             F6  =             F7  =             F8  = ",
      "F9  =             F10 =             Ctrl+F1 =         Ctrl+F2 =            ",
      "Ctrl+F3 = C3      Ctrl+F4 =         Ctrl+F5 =         Ctrl+F6 = ",
      "Ctrl+F7 =         Ctrl+F8 =         Ctrl+F9 = ",
  };
  EXPECT_EQ(run.printed, expected);
  EXPECT_EQ(run.jobs, 1);
}

TEST(SymbolKeysPrint, CancelOnTheFirstLineStopsAndOnALaterLineSkipsIt) {
  Workspace w;
  // The printer fails from the first line on; Cancel answers the notice.
  const PrintRun first = Print(w.dir, "{Alt+S}P{Tab}{Enter}",
                               [](platform::CapturedPrinter& p) { p.FailWith(ErrorCode::DeviceTimeout); });
  EXPECT_TRUE(first.printed.empty());
  EXPECT_EQ(first.rows[0].find("NOTICE"), std::string::npos) << "no second notice waits";
  // After a first good line every failing line has its own notice.
  const auto fail_after_first = [](platform::CapturedPrinter& p) {
    p.SetListener([&p](const std::string&) { p.FailWith(ErrorCode::DeviceFault); });
  };
  const PrintRun later = Print(w.dir, "{Alt+S}P{Esc}{Esc}{Esc}", fail_after_first);
  EXPECT_EQ(later.printed.size(), 1u);
  EXPECT_NE(later.rows[0].find("NOTICE"), std::string::npos) << "the notice of the fifth line waits";
  EXPECT_NE(later.rows[2].find("The Printer is NOT READY."), std::string::npos);
  const PrintRun all = Print(w.dir, "{Alt+S}P{Esc}{Esc}{Esc}{Esc}", fail_after_first);
  EXPECT_EQ(all.rows[0].find("NOTICE"), std::string::npos);
  EXPECT_EQ(all.jobs, 1);
}

}  // namespace
}  // namespace kes::test
