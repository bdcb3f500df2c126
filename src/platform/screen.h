// The display: one 640 x 350 framebuffer of EGA palette indices, a grid of text
// cells over it, and the text record of what was written into each cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/font.h"

namespace kes::platform {

enum class ScreenMode {
  Graphics,  // 640 x 350 pixels, 80 x 43 text cells of 8 x 8 over them
  Text25,    // 80 x 25 cells of 8 x 14 (the menu program's screen)
  Text43,    // 80 x 43 cells of 8 x 8
};

// What was last written as text into one cell. A clear or a filled box that
// covers any part of the cell empties it again.
struct TextCell {
  uint8_t ch = 0;  // CP437 code
  uint8_t fg = 0;
  uint8_t bg = 0;
  bool written = false;
};

// Things drawn over the framebuffer when it is shown, never into it: the text
// cursor of line input and edit fields, and the mouse pointer of text mode.
struct Overlay {
  bool caret_visible = false;
  int caret_row = 1;
  int caret_col = 1;
  bool pointer_visible = false;
  int pointer_row = 1;
  int pointer_col = 1;
};

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 43;

  Screen();

  // Switches the mode and clears pixels and text record.
  void SetMode(ScreenMode mode);
  ScreenMode mode() const { return mode_; }
  int rows() const { return mode_ == ScreenMode::Text25 ? 25 : 43; }
  int cell_height() const { return mode_ == ScreenMode::Text25 ? 14 : 8; }
  const Font& font() const;

  static constexpr bool OnScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  // Pixels; reads outside the screen give 0 and writes outside are ignored.
  uint8_t pixel(int x, int y) const { return OnScreen(x, y) ? pixels_[y * kWidth + x] : 0; }
  void SetPixel(int x, int y, uint8_t colour) {
    if (OnScreen(x, y)) pixels_[y * kWidth + x] = colour & 0x0F;
  }
  std::span<const uint8_t> pixels() const { return pixels_; }
  // The same pixels for drawing code that clips to the screen once per
  // primitive and then writes without checks: row y starts at y * kWidth.
  // Nothing is noted as a change; the writer calls NoteChange when it is done.
  std::span<uint8_t> writable_pixels() { return pixels_; }

  // Fills the inclusive rectangle (clipped to the screen) and empties the text
  // record of every cell it touches.
  void FillRect(int x1, int y1, int x2, int y2, uint8_t colour);

  // Draws a glyph with its top-left corner at pixel (x, y): foreground where
  // the glyph has bits, and the background over the rest of the cell unless
  // `transparent`. Records it in the cell that holds the glyph's middle.
  void DrawGlyph(int x, int y, uint8_t ch, uint8_t fg, uint8_t bg, bool transparent = false);
  // The glyphs of `text` side by side from (x, y), each drawn and recorded as
  // DrawGlyph does, as one drawing operation.
  void DrawGlyphs(int x, int y, std::string_view text, uint8_t fg, uint8_t bg, bool transparent = false);

  // Writes a character into text cell (row, col), 1-based, and records it.
  void WriteCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg);

  // Moves the text rows top+1..bottom up by one row and blanks row bottom.
  void ScrollUp(int top, int bottom, uint8_t bg);

  // The text record; rows and columns outside the grid give an empty cell.
  const TextCell& cell(int row, int col) const;
  void SetCell(int row, int col, const TextCell& cell);
  // Row `row` of the record as CP437 bytes, 80 of them, blanks where nothing is written.
  std::string RowText(int row) const;

  Overlay& overlay() { return overlay_; }
  const Overlay& overlay() const { return overlay_; }

  // Counts changes, so that a display only redraws a changed screen; the
  // activity hook runs after every drawing operation (not every pixel) and lets
  // a window show the screen while a program works.
  uint64_t changes() const { return changes_; }
  void NoteChange() {
    ++changes_;
    if (activity_hook_) activity_hook_();
  }
  void SetActivityHook(std::function<void()> hook) { activity_hook_ = std::move(hook); }

 private:
  void ClearRecordUnder(int x1, int y1, int x2, int y2);

  ScreenMode mode_ = ScreenMode::Graphics;
  std::array<uint8_t, kWidth * kHeight> pixels_{};
  std::array<TextCell, kColumns * kMaxRows> record_{};
  Overlay overlay_;
  uint64_t changes_ = 0;
  std::function<void()> activity_hook_;
};

}  // namespace kes::platform
