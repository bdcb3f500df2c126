/*
 * Copies a rectangle of the screen, both its character cells and its pixels, and writes it back at
 * the same or another place. The rectangle is clipped once on saving, and both copies are stored
 * row by row without gaps, so restoring must index them by the clipped size. Restoring consumes
 * nothing and can be repeated.
 */
#include "platform/toolkit/saved_area.h"

#include <algorithm>

namespace kes::toolkit {

namespace {

constexpr int kCellWidth = 8;

CellRect ClipToScreen(const platform::Screen& screen, const CellRect& rect) {
  return {std::max(rect.top, 1), std::max(rect.left, 1), std::min(rect.bottom, screen.rows()),
          std::min(rect.right, platform::Screen::kColumns)};
}

}  // namespace

SavedArea::SavedArea(const platform::Screen& screen, const CellRect& rect)
    : rect_(ClipToScreen(screen, rect)), cell_height_(screen.cell_height()) {
  for (int row = rect_.top; row <= rect_.bottom; ++row) {
    for (int col = rect_.left; col <= rect_.right; ++col) cells_.push_back(screen.cell(row, col));
  }
  // Cells count from 1 and pixels from 0: columns 3 to 4 cover x from 16 up to but not including
  // 32.
  for (int y = (rect_.top - 1) * cell_height_; y < rect_.bottom * cell_height_; ++y) {
    for (int x = (rect_.left - 1) * kCellWidth; x < rect_.right * kCellWidth; ++x)
      pixels_.push_back(screen.pixel(x, y));
  }
}

void SavedArea::RestoreAt(platform::Screen& screen, int top, int left) const {
  // A rectangle wholly off the screen clips to an empty one, with nothing saved to put back.
  if (rect_.top > rect_.bottom || rect_.left > rect_.right) return;
  const int width = rect_.right - rect_.left + 1;
  const int height = rect_.bottom - rect_.top + 1;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const int row = top + r;
      const int col = left + c;
      // Cells that land off the screen at the new place are skipped one by one, so the rest keep
      // their place in the copy.
      if (row < 1 || row > screen.rows() || col < 1 || col > platform::Screen::kColumns) continue;
      screen.SetCell(row, col, cells_[r * width + c]);
    }
  }
  // The move in cells becomes a shift in pixels: 3 columns to the right is dx 24.
  const int dx = (left - rect_.left) * kCellWidth;
  const int dy = (top - rect_.top) * cell_height_;
  const int x0 = (rect_.left - 1) * kCellWidth;
  const int y0 = (rect_.top - 1) * cell_height_;
  const int pixel_width = width * kCellWidth;
  for (int y = 0; y < height * cell_height_; ++y) {
    for (int x = 0; x < pixel_width; ++x) screen.SetPixel(x0 + x + dx, y0 + y + dy, pixels_[y * pixel_width + x]);
  }
  screen.NoteChange();
}

}  // namespace kes::toolkit
