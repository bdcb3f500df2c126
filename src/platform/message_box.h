// The chart program's centred message box.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics.h"

namespace kes::platform {

struct MessageBoxGeometry {
  int width_chars;  // w: the longest line, made odd
  int x1, x2, y1, y2;
  int first_text_row;  // text row of line 1
};

MessageBoxGeometry MessageBoxLayout(std::span<const std::string> lines, int cell_width = 8, int cell_height = 8);

// Draws the lines centred in a framed box filled with `fill`, in the current
// colour. Leaves the viewport set to the box (relative origin); the caller
// resets or clears it afterwards.
void MessageBox(Graphics& graphics, std::span<const std::string> lines, uint8_t fill, int cell_width = 8,
                int cell_height = 8);

}  // namespace kes::platform
