/*
 * Finds the letterboxed picture inside a window, and from it both the point to click for a text
 * cell and the part of a screenshot to compare.
 */
#include "shown_screen.h"

#include "platform/sdl/window_backend.h"

namespace kes::test {

Area PictureArea(const XDisplay& display, const std::string& window) {
  const Area where = display.Geometry(window);
  const platform::WindowRect picture = platform::LetterboxRect(where.width, where.height);
  return {where.x + picture.x, where.y + picture.y, picture.width, picture.height};
}

std::pair<int, int> CellPoint(const XDisplay& display, const std::string& window, int row, int col, int cell_height) {
  const Area where = display.Geometry(window);
  const platform::WindowRect picture = platform::LetterboxRect(where.width, where.height);
  // Multiplying before dividing keeps the precision: cell (1, 48), 14 high, in a 1280 x 960
  // picture gives 380 * 1280 / 640 = 760 across and 7 * 960 / 350 = 19 down.
  return {picture.x + ((col - 1) * 8 + 4) * picture.width / platform::Screen::kWidth,
          picture.y + ((row - 1) * cell_height + cell_height / 2) * picture.height / platform::Screen::kHeight};
}

std::string ShownDifferences(const XDisplay& display, const std::string& window, const std::vector<uint8_t>& frame) {
  std::string differences;
  WaitUntil(
      [&] {
        // Geometry and screenshot are taken afresh on each try, so a resize still under way is
        // followed.
        differences = DescribeDifferences(SampleScreen(display.Screenshot(), PictureArea(display, window)), frame);
        return differences.empty();
      },
      kPatience, Milliseconds(100));
  return differences;
}

}  // namespace kes::test
