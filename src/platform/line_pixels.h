// The pixels of a line, shared by the ordinary line and the exclusive-or line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics.h"

namespace kes::platform {

namespace line_pixels {

struct Steps {
  int64_t first, last;  // inclusive; none when first > last
};

constexpr int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b > 0 ? 1 : 0); }  // b > 0

// After k of the `longer` steps of a line, a coordinate has moved
// n(k) = floor((2 * rise * k + longer) / (2 * longer)) pixels from `start` in
// direction `sign` (rise = longer on the longer axis, where n(k) = k). These
// are the steps at which the coordinate lies in lo..hi; n(k) only grows, so
// they form one run.
constexpr Steps StepsInside(int start, int sign, int lo, int hi, int64_t rise, int64_t longer) {
  const int64_t least = sign > 0 ? int64_t{lo} - start : int64_t{start} - hi;
  const int64_t most = sign > 0 ? int64_t{hi} - start : int64_t{start} - lo;
  if (most < 0) return {1, 0};
  if (rise == 0) return least <= 0 ? Steps{0, longer} : Steps{1, 0};
  const int64_t first = least <= 0 ? 0 : CeilDiv(2 * longer * least - longer, 2 * rise);
  const int64_t last = CeilDiv(2 * longer * most + longer, 2 * rise) - 1;
  return {first, std::min(last, longer)};
}

// The walk itself from step `first` to step `last`, entered with the position
// and decision value the walk from step 0 has there.
template <typename Visit>
void Walk(int x1, int y1, int x2, int y2, const Steps& steps, Visit visit) {
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const int64_t longer = x_major ? dx : dy;
  const int64_t shorter = x_major ? dy : dx;
  const int64_t first = std::max<int64_t>(steps.first, 0);
  const int64_t last = std::min(steps.last, longer);
  const int64_t minor_moves = first == 0 ? 0 : (2 * shorter * first + longer) / (2 * longer);
  int x = static_cast<int>(x1 + sx * (x_major ? first : minor_moves));
  int y = static_cast<int>(y1 + sy * (x_major ? minor_moves : first));
  int decision = static_cast<int>(2 * shorter * (first + 1) - longer - 2 * longer * minor_moves);
  const int diagonal = static_cast<int>(2 * shorter - 2 * longer);
  const int straight = static_cast<int>(2 * shorter);
  const int ax = x_major ? sx : 0;
  const int ay = x_major ? 0 : sy;
  // Without branches: which way a step goes is as good as random on a slope.
  for (int k = static_cast<int>(first); k <= last; ++k) {
    visit(k, x, y);
    const bool both = decision >= 0;
    x += both ? sx : ax;
    y += both ? sy : ay;
    decision += both ? diagonal : straight;
  }
}

}  // namespace line_pixels

// Calls visit(k, x, y) for the Bresenham pixels from (x1, y1) to (x2, y2), k
// counting from 0 at (x1, y1): max(|dx|, |dy|) + 1 pixels, both ends included,
// one per step along the longer axis. The decision value starts at
// 2 * shorter - longer; at 0 or more the step goes along both axes and the
// value grows by 2 * shorter - 2 * longer, otherwise along the longer axis only
// and it grows by 2 * shorter. Exact while coordinates stay within +-2^29.
template <typename Visit>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  const int64_t longer = std::max(std::abs(int64_t{x2} - x1), std::abs(int64_t{y2} - y1));
  line_pixels::Walk(x1, y1, x2, y2, {0, longer}, visit);
}

// The same for only those pixels that lie in `clip`, with the same k. The cut
// is made once, before the first pixel: the walk starts at the first step
// inside and ends at the last.
template <typename Visit>
void ForEachLinePixel(int x1, int y1, int x2, int y2, const PixelRect& clip, Visit visit) {
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int64_t longer = std::max(dx, dy);
  if (clip.Contains(x1, y1) && clip.Contains(x2, y2)) {
    line_pixels::Walk(x1, y1, x2, y2, {0, longer}, visit);
    return;
  }
  const line_pixels::Steps across = line_pixels::StepsInside(x1, x2 >= x1 ? 1 : -1, clip.x1, clip.x2, dx, longer);
  const line_pixels::Steps down = line_pixels::StepsInside(y1, y2 >= y1 ? 1 : -1, clip.y1, clip.y2, dy, longer);
  const line_pixels::Steps inside{std::max(across.first, down.first), std::min(across.last, down.last)};
  if (inside.first <= inside.last) line_pixels::Walk(x1, y1, x2, y2, inside, visit);
}

}  // namespace kes::platform
