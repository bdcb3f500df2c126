// The chart program's side of DATA.DIR: the directory table of Alt+D, what it
// writes back and how its cells are edited, and the selection of an entry
// with Alt+1..Alt+7.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "screen_snapshot.h"
#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::test {
namespace {

// An entry whose three texts, extension, path and field order, are all empty.
constexpr std::string_view kUnused = ",,\r\n";

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Seven lines as both programs write them: the given entries, then unused ones.
std::string SevenLines(std::initializer_list<std::string_view> used) {
  std::string text = Lines(used);
  for (std::size_t i = used.size(); i < 7; ++i) text += kUnused;
  return text;
}

// A chart program whose current directory is a workspace of its own.
struct Workspace {
  // No value means that there is no DATA.DIR at all, which the tests keep apart from an empty
  // file, given as "".
  explicit Workspace(std::optional<std::string> data_dir = {}) {
    if (data_dir) dir.Write("DATA.DIR", *data_dir);
    // Points the chart program's file access at the temporary directory, so the relative name
    // DATA.DIR and relative data paths are found there.
    f.chart.console.files() = platform::Files(dir.path(), platform::DriveMap());
  }
  // Declared before the fixture, so the directory exists before the chart program is built and is
  // removed only after it is gone.
  TempDir dir;
  ChartFixture f;
};

// DATA.DIR after the keys typed into the table (Alt+D comes first).
struct TableRun {
  std::string written;
  int bells = 0;
};

// The keys should end with {Esc}, which saves and closes the table. The file is read back while
// the workspace still exists.
TableRun RunTable(std::optional<std::string> data_dir, std::string_view keys) {
  Workspace w(std::move(data_dir));
  w.f.Press(std::string("{Alt+D}") + std::string(keys));
  return {w.dir.Read("DATA.DIR"), w.f.run.backend.bells()};
}

// Texts are read one after another without regard to line ends: of "DC,X" and "CSV,Y,O" entry 1
// takes DC, X and CSV, entry 2 takes Y and O, and its third text stays empty. The output is seven
// lines in each case, even when there was no file to read, and a path too wide for its cell is
// written back whole.
TEST(DirectoryTable, EscAtOnceWritesTheEntriesBackAsRead) {
  const std::string long_path = "C:\\PRICES\\FUTURES\\DAILY\\GRAINS\\SOYBEANS\\ARCHIVE\\";
  const struct {
    const char* name;
    std::optional<std::string> read;
    std::string written;
  } cases[] = {
      {"the menu program's file", SevenLines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI"}),
       SevenLines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI"})},
      {"blanks round the texts", SevenLines({" DC  ,  C:\\DATA   ,DCHLOVI   "}), SevenLines({"DC,C:\\DATA,DCHLOVI"})},
      {"three lines with Linux line ends", "A,X,O\nB,Y,P\nC,Z,Q\n", SevenLines({"A,X,O", "B,Y,P", "C,Z,Q"})},
      {"a short line takes its last text from the next", "DC,X\r\nCSV,Y,O\r\n", SevenLines({"DC,X,CSV", "Y,O,"})},
      {"no file", std::nullopt, SevenLines({})},
      {"lines beyond the seventh", SevenLines({}) + "PRN,EIGHT\\,O\r\n", SevenLines({})},
      {"a path wider than its cell", SevenLines({"DC," + long_path + ",DOHLCVI"}),
       SevenLines({"DC," + long_path + ",DOHLCVI"})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunTable(c.read, "{Esc}").written, c.written) << c.name;
  }
}

// Letters are stored in upper case. A key refused while typing beeps once: of "abcd" the d does
// not fit the three columns, and of two letters followed by three Backspaces the third finds
// nothing to remove.
TEST(DirectoryTable, TypingReplacesTheCellUpToItsWidth) {
  const std::string three = SevenLines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"});
  const struct {
    const char* name;
    std::string keys;
    std::string written;
    int bells;
  } cases[] = {
      {"four characters keep three", "abcd{Esc}", SevenLines({"ABC,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI",
                                                              "PRN,STD\\,DOHLCVI"}), 1},
      {"field order holds ten", "{Right}{Right}dohlcvi123x{Esc}",
       SevenLines({"DC,C:\\DATA\\,DOHLCVI123", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 1},
      {"Backspace takes back, and beeps on an empty text", "ab{Bksp}{Bksp}{Bksp}{Esc}",
       SevenLines({",C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 1},
      {"Backspace does nothing before typing", "{Bksp}{Esc}", three, 0},
      {"moving ends editing: Backspace does nothing", "x{Right}{Left}{Bksp}{Esc}",
       SevenLines({"X,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 0},
      {"moving ends editing: typing replaces again", "xy{Right}{Left}z{Esc}",
       SevenLines({"Z,C:\\DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 0},
      {"Tab, Enter and other extended keys do nothing", "{Tab}{Enter}{Home}{F1}{Esc}", three, 0},
      {"a blank is typed like a letter", "{Right}d: x{Esc}",
       SevenLines({"DC,D: X,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 0},
      // A comma would split the entry and Ctrl+Z end the file for every reader.
      {"commas, quotes and control characters are refused", "{Right}a,b\"^Zc{Esc}",
       SevenLines({"DC,ABC,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,STD\\,DOHLCVI"}), 3},
  };
  for (const auto& c : cases) {
    const TableRun run = RunTable(three, c.keys);
    EXPECT_EQ(run.written, c.written) << c.name << ": " << c.keys;
    // The bell count tells a refused key from an ignored one, which the written file alone can't
    // show.
    EXPECT_EQ(run.bells, c.bells) << c.name << ": " << c.keys;
  }
}

// Starts without a file, so the table is empty and the single X in the output marks the cell where
// the moves ended. The table opens on the extension of entry 1.
TEST(DirectoryTable, ArrowKeysMoveRoundTheRowsAndStopAtTheColumns) {
  const struct {
    const char* name;
    std::string keys;
    std::string written;
  } cases[] = {
      {"Left from the extension column stays", "{Left}x{Esc}", SevenLines({"X,,"})},
      {"Up from entry 1 goes to entry 7", "{Up}x{Esc}", Lines({",,", ",,", ",,", ",,", ",,", ",,", "X,,"})},
      {"Down from entry 7 goes to entry 1", "{Up}{Down}x{Esc}", SevenLines({"X,,"})},
      {"Down goes to the next entry", "{Down}{Down}x{Esc}", SevenLines({",,", ",,", "X,,"})},
      {"Right from the field order column stays", "{Right}{Right}{Right}x{Esc}", SevenLines({",,X"})},
      {"Right, then Left", "{Right}{Right}{Left}x{Esc}", SevenLines({",X,"})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunTable(std::nullopt, c.keys).written, c.written) << c.name << ": " << c.keys;
  }
}

// The cells of row `row` from `col` on, as text, with one colour pair.
void ExpectCells(const platform::Screen& screen, int row, int col, std::string_view text, uint8_t fg, uint8_t bg) {
  // Blanks in `text` must have been written as blanks, since a cell without text holds 0. Each
  // cell is checked even after a mismatch, so a shifted text shows up in full.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const platform::TextCell& cell = screen.cell(row, col + static_cast<int>(i));
    EXPECT_EQ(cell.ch, static_cast<uint8_t>(text[i])) << "row " << row << " col " << col + i << " of \"" << text << "\"";
    EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col + i;
    EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col + i;
  }
}

TEST(DirectoryTable, ThePanelShowsTheEntriesAndTheCurrentCell) {
  const std::string long_path = "C:\\PRICES\\FUTURES\\DAILY\\GRAINS\\SOYBEANS\\";
  Workspace w(SevenLines({"DC,C:\\DATA\\,DCHLOVI", "CSV," + long_path + ",DOHLCVI"}));
  w.f.SetZigZag(60);
  w.f.Prepare();
  w.f.Press("{Alt+D}{Down}{Right}");
  const platform::Screen& screen = w.f.run.screen();
  ExpectCells(screen, 1, 1, " USE ARROW KEYS TO SELECT CELL; BKSP TO EDIT; ESC TO SAVE/QUIT", 14, 9);
  ExpectCells(screen, 2, 2, "KEY COMBO  EXT  DIRECTORY                           Data Order", 15, 9);
  // Entry n stands on text row n + 2, below the key help and the headings.
  for (int n = 1; n <= 7; ++n) ExpectCells(screen, n + 2, 3, "ALT-" + std::to_string(n), 15, 9);
  ExpectCells(screen, 3, 13, "DC", 15, 9);
  ExpectCells(screen, 3, 18, "C:\\DATA\\", 15, 9);
  ExpectCells(screen, 3, 54, "DCHLOVI", 15, 9);
  // The current cell, entry 2's path, shown cut to its 35 characters.
  ExpectCells(screen, 4, 18, long_path.substr(0, 35), 9, 15);
  // Column 53 belongs to the dividing line at x = 420, so the path must stop short of it.
  EXPECT_EQ(screen.cell(4, 53).ch, 0);
  ExpectCells(screen, 4, 13, "CSV", 15, 9);
  // The panel is blue, with white lines between the columns and under the rows.
  EXPECT_EQ(screen.pixel(0, 0), 9);
  EXPECT_EQ(screen.pixel(503, 71 - 4), 9);
  for (const int x : {88, 124, 420}) EXPECT_EQ(screen.pixel(x, 20), 15) << x;
  // These are the last pixel rows of text rows 2, 3 and 9: under the headings, under entry 1 and
  // under entry 7.
  for (const int y : {15, 23, 71}) EXPECT_EQ(screen.pixel(300, y), 15) << y;
  EXPECT_EQ(screen.pixel(88, 4), 9) << "the column lines start at y = 8";
}

// The table is moved in and typed into before Esc, so the restored screen must not depend on
// leaving at once. The drawing colour must be 15 again as well.
TEST(DirectoryTable, EscPutsTheChartScreenBack) {
  Workspace w(SevenLines({"DC,C:\\DATA\\,DCHLOVI"}));
  w.f.SetZigZag(60);
  w.f.Prepare();
  const ScreenSnapshot before = Snapshot(w.f.run.screen());
  w.f.Press("{Alt+D}{Down}abc{Esc}");
  EXPECT_TRUE(Snapshot(w.f.run.screen()) == before);
  EXPECT_EQ(w.f.run.graphics().colour(), 15);
}

// What a selection leaves behind: the three settings, the data directory derived from the path,
// and the message with its colour.
struct Selection {
  std::string extension, path, field_order, data_dir;
  std::string message;  // row ChartBottomRow + 2
  uint8_t message_colour = 0;
};

constexpr int kMessageRow = 29;  // ChartBottomRow 27 + 2

Selection Select(std::optional<std::string> data_dir, std::string_view key) {
  Workspace w(std::move(data_dir));
  // The old values differ from those of the entries, so a failed selection shows as four unchanged
  // values. The old path has no backslash while the old data directory has one, which keeps the
  // two apart in the results.
  w.f.chart.settings.DataExtension = "OLD";
  w.f.chart.settings.DataPath = "C:\\OLD";
  w.f.chart.settings.FieldOrder = "OLDORDER";
  w.f.chart.DataDir = "C:\\OLD\\";
  w.f.Press(key);
  const Settings& s = w.f.chart.settings;
  const std::string row = w.f.run.Row(kMessageRow);
  // The colour is taken from the first character that isn't blank: the refusal begins after 13
  // blanks, so its colour is read in column 14. The row must hold a message, as an empty one would
  // give column 0.
  const auto first_col = static_cast<int>(row.find_first_not_of(' ')) + 1;
  const uint8_t colour = w.f.run.screen().cell(kMessageRow, first_col).fg;
  return {s.DataExtension, s.DataPath, s.FieldOrder, w.f.chart.DataDir, row, colour};
}

// The path setting keeps the text as the file has it, and only the data directory gets a closing
// backslash: CSV gives CSV and CSV\. An empty path empties the setting but leaves the data
// directory alone. Keys beyond the last line take the last line, so Alt+5 on three lines selects
// PRN, and the message still names the key pressed, # 5.
TEST(SelectDirectoryEntry, TheEntryBecomesTheSettingsAndItsPathTheDataDirectory) {
  const std::string three = SevenLines({"DC,C:\\DATA\\,DCHLOVI", "CSV,CSV,DOHLCVI", "PRN,,DOHLCVI"});
  const std::string selected = " Extension, Directory Name, & Record Order was selected  *****";
  const std::string none = std::string(13, ' ') + "No other Directories nor Extension Names are on file";
  const struct {
    const char* name;
    std::optional<std::string> file;
    std::string key;
    Selection expected;
  } cases[] = {
      {"entry 1", three, "{Alt+1}", {"DC", "C:\\DATA\\", "DCHLOVI", "C:\\DATA\\", "***** # 1" + selected, 14}},
      {"a path without its backslash", three, "{Alt+2}", {"CSV", "CSV", "DOHLCVI", "CSV\\", "***** # 2" + selected, 14}},
      {"an empty path keeps the data directory", three, "{Alt+3}",
       {"PRN", "", "DOHLCVI", "C:\\OLD\\", "***** # 3" + selected, 14}},
      {"entry 5 of three lines is line 3", Lines({"DC,A,O", "CSV,B,P", "PRN,C,Q"}), "{Alt+5}",
       {"PRN", "C", "Q", "C\\", "***** # 5" + selected, 14}},
      {"entry 7 of a file cut short in its last line", "DC,A,O\r\nCSV,B", "{Alt+7}",
       {"CSV", "B", "", "B\\", "***** # 7" + selected, 14}},
      {"no file", std::nullopt, "{Alt+1}", {"OLD", "C:\\OLD", "OLDORDER", "C:\\OLD\\", none, 13}},
      // An unused entry would leave no extension that any price file has.
      {"an unused entry", three, "{Alt+4}", {"OLD", "C:\\OLD", "OLDORDER", "C:\\OLD\\", none, 13}},
      {"an empty file", "", "{Alt+1}", {"OLD", "C:\\OLD", "OLDORDER", "C:\\OLD\\", none, 13}},
  };
  // Each field is compared on its own, so a failure names the part of the selection that went
  // wrong.
  for (const auto& c : cases) {
    const Selection s = Select(c.file, c.key);
    EXPECT_EQ(s.extension, c.expected.extension) << c.name;
    EXPECT_EQ(s.path, c.expected.path) << c.name;
    EXPECT_EQ(s.field_order, c.expected.field_order) << c.name;
    EXPECT_EQ(s.data_dir, c.expected.data_dir) << c.name;
    EXPECT_EQ(s.message, c.expected.message) << c.name;
    EXPECT_EQ(s.message_colour, c.expected.message_colour) << c.name;
  }
}

TEST(SelectDirectoryEntry, TheSymbolListWalksTheChosenDirectory) {
  Workspace w(SevenLines({"DC,DATA\\,DCHLOVI", "CSV,CSV\\,DOHLCVI", "PRN,NONE\\,DOHLCVI"}));
  w.dir.Write("DATA/STOCK.DC", "");
  w.dir.Write("CSV/ALPHA.CSV", "");
  w.dir.Write("CSV/BETA.CSV", "");
  // Has the extension of entry 1 in the directory of entry 2: a list that went by the directory
  // alone would count 3.
  w.dir.Write("CSV/STOCK.DC", "");
  chart::SymbolList& list = w.f.chart.symbols;
  w.f.Press("{Alt+2}");
  ASSERT_EQ(list.count(), 2);
  list.Last();
  // The names are padded with blanks to eight characters and come without their extension.
  EXPECT_EQ(list.name(), "BETA    ");
  // A directory that does not exist lists nothing; without DATA.DIR the list stays.
  w.f.Press("{Alt+3}");
  EXPECT_EQ(list.count(), 0);
  // Brings the list to one symbol before DATA.DIR is removed, so that the last check can tell a
  // list left alone (1) from one read again from CSV (2) or emptied (0).
  w.f.Press("{Alt+1}");
  EXPECT_EQ(list.count(), 1);
  std::filesystem::remove(w.dir.path() / "DATA.DIR");
  w.f.Press("{Alt+2}");
  EXPECT_EQ(list.count(), 1);
}

}  // namespace
}  // namespace kes::test
