// The pixels of a line, shared by the ordinary line, the exclusive-or line and
// the price chart's overlays.
//
// They are the Bresenham pixels from (x1, y1) to (x2, y2), both ends included:
// max(|dx|, |dy|) + 1 pixels, one per step k = 0, 1, ... along the longer
// axis. The decision value starts at 2 * shorter - longer; at 0 or more the
// step goes along both axes and the value grows by 2 * shorter - 2 * longer,
// otherwise along the longer axis only and it grows by 2 * shorter. Exact
// while coordinates stay within +-2^29.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/graphics.h"

namespace kes::platform {

namespace line_pixels {

// Steps of a walk, inclusive; none when first > last.
struct Steps {
  int64_t first, last;
};

constexpr int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b > 0 ? 1 : 0); }  // b > 0

// After k of the `longer` steps, a coordinate has moved
// n(k) = floor((2 * rise * k + longer) / (2 * longer)) pixels from `start` in
// direction `sign` (rise = longer on the longer axis, where n(k) = k). These
// are the steps at which it lies in lo..hi; n(k) only grows, so they form one
// run.
constexpr Steps StepsInside(int start, int sign, int lo, int hi, int64_t rise, int64_t longer) {
  const int64_t least = sign > 0 ? int64_t{lo} - start : int64_t{start} - hi;
  const int64_t most = sign > 0 ? int64_t{hi} - start : int64_t{start} - lo;
  if (most < 0) return {1, 0};
  if (rise == 0) return least <= 0 ? Steps{0, longer} : Steps{1, 0};
  const int64_t first = least <= 0 ? 0 : CeilDiv(2 * longer * least - longer, 2 * rise);
  const int64_t last = CeilDiv(2 * longer * most + longer, 2 * rise) - 1;
  return {first, std::min(last, longer)};
}

// The walk at its first step: where it stands, its decision value there, and
// the two ways a step can go.
struct Start {
  int first, last;
  int x, y;
  int decision, diagonal, straight;
  int along_x, along_y;  // a step along the longer axis only
  int sx, sy;            // a step along both
};

// `steps` is cut to the line's own; the decision value at step k follows from
// the n(k) moves along the shorter axis made before it.
inline Start StartAt(int x1, int y1, int x2, int y2, const Steps& steps) {
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool x_major = dx >= dy;
  const int64_t longer = x_major ? dx : dy;
  const int64_t shorter = x_major ? dy : dx;
  const int64_t first = std::max<int64_t>(steps.first, 0);
  const int64_t minor_moves = first == 0 ? 0 : (2 * shorter * first + longer) / (2 * longer);
  return {static_cast<int>(first),
          static_cast<int>(std::min(steps.last, longer)),
          static_cast<int>(x1 + sx * (x_major ? first : minor_moves)),
          static_cast<int>(y1 + sy * (x_major ? minor_moves : first)),
          static_cast<int>(2 * shorter * (first + 1) - longer - 2 * longer * minor_moves),
          static_cast<int>(2 * shorter - 2 * longer),
          static_cast<int>(2 * shorter),
          x_major ? sx : 0,
          x_major ? 0 : sy,
          sx,
          sy};
}

// Visits the steps of `start`, moving a position (an (x, y) or an index into
// the pixels) by `along` or `both` after each.
template <typename Position, typename Visit>
void Walk(const Start& start, Position at, Position along, Position both, Visit visit) {
  int decision = start.decision;
  for (int k = start.first; k <= start.last; ++k) {
    visit(k, at);
    if (decision >= 0) {
      at += both;
      decision += start.diagonal;
    } else {
      at += along;
      decision += start.straight;
    }
  }
}

// A line of fewer than kDirectSteps steps places each pixel straight from
// its step number: n(k) is found by multiplying 2 * shorter * k + longer by
// ceil(2^32 / (2 * longer)), which gives the quotient exactly while the
// dividend times (2 * longer - 1) stays below 2^32. No decision value is
// carried from step to step, so the processor has no branch to guess at each
// move along the shorter axis; in a chart's steep study lines those guesses
// cost more than the pixels.
constexpr int64_t kDirectSteps = 1024;
static_assert((2 * (kDirectSteps - 1) * (kDirectSteps - 1) + kDirectSteps - 1) * (2 * (kDirectSteps - 1) - 1) <
              (int64_t{1} << 32));

// Visits steps first..last of a line of `longer` (1 to kDirectSteps - 1)
// steps that starts at index `origin`, a step moving the index by `along` and
// a move along the shorter axis by kAcross. A constant kAcross costs no
// multiplication, which would double the multiplications of every pixel.
template <int kAcross, typename Visit>
void WalkDirect(const Steps& steps, int64_t shorter, int64_t longer, int origin, int along, Visit visit) {
  const auto first = static_cast<int>(steps.first);
  const auto last = static_cast<int>(steps.last);
  const uint64_t reciprocal = 0xFFFFFFFFu / static_cast<uint32_t>(2 * longer) + 1;
  const auto rise = static_cast<uint32_t>(2 * shorter);
  auto dividend = static_cast<uint32_t>(rise * first + longer);
  int at = origin + first * along;
  // Unrolled, like the other pixel loops: a pixel is a few instructions, and
  // the loop's own count and branch would be a large share of them.
#pragma GCC unroll 4
  for (int k = first; k <= last; ++k) {
    visit(k, at + kAcross * static_cast<int>((dividend * reciprocal) >> 32));
    at += along;
    dividend += rise;
  }
}

// The steps of the line from (x1, y1) to (x2, y2) whose pixels lie in `clip`.
inline Steps StepsIn(const PixelRect& clip, int x1, int y1, int x2, int y2) {
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int64_t longer = std::max(dx, dy);
  if (clip.Contains(x1, y1) && clip.Contains(x2, y2)) return {0, longer};
  const Steps across = StepsInside(x1, x2 >= x1 ? 1 : -1, clip.x1, clip.x2, dx, longer);
  const Steps down = StepsInside(y1, y2 >= y1 ? 1 : -1, clip.y1, clip.y2, dy, longer);
  return {std::max(across.first, down.first), std::min(across.last, down.last)};
}

// The move of the pixel index at each step of a line along an axis (0 for a
// line of one pixel).
inline int AxisStep(int x1, int y1, int x2, int y2) {
  if (x1 != x2) return x2 > x1 ? 1 : -1;
  if (y1 != y2) return y2 > y1 ? Screen::kWidth : -Screen::kWidth;
  return 0;
}

struct Point {
  int x, y;
  Point& operator+=(Point d) {
    x += d.x;
    y += d.y;
    return *this;
  }
};

}  // namespace line_pixels

// Calls visit(k, x, y) for every pixel of the line.
template <typename Visit>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  using line_pixels::Point;
  const line_pixels::Start s =
      line_pixels::StartAt(x1, y1, x2, y2, {0, std::numeric_limits<int64_t>::max()});
  line_pixels::Walk(s, Point{s.x, s.y}, Point{s.along_x, s.along_y}, Point{s.sx, s.sy},
                    [&visit](int k, Point p) { visit(k, p.x, p.y); });
}

// Calls visit(k, index) for the pixels of the line that lie in `clip` (a
// rectangle on the screen), index being y * Screen::kWidth + x. The cut is
// made once, before the first pixel: the walk starts at the first step inside
// and ends at the last.
template <typename Visit>
void ForEachLinePixelIn(const PixelRect& clip, int x1, int y1, int x2, int y2, Visit visit) {
  const int64_t dx = std::abs(int64_t{x2} - x1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int64_t longer = std::max(dx, dy);
  const line_pixels::Steps inside = line_pixels::StepsIn(clip, x1, y1, x2, y2);
  if (inside.first > inside.last) return;
  constexpr int kRow = Screen::kWidth;
  // A line along an axis moves by the same amount at every step.
  if (dx == 0 || dy == 0) {
    const int step = line_pixels::AxisStep(x1, y1, x2, y2);
    const auto last = static_cast<int>(inside.last);
    auto k = static_cast<int>(inside.first);
#pragma GCC unroll 4
    for (int at = y1 * kRow + x1 + k * step; k <= last; ++k, at += step) visit(k, at);
    return;
  }
  if (longer < line_pixels::kDirectSteps) {
    const int origin = y1 * kRow + x1;
    if (dx >= dy) {
      const int along = x2 >= x1 ? 1 : -1;
      y2 >= y1 ? line_pixels::WalkDirect<kRow>(inside, dy, longer, origin, along, visit)
               : line_pixels::WalkDirect<-kRow>(inside, dy, longer, origin, along, visit);
    } else {
      const int along = y2 >= y1 ? kRow : -kRow;
      x2 >= x1 ? line_pixels::WalkDirect<1>(inside, dx, longer, origin, along, visit)
               : line_pixels::WalkDirect<-1>(inside, dx, longer, origin, along, visit);
    }
    return;
  }
  const line_pixels::Start s = line_pixels::StartAt(x1, y1, x2, y2, inside);
  line_pixels::Walk(s, s.y * kRow + s.x, s.along_y * kRow + s.along_x, s.sy * kRow + s.sx, visit);
}

}  // namespace kes::platform
