// The pixels and text record of a rectangle of text cells, kept so that a
// window, pull-down menu or box can put back what it covered.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

class SavedArea {
 public:
  // Keeps the part of `rect` that lies on the screen.
  SavedArea(const platform::Screen& screen, const CellRect& rect);

  // Puts the kept cells back where they were.
  void Restore(platform::Screen& screen) const { RestoreAt(screen, rect_.top, rect_.left); }
  // Puts them back with their top-left cell at (top, left); cells that would
  // fall off the screen are dropped.
  void RestoreAt(platform::Screen& screen, int top, int left) const;

  const CellRect& rect() const { return rect_; }

 private:
  CellRect rect_;
  int cell_height_;
  std::vector<uint8_t> pixels_;
  std::vector<platform::TextCell> cells_;
};

}  // namespace kes::toolkit
