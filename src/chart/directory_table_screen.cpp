// Alt+D: the directory table. A panel over the top of the chart screen shows
// the seven entries of DATA.DIR in rows 3 to 9, one cell each for extension,
// path and field order; the current cell is highlighted. The panel is taken
// away again and the seven entries written back when the user presses Esc.
#include "chart/directory_table_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/palette.h"
#include "shared/files/shared_files.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::ColourWord;
using platform::Key;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

// The panel covers x 0..503, y 0..71: byte columns 1 to 63, text rows 1 to 9.
constexpr int kPanelRight = 503;
constexpr int kPanelBottom = 71;
constexpr int kLastByteColumn = kPanelRight / 8 + 1;
constexpr uint8_t kPanelColour = ega::kLightBlue;
constexpr uint8_t kTitleColour = ega::kYellow;
constexpr uint8_t kTextColour = ega::kWhite;
constexpr uint8_t kLineColour = ega::kWhite;
// The current cell: its text in the panel colour on white.
constexpr uint8_t kHighlightColour = ega::kWhite;

constexpr int kFirstEntryRow = 3;  // entry 1; entry n is on row n + 2
constexpr int kLastEntryRow = kFirstEntryRow + DirectoryList::kCount - 1;

struct CellColumn {
  int text_col;
  std::size_t width;
  std::string DirectoryEntry::*text;
};

// Extension, path and field order, left to right.
constexpr std::array<CellColumn, 3> kCellColumns{{
    {13, 3, &DirectoryEntry::extension},
    {18, 35, &DirectoryEntry::path},
    {54, 10, &DirectoryEntry::field_order},
}};
constexpr int kLastCellColumn = static_cast<int>(kCellColumns.size()) - 1;

// The lines between the key, extension, path and field order columns.
constexpr std::array<int, 3> kColumnLineX{88, 124, 420};

struct Cell {
  int row = kFirstEntryRow;
  int column = 0;  // index into kCellColumns
};

class DirectoryTable {
 public:
  DirectoryTable(platform::Console& console, DirectoryList list) : console_(console), list_(std::move(list)) {}

  const DirectoryList& list() const { return list_; }

  void Draw() {
    DrawPanel();
    for (int row = kFirstEntryRow; row <= kLastEntryRow; ++row) {
      for (int column = 0; column <= kLastCellColumn; ++column) DrawCell({row, column});
    }
  }

  // Serves keys until Esc.
  void Edit() {
    for (;;) {
      const Key key = console_.input().WaitKey();
      if (key.extended()) {
        Move(key.scan);
      } else if (key.ch == ascii::kEscape) {
        return;
      } else if (key.ch == ascii::kBackspace) {
        TakeBack();
      } else if (key.ch != ascii::kTab && key.ch != ascii::kEnter) {
        Type(key.ch);
      }
    }
  }

 private:
  std::string& TextOf(Cell cell) { return list_.entry[cell.row - 2].*kCellColumns[cell.column].text; }

  // Static texts first, lines last: the text cells are painted whole and
  // would cover the lines that run through them.
  void DrawPanel() {
    platform::Graphics& g = console_.graphics();
    g.FillBox(0, 0, kPanelRight, kPanelBottom, kPanelColour);
    g.GraphicsText(1, 1, " USE ARROW KEYS TO SELECT CELL; BKSP TO EDIT; ESC TO SAVE/QUIT",
                   ColourWord(kPanelColour, kTitleColour));
    const uint16_t text = ColourWord(kPanelColour, kTextColour);
    g.GraphicsText(2, 2, "KEY COMBO  EXT  DIRECTORY                           Data Order", text);
    for (int n = 1; n <= DirectoryList::kCount; ++n) {
      g.GraphicsText(kFirstEntryRow + n - 1, 3, "ALT-" + std::to_string(n), text);
    }
    for (const int x : kColumnLineX) g.Line(x, 8, x, kPanelBottom, kLineColour);
    for (int row = 2; row <= kLastEntryRow; ++row) g.Line(0, 8 * row - 1, kPanelRight, 8 * row - 1, kLineColour);
  }

  // The cell is cleared, its text written (cut to the cell's width; the file
  // keeps it whole) and the line under it drawn again.
  void DrawCell(Cell cell) {
    platform::Graphics& g = console_.graphics();
    const CellColumn& column = kCellColumns[cell.column];
    const bool current = cell.row == current_.row && cell.column == current_.column;
    const uint8_t background = current ? kHighlightColour : kPanelColour;
    const uint8_t foreground = current ? kPanelColour : kTextColour;
    const int x1 = (column.text_col - 1) * 8;
    const int x2 = x1 + static_cast<int>(column.width) * 8 - 1;
    const int y2 = 8 * cell.row - 1;
    g.FillBox(x1, y2 - 7, x2, y2, background);
    g.GraphicsText(cell.row, column.text_col, TextOf(cell).substr(0, column.width),
                   ColourWord(background, foreground));
    g.Line(x1, y2, x2, y2, kLineColour);
  }

  void Move(uint8_t code) {
    Cell next = current_;
    switch (code) {
      case scan::kUp: next.row = current_.row == kFirstEntryRow ? kLastEntryRow : current_.row - 1; break;
      case scan::kDown: next.row = current_.row == kLastEntryRow ? kFirstEntryRow : current_.row + 1; break;
      case scan::kLeft: next.column = std::max(current_.column - 1, 0); break;
      case scan::kRight: next.column = std::min(current_.column + 1, kLastCellColumn); break;
      default: return;
    }
    editing_ = false;
    const Cell previous = current_;
    current_ = next;
    DrawCell(previous);
    DrawCell(current_);
  }

  void TakeBack() {
    if (!editing_) return;
    std::string& text = TextOf(current_);
    if (text.empty()) {
      console_.Bell();
      return;
    }
    text.pop_back();
    DrawCell(current_);
  }

  // The first key typed into a cell replaces its old text. Control
  // characters, commas and double quotes are refused: DATA.DIR separates its
  // texts with commas, and Ctrl+Z would end the file for every reader.
  void Type(uint8_t ch) {
    if (ch < ascii::kSpace || ch == ',' || ch == '"') {
      console_.Bell();
      return;
    }
    std::string& text = TextOf(current_);
    if (!editing_) {
      editing_ = true;
      text.clear();
    }
    if (text.size() >= kCellColumns[current_.column].width) {
      console_.Bell();
      return;
    }
    text += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    DrawCell(current_);
  }

  platform::Console& console_;
  DirectoryList list_;
  Cell current_;
  bool editing_ = false;
};

DirectoryList ReadDirectoryTable(const platform::Files& files) {
  if (files.Probe(kDirectoryListFileName) < 0) return {};
  return ParseDirectoryList(files.ReadAll(kDirectoryListFileName));
}

}  // namespace

void DirectoryTableScreen(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.ResetTextViewport();
  g.ResetViewport();
  DirectoryTable table(console, ReadDirectoryTable(console.files()));
  console.patch().Save(1, 0, kLastByteColumn, kPanelBottom);
  table.Draw();
  table.Edit();
  console.patch().Restore();
  g.SetColour(ega::kWhite);
  WriteDirectoryList(console.files(), table.list());
}

}  // namespace kes::chart
