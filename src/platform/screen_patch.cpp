/*
 * Copies screen rectangles, pixels and text cells together, onto a stack and writes them back last
 * in, first out. Call picks Save or Restore by mode, and both derive the area from the same stored
 * arguments, so data goes back exactly where it was read. Space is only counted, in paragraphs:
 * Save advances the next free one and Restore winds it back.
 */
#include "platform/screen_patch.h"

#include <algorithm>
#include <cstdlib>

namespace kes::platform {

namespace {

struct PixelBounds {
  int left, top, right, bottom;  // inclusive pixel rectangle
};

// Byte columns 1..80 hold 8 pixels each; scan lines are pixel rows.
PixelBounds BoundsOf(int x1, int y1, int x2, int y2) {
  // Corners may come in either order; columns 3..5 become pixels 16..39.
  const int c1 = std::clamp(std::min(x1, x2), 1, Screen::kColumns);
  const int c2 = std::clamp(std::max(x1, x2), 1, Screen::kColumns);
  const int top = std::clamp(std::min(y1, y2), 0, Screen::kHeight - 1);
  const int bottom = std::clamp(std::max(y1, y2), 0, Screen::kHeight - 1);
  return {(c1 - 1) * 8, top, c2 * 8 - 1, bottom};
}

template <typename Visit>
void ForEachCellUnder(const Screen& screen, const PixelBounds& b, Visit visit) {
  const int h = screen.cell_height();
  for (int row = b.top / h + 1; row <= std::min(b.bottom / h + 1, screen.rows()); ++row) {
    for (int col = b.left / 8 + 1; col <= b.right / 8 + 1; ++col) visit(row, col);
  }
}

}  // namespace

int32_t ScreenPatch::ParagraphsFor(int x1, int y1, int x2, int y2) {
  const int32_t width = std::abs(x1 - x2);
  const int32_t height = std::abs(y1 - y2);
  // Uses differences, not counts: the full screen costs 79 * 349 * 4 / 16 + 1 = 6893 of 8192
  // paragraphs, so a second one does not fit.
  return width * height * 4 / 16 + 1;
}

void ScreenPatch::Call(int& x1, int& y1, int& x2, int& y2, int mode) {
  if (mode == 0) {
    Save(x1, y1, x2, y2);
  } else if (mode == -1 && active_ && !saves_.empty()) {
    const Saved& last = saves_.back();
    // Copied out first, because Restore pops the entry `last` refers to.
    x1 = last.x1;
    y1 = last.y1;
    x2 = last.x2;
    y2 = last.y2;
    Restore();
  }
}

void ScreenPatch::Save(int x1, int y1, int x2, int y2) {
  if (!active_) {
    // Cleared only when a new series starts, so a refusal stays visible through later saves.
    overflow_ = false;
    active_ = true;
    next_free_ = kFirstParagraph;
    saves_.clear();
  }
  if (static_cast<int>(saves_.size()) == kMaxSaves) return;
  const int32_t needed = ParagraphsFor(x1, y1, x2, y2);
  if (next_free_ + needed >= kEndParagraph) {
    overflow_ = true;
    return;
  }
  Saved saved{x1, y1, x2, y2, next_free_, {}, {}};
  const PixelBounds b = BoundsOf(x1, y1, x2, y2);
  const std::span<const uint8_t> pixels = screen_.pixels();
  for (int y = b.top; y <= b.bottom; ++y) {
    const auto row = pixels.begin() + y * Screen::kWidth;
    saved.pixels.insert(saved.pixels.end(), row + b.left, row + b.right + 1);
  }
  ForEachCellUnder(screen_, b, [&](int row, int col) { saved.cells.push_back(screen_.cell(row, col)); });
  saves_.push_back(std::move(saved));
  next_free_ += needed;
}

void ScreenPatch::Restore() {
  if (!active_ || saves_.empty()) return;
  const Saved saved = std::move(saves_.back());
  saves_.pop_back();
  next_free_ = saved.paragraph;
  const PixelBounds b = BoundsOf(saved.x1, saved.y1, saved.x2, saved.y2);
  const std::span<uint8_t> pixels = screen_.writable_pixels();
  const int width = b.right - b.left + 1;
  for (int y = b.top; y <= b.bottom; ++y) {
    const auto saved_row = saved.pixels.begin() + (y - b.top) * width;
    std::copy(saved_row, saved_row + width, pixels.begin() + y * Screen::kWidth + b.left);
  }
  std::size_t k = 0;
  // Relies on the same visiting order and cell height as at the save.
  ForEachCellUnder(screen_, b, [&](int row, int col) { screen_.SetCell(row, col, saved.cells[k++]); });
  // Direct pixel writes are not counted as changes.
  screen_.NoteChange();
  if (saves_.empty()) active_ = false;
}

void ScreenPatch::Forget() {
  active_ = false;
  saves_.clear();
  next_free_ = kFirstParagraph;
}

}  // namespace kes::platform
