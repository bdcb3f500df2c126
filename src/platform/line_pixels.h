// The pixels of a line, shared by the ordinary line and the exclusive-or line.
#pragma once

#include <cstdlib>

namespace kes::platform {

// Calls visit(k, x, y) for the Bresenham pixels from (x1, y1) to (x2, y2), both
// ends included: max(|dx|, |dy|) + 1 pixels, one per step along the longer
// axis. The decision value starts at 2 * shorter - longer; at 0 or more the
// step goes along both axes and the value grows by 2 * shorter - 2 * longer,
// otherwise along the longer axis only and it grows by 2 * shorter.
template <typename Visit>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const int longer = x_major ? dx : dy;
  const int shorter = x_major ? dy : dx;
  int decision = 2 * shorter - longer;
  int x = x1;
  int y = y1;
  for (int k = 0; k <= longer; ++k) {
    visit(k, x, y);
    if (decision >= 0) {
      x += sx;
      y += sy;
      decision += 2 * shorter - 2 * longer;
    } else {
      if (x_major) {
        x += sx;
      } else {
        y += sy;
      }
      decision += 2 * shorter;
    }
  }
}

}  // namespace kes::platform
