// The program's 640 x 350 screen as a window on the test display shows it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/x_display.h"

namespace kes::test {

// Where the picture sits on the display: the window's letterbox.
Area PictureArea(const XDisplay& display, const std::string& window);

// The window point in the middle of text cell (row, col) of a screen of
// cells 8 pixels wide and `cell_height` high.
std::pair<int, int> CellPoint(const XDisplay& display, const std::string& window, int row, int col, int cell_height);

// "" once the window shows the frame, else how it still differs when the
// test's patience runs out.
std::string ShownDifferences(const XDisplay& display, const std::string& window, const std::vector<uint8_t>& frame);

}  // namespace kes::test
