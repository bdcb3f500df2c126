/*
 * Draws text, runs, blanks and frames by handing one cell at a time to Screen::WriteCell. Nothing
 * here clips: rows and columns go on as given, and cells off the screen are left to WriteCell to
 * skip. FillBlank and DrawFrame are built on WriteRun, which writes nothing for a count of zero or
 * less.
 */
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

void WriteText(platform::Screen& screen, int row, int col, std::string_view text, Colours colours) {
  for (const char c : text) screen.WriteCell(row, col++, static_cast<uint8_t>(c), colours.fg, colours.bg);
}

void WriteRun(platform::Screen& screen, int row, int col, uint8_t ch, int count, Colours colours) {
  for (int i = 0; i < count; ++i) screen.WriteCell(row, col + i, ch, colours.fg, colours.bg);
}

void FillBlank(platform::Screen& screen, const CellRect& rect, Colours colours) {
  for (int row = rect.top; row <= rect.bottom; ++row)
    WriteRun(screen, row, rect.left, ' ', rect.right - rect.left + 1, colours);
}

void DrawFrame(platform::Screen& screen, const CellRect& rect, Colours colours) {
  // Counts the columns strictly between the corners: left 5 and right 10 give 4. A frame one
  // column wide gives -1, which WriteRun takes as nothing to draw.
  const int inner = rect.right - rect.left - 1;
  screen.WriteCell(rect.top, rect.left, line::kTopLeft, colours.fg, colours.bg);
  WriteRun(screen, rect.top, rect.left + 1, line::kHorizontal, inner, colours);
  screen.WriteCell(rect.top, rect.right, line::kTopRight, colours.fg, colours.bg);
  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    screen.WriteCell(row, rect.left, line::kVertical, colours.fg, colours.bg);
    screen.WriteCell(row, rect.right, line::kVertical, colours.fg, colours.bg);
  }
  screen.WriteCell(rect.bottom, rect.left, line::kBottomLeft, colours.fg, colours.bg);
  WriteRun(screen, rect.bottom, rect.left + 1, line::kHorizontal, inner, colours);
  screen.WriteCell(rect.bottom, rect.right, line::kBottomRight, colours.fg, colours.bg);
}

}  // namespace kes::toolkit
