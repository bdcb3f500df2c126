// What every widget of the text window toolkit draws with: colour pairs, cell
// rectangles, the code page 437 line characters, and text written cell by cell
// through Screen::WriteCell, so that the text record shows all of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.h"

namespace kes::toolkit {

struct Colours {
  uint8_t fg = 0;
  uint8_t bg = 7;
};

// An inclusive rectangle of text cells, 1-based screen rows and columns.
struct CellRect {
  int top = 1, left = 1, bottom = 1, right = 1;
  bool Contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
  // The rectangle grown by one cell on every side: a window with its border.
  CellRect Framed() const { return {top - 1, left - 1, bottom + 1, right + 1}; }
};

// Single-line box characters of code page 437.
namespace line {
constexpr uint8_t kHorizontal = 196;
constexpr uint8_t kVertical = 179;
constexpr uint8_t kTopLeft = 218;
constexpr uint8_t kTopRight = 191;
constexpr uint8_t kBottomLeft = 192;
constexpr uint8_t kBottomRight = 217;
constexpr uint8_t kTeeRight = 195;  // |- : a line leaving the left border
constexpr uint8_t kTeeLeft = 180;   // -| : a line meeting the right border
}  // namespace line

// Writes the bytes of `text` (CP437) from (row, col) to the right; cells off
// the screen are skipped.
void WriteText(platform::Screen& screen, int row, int col, std::string_view text, Colours colours);

// Writes `count` copies of `ch` from (row, col) to the right.
void WriteRun(platform::Screen& screen, int row, int col, uint8_t ch, int count, Colours colours);

// Fills the rectangle with blanks.
void FillBlank(platform::Screen& screen, const CellRect& rect, Colours colours);

// Draws a single-line frame whose corners are the corners of `rect`.
void DrawFrame(platform::Screen& screen, const CellRect& rect, Colours colours);

}  // namespace kes::toolkit
