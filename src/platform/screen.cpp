#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kes::platform {

namespace {

const TextCell kEmptyCell{};

constexpr uint64_t kEveryByte = 0x0101010101010101;

// For every byte of glyph bits, the eight pixel bytes of its row as one word:
// 0xFF under each set bit, 0 elsewhere, the leftmost pixel (bit 7) first in
// memory whatever the byte order of the machine.
constexpr std::array<uint64_t, 256> kGlyphRowMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<uint8_t, Font::kWidth> row{};
    for (int c = 0; c < Font::kWidth; ++c) row[c] = (bits & (0x80 >> c)) ? 0xFF : 0x00;
    masks[bits] = std::bit_cast<uint64_t>(row);
  }
  return masks;
}();

// A text record entry as one word, so that it is written whole. Built as a
// TextCell, GCC spills the colours byte by byte and reads two of them back as
// one word, a load the processor cannot take from the pending stores, which
// stalled every glyph.
using CellWord = uint32_t;
static_assert(sizeof(TextCell) == sizeof(CellWord));

constexpr CellWord CellBytes(uint8_t ch, uint8_t fg, uint8_t bg, uint8_t written) {
  return std::bit_cast<CellWord>(std::array<uint8_t, 4>{ch, fg, bg, written});
}

// How the glyphs of one run of text are drawn: their top at y, the rows of the
// cell that lie on the screen, and the colours.
struct GlyphPen {
  const Font& font;
  int y;
  int first_row, end_row;
  uint8_t fg, bg;
  bool transparent;
};

// `cells` cells from x on, all of them on the screen, as paper alone: a row
// at a time, a cell's word at a time.
void PaintPaper(std::span<uint8_t> pixels, const GlyphPen& pen, int x, std::size_t cells) {
  const uint64_t paper = kEveryByte * pen.bg;
  // Unrolled, as the rows of an inked glyph are.
#pragma GCC unroll 8
  for (int r = pen.first_row; r < pen.end_row; ++r) {
    uint8_t* row = &pixels[(pen.y + r) * Screen::kWidth + x];
    for (std::size_t c = 0; c < cells; ++c) std::memcpy(row + c * Font::kWidth, &paper, sizeof paper);
  }
}

// A glyph whose eight columns all lie on the screen, a row at a time.
void PaintWholeGlyph(std::span<uint8_t> pixels, const GlyphPen& pen, int x, uint8_t ch) {
  if (pen.font.Blank(ch)) {
    if (!pen.transparent) PaintPaper(pixels, pen, x, 1);
    return;
  }
  const uint64_t paper = kEveryByte * pen.bg;
  const uint64_t ink = kEveryByte * pen.fg;
  // Unrolled: a row is a few instructions, and a cell has 8 or 14 of them.
#pragma GCC unroll 8
  for (int r = pen.first_row; r < pen.end_row; ++r) {
    const uint64_t mask = kGlyphRowMasks[pen.font.Row(ch, r)];
    uint8_t* row = &pixels[(pen.y + r) * Screen::kWidth + x];
    uint64_t under = paper;
    if (pen.transparent) std::memcpy(&under, row, sizeof under);
    const uint64_t drawn = (ink & mask) | (under & ~mask);
    std::memcpy(row, &drawn, sizeof drawn);
  }
}

void PaintGlyph(std::span<uint8_t> pixels, const GlyphPen& pen, int x, uint8_t ch) {
  constexpr int kWidth = Screen::kWidth;
  if (x >= 0 && x <= kWidth - Font::kWidth) {
    PaintWholeGlyph(pixels, pen, x, ch);
    return;
  }
  // Partly off the left or right edge: the columns are clipped one by one.
  const int first_col = std::max(0, -x);
  const int end_col = std::min(Font::kWidth, kWidth - x);
  for (int r = pen.first_row; r < pen.end_row; ++r) {
    const uint8_t bits = pen.font.Row(ch, r);
    for (int c = first_col; c < end_col; ++c) {
      uint8_t& pixel = pixels[(pen.y + r) * kWidth + x + c];
      if (bits & (0x80 >> c)) {
        pixel = pen.fg;
      } else if (!pen.transparent) {
        pixel = pen.bg;
      }
    }
  }
}

// The glyphs of `text` from x on. A run of blanks on an opaque background,
// the usual way a line of text is cleared, is filled a row at a time.
void PaintText(std::span<uint8_t> pixels, const GlyphPen& pen, int x, std::string_view text) {
  const auto blank = [&pen, text](size_t k) { return pen.font.Blank(static_cast<uint8_t>(text[k])); };
  for (size_t i = 0; i < text.size();) {
    size_t run = 1;
    if (!pen.transparent && blank(i)) {
      while (i + run < text.size() && blank(i + run)) ++run;
    }
    const int width = static_cast<int>(run) * Font::kWidth;
    if (run > 1 && x >= 0 && x + width <= Screen::kWidth) {
      PaintPaper(pixels, pen, x, run);
      x += width;
    } else {
      for (size_t k = i; k < i + run; ++k, x += Font::kWidth) PaintGlyph(pixels, pen, x, static_cast<uint8_t>(text[k]));
    }
    i += run;
  }
}

}  // namespace

Screen::Screen() = default;

void Screen::SetMode(ScreenMode mode) {
  mode_ = mode;
  pixels_.fill(0);
  record_.fill(TextCell{});
  overlay_.caret_visible = false;
  NoteChange();
}

const Font& Screen::font() const { return mode_ == ScreenMode::Text25 ? Font::Cell14() : Font::Cell8(); }

void Screen::FillRect(int x1, int y1, int x2, int y2, uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    std::fill(pixels_.begin() + y * kWidth + x1, pixels_.begin() + y * kWidth + x2 + 1, colour & 0x0F);
  }
  ClearRecordUnder(x1, y1, x2, y2);
  NoteChange();
}

void Screen::ClearRecordUnder(int x1, int y1, int x2, int y2) {
  const int h = cell_height();
  const int last_row = std::min(y2 / h + 1, rows());
  for (int row = y1 / h + 1; row <= last_row; ++row) {
    for (int col = x1 / 8 + 1; col <= x2 / 8 + 1; ++col) record_[(row - 1) * kColumns + col - 1] = TextCell{};
  }
}

void Screen::DrawGlyph(int x, int y, uint8_t ch, uint8_t fg, uint8_t bg, bool transparent) {
  DrawGlyphs(x, y, std::string_view(reinterpret_cast<const char*>(&ch), 1), fg, bg, transparent);
}

void Screen::DrawGlyphs(int x, int y, std::string_view text, uint8_t fg, uint8_t bg, bool transparent) {
  const int h = cell_height();
  const GlyphPen pen{font(), y, std::max(0, -y), std::min(h, kHeight - y), static_cast<uint8_t>(fg & 0x0F),
                     static_cast<uint8_t>(bg & 0x0F), transparent};
  const int row = (y + h / 2) / h + 1;
  const bool recorded_row = row >= 1 && row <= rows();
  const CellWord colours = CellBytes(0, pen.fg, pen.bg, 1);
  PaintText(pixels_, pen, x, text);
  for (const char c : text) {
    const auto ch = static_cast<uint8_t>(c);
    const int col = (x + Font::kWidth / 2) / Font::kWidth + 1;
    if (recorded_row && col >= 1 && col <= kColumns) {
      record_[(row - 1) * kColumns + col - 1] = std::bit_cast<TextCell>(colours | CellBytes(ch, 0, 0, 0));
    }
    x += Font::kWidth;
  }
  NoteChange();
}

void Screen::WriteCell(int row, int col, uint8_t ch, uint8_t fg, uint8_t bg) {
  if (row < 1 || row > rows() || col < 1 || col > kColumns) return;
  DrawGlyph((col - 1) * Font::kWidth, (row - 1) * cell_height(), ch, fg, bg);
}

void Screen::ScrollUp(int top, int bottom, uint8_t bg) {
  top = std::max(top, 1);
  bottom = std::min(bottom, rows());
  if (top > bottom) return;
  const int h = cell_height();
  const auto row_start = [&](int row) { return pixels_.begin() + (row - 1) * h * kWidth; };
  if (bottom > top) {
    std::copy(row_start(top + 1), row_start(bottom + 1), row_start(top));
    std::copy(record_.begin() + top * kColumns, record_.begin() + bottom * kColumns,
              record_.begin() + (top - 1) * kColumns);
  }
  std::fill(row_start(bottom), row_start(bottom + 1), bg & 0x0F);
  std::fill(record_.begin() + (bottom - 1) * kColumns, record_.begin() + bottom * kColumns, TextCell{});
  NoteChange();
}

const TextCell& Screen::cell(int row, int col) const {
  if (row < 1 || row > rows() || col < 1 || col > kColumns) return kEmptyCell;
  return record_[(row - 1) * kColumns + col - 1];
}

void Screen::SetCell(int row, int col, const TextCell& cell) {
  if (row < 1 || row > kMaxRows || col < 1 || col > kColumns) return;
  record_[(row - 1) * kColumns + col - 1] = cell;
}

std::string Screen::RowText(int row) const {
  std::string text(kColumns, ' ');
  for (int col = 1; col <= kColumns; ++col) {
    const TextCell& c = cell(row, col);
    if (c.written && c.ch != 0) text[col - 1] = static_cast<char>(c.ch);
  }
  return text;
}

}  // namespace kes::platform
