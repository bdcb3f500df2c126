/*
 * Sizes a box from its longest line and line count, centres it on x = 320 and a 25-row grid, then
 * draws fill, frame and text from that one geometry.
 */
#include "platform/message_box.h"

#include <algorithm>

#include "platform/palette.h"

namespace kes::platform {

MessageBoxGeometry MessageBoxLayout(std::span<const std::string> lines, int cell_width, int cell_height) {
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, static_cast<int>(line.size()));
  if (w % 2 == 0) ++w;
  const int count = static_cast<int>(lines.size());
  // Two lines of 5 and 2 characters in 8x8 cells give w 5, width 72, top_row 11, x 284 to 348, y
  // 72 to 120 and first text row 12.
  const int width = (w + 4) * cell_width;
  const int top_row = (25 - count) / 2;
  MessageBoxGeometry g{};
  g.width_chars = w;
  g.x1 = 320 - width / 2;
  g.x2 = width / 2 - cell_width + 320;
  g.y1 = (top_row - 2) * cell_height;
  g.y2 = (count + top_row + 2) * cell_height;
  g.first_text_row = g.y1 / cell_height + 3;
  return g;
}

void MessageBox(Graphics& graphics, std::span<const std::string> lines, uint8_t fill, int cell_width,
                int cell_height) {
  const MessageBoxGeometry g = MessageBoxLayout(lines, cell_width, cell_height);
  graphics.SetViewport(g.x1, g.y1, g.x2, g.y2, true, fill, ega::kWhite);
  graphics.Box(5, 5, static_cast<float>(g.x2 - g.x1 - 5), static_cast<float>(g.y2 - g.y1 - 5), ega::kWhite);
  const uint16_t colours = ColourWord(fill, graphics.colour());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A skipped empty line still takes up its row, since the row comes from i.
    if (lines[i].empty()) continue;
    const int indent = (g.width_chars - static_cast<int>(lines[i].size())) / 2;
    graphics.GraphicsText(g.first_text_row + static_cast<int>(i), g.x1 / cell_width + indent + 3, lines[i], colours);
  }
}

}  // namespace kes::platform
