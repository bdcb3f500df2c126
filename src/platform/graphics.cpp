#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/line_pixels.h"
#include "shared/errors.h"

namespace kes::platform {

namespace {

// Pixel coordinates farther out than this are clipped before rasterising, so
// that a line towards a huge coordinate neither overflows nor takes forever.
constexpr double kRasterLimit = 30000.0;
constexpr double kClipMargin = 1000.0;

// To the nearest pixel, halves to even, as std::nearbyint rounds but without
// a library call: after adding 1.5 * 2^52 a double keeps no fraction bits, so
// the addition itself rounds. Exact for |v| < 2^51; callers pass far less.
int RoundPixel(double v) {
  constexpr double kNoFraction = 6755399441055744.0;
  return static_cast<int>((v + kNoFraction) - kNoFraction);
}

// Out of line, so that the coordinate mapping stays small enough to inline.
[[noreturn]] void RaiseNonFinite() { Raise(ErrorCode::DivisionByZero, "drawing coordinate"); }

// Within the raster limit: drawn as it is. A NaN or infinite coordinate maps
// to one that never is, so the points and lines look for those only among
// the far ones.
bool NearEnough(double x, double y) { return std::fabs(x) <= kRasterLimit && std::fabs(y) <= kRasterLimit; }

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ox = x1;
  const double oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// Solid lines along a row or a column, cut to `clip` and filled.
void FillAcross(uint8_t* pixels, int y, int x1, int x2, const PixelRect& clip, uint8_t colour) {
  if (y < clip.y1 || y > clip.y2) return;
  const int left = std::max(std::min(x1, x2), clip.x1);
  const int right = std::min(std::max(x1, x2), clip.x2);
  if (left <= right) std::memset(pixels + y * Screen::kWidth + left, colour, right - left + 1);
}

void FillDown(uint8_t* pixels, int x, int y1, int y2, const PixelRect& clip, uint8_t colour) {
  if (x < clip.x1 || x > clip.x2) return;
  const int top = std::max(std::min(y1, y2), clip.y1);
  const int bottom = std::min(std::max(y1, y2), clip.y2);
#pragma GCC unroll 4
  for (int at = top * Screen::kWidth + x; at <= bottom * Screen::kWidth + x; at += Screen::kWidth) pixels[at] = colour;
}

}  // namespace

Graphics::Graphics(Screen& screen) : screen_(screen) {}

void Graphics::SetMode(ScreenMode mode) {
  screen_.SetMode(mode);
  ResetViewport();
  ResetTextViewport();
  Locate(1, 1);
}

void Graphics::SetViewport(int x1, int y1, int x2, int y2, bool relative_origin, std::optional<uint8_t> fill,
                           std::optional<uint8_t> border) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  view_ = PixelRect{std::clamp(x1, 0, Screen::kWidth - 1), std::clamp(y1, 0, Screen::kHeight - 1),
                    std::clamp(x2, 0, Screen::kWidth - 1), std::clamp(y2, 0, Screen::kHeight - 1)};
  view_active_ = true;
  view_relative_ = relative_origin;
  world_active_ = false;
  if (fill) screen_.FillRect(view_.x1, view_.y1, view_.x2, view_.y2, *fill);
  if (border) {
    const PixelRect frame{view_.x1 - 1, view_.y1 - 1, view_.x2 + 1, view_.y2 + 1};
    for (int x = frame.x1; x <= frame.x2; ++x) {
      screen_.SetPixel(x, frame.y1, *border);
      screen_.SetPixel(x, frame.y2, *border);
    }
    for (int y = frame.y1; y <= frame.y2; ++y) {
      screen_.SetPixel(frame.x1, y, *border);
      screen_.SetPixel(frame.x2, y, *border);
    }
    screen_.NoteChange();
  }
}

void Graphics::ResetViewport() {
  view_ = PixelRect{};
  view_active_ = false;
  view_relative_ = false;
  world_active_ = false;
}

void Graphics::SetWorld(float x1, float y1, float x2, float y2) {
  world_x1_ = std::min(x1, x2);
  world_x2_ = std::max(x1, x2);
  world_y1_ = std::min(y1, y2);
  world_y2_ = std::max(y1, y2);
  world_active_ = world_x1_ != world_x2_ && world_y1_ != world_y2_;
}

void Graphics::ResetWorld() { world_active_ = false; }

// Inline: every primitive maps its points, and a call costs more than most
// mappings do.
inline Graphics::PixelPoint Graphics::Map(float x, float y) const {
  if (!std::isfinite(x) || !std::isfinite(y)) RaiseNonFinite();
  return MapFinite(x, y);
}

inline Graphics::PixelPoint Graphics::MapFinite(float x, float y) const {
  double fx = x;
  double fy = y;
  if (world_active_) {
    fx = view_.x1 + (fx - world_x1_) * (view_.x2 - view_.x1) / (world_x2_ - world_x1_);
    fy = view_.y2 - (fy - world_y1_) * (view_.y2 - view_.y1) / (world_y2_ - world_y1_);
  } else if (view_relative_) {
    fx += view_.x1;
    fy += view_.y1;
  }
  return {fx, fy};
}

namespace {

// A styled line along an axis moves by the same amount at every step, so the
// steps of each set bit of the pattern (every 16th, from the bit's own phase)
// are written in a stride of their own. No step shares a pixel with another,
// so the order of the writes does not matter.
void DashedAlongAxis(uint8_t* pixels, const PixelRect& clip, int x1, int y1, int x2, int y2, uint8_t colour,
                     uint16_t style) {
  const line_pixels::Steps inside = line_pixels::StepsIn(clip, x1, y1, x2, y2);
  if (inside.first > inside.last) return;
  const auto first = static_cast<int>(inside.first);
  const auto last = static_cast<int>(inside.last);
  const int step = line_pixels::AxisStep(x1, y1, x2, y2);
  const int origin = y1 * Screen::kWidth + x1;
  for (int phase = 0; phase < 16; ++phase) {
    if (!(style & (0x8000u >> phase))) continue;
    const int k0 = first + (phase - first % 16 + 16) % 16;
    for (int k = k0, at = origin + k0 * step; k <= last; k += 16, at += 16 * step) pixels[at] = colour;
  }
}

// The walks of slanted and styled lines, out of line: the solid lines along an
// axis, most of a chart's, are filled without paying for their registers.
[[gnu::noinline]] void DashedLine(uint8_t* pixels, const PixelRect& clip, int x1, int y1, int x2, int y2,
                                  uint8_t colour, uint16_t style) {
  if (x1 == x2 || y1 == y2) {
    DashedAlongAxis(pixels, clip, x1, y1, x2, y2, colour, style);
    return;
  }
  ForEachLinePixelIn(clip, x1, y1, x2, y2, [pixels, colour, style](int k, int at) {
    if (style & (0x8000u >> (static_cast<unsigned>(k) % 16))) pixels[at] = colour;
  });
}

[[gnu::noinline]] void SlantedLine(uint8_t* pixels, const PixelRect& clip, int x1, int y1, int x2, int y2,
                                   uint8_t colour) {
  ForEachLinePixelIn(clip, x1, y1, x2, y2, [pixels, colour](int, int at) { pixels[at] = colour; });
}

}  // namespace

inline void Graphics::RasterLine(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t style) {
  // A raw pointer and captures by value: a byte written through the pointer
  // could otherwise alias them and force a reload at every pixel.
  uint8_t* const pixels = screen_.writable_pixels().data();
  colour &= 0x0F;
  if (style != 0xFFFF) {
    DashedLine(pixels, view_, x1, y1, x2, y2, colour, style);
  } else if (y1 == y2) {
    FillAcross(pixels, y1, x1, x2, view_, colour);
  } else if (x1 == x2) {
    FillDown(pixels, x1, y1, y2, view_, colour);
  } else {
    SlantedLine(pixels, view_, x1, y1, x2, y2, colour);
  }
}

void Graphics::Point(float x, float y, std::optional<uint8_t> colour) {
  const PixelPoint p = MapFinite(x, y);
  if (NearEnough(p.x, p.y)) {
    const int px = RoundPixel(p.x);
    const int py = RoundPixel(p.y);
    if (view_.Contains(px, py)) screen_.SetPixel(px, py, colour.value_or(colour_));
  } else if (!std::isfinite(x) || !std::isfinite(y)) {
    RaiseNonFinite();
  }
  last_x_ = x;
  last_y_ = y;
  screen_.NoteChange();
}

void Graphics::Line(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour, uint16_t style) {
  PixelPoint a = MapFinite(x1, y1);
  PixelPoint b = MapFinite(x2, y2);
  const bool near = NearEnough(a.x, a.y) && NearEnough(b.x, b.y);
  if (!near && (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))) {
    RaiseNonFinite();
  }
  last_x_ = x2;
  last_y_ = y2;
  if (!near && !ClipSegment(a.x, a.y, b.x, b.y, -kClipMargin, Screen::kWidth + kClipMargin)) return;
  RasterLine(RoundPixel(a.x), RoundPixel(a.y), RoundPixel(b.x), RoundPixel(b.y), colour.value_or(colour_), style);
  screen_.NoteChange();
}

void Graphics::LineTo(float x, float y, std::optional<uint8_t> colour, uint16_t style) {
  Line(last_x_, last_y_, x, y, colour, style);
}

void Graphics::Box(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x2, y1, x2, y2, colour);
  Line(x2, y2, x1, y2, colour);
  Line(x1, y2, x1, y1, colour);
  last_x_ = x2;
  last_y_ = y2;
}

void Graphics::FillBox(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour) {
  const auto pixel = [](double v, int limit) { return RoundPixel(std::clamp(v, -1.0, static_cast<double>(limit))); };
  const PixelPoint a = Map(x1, y1);
  const PixelPoint b = Map(x2, y2);
  const int left = std::max(std::min(pixel(a.x, Screen::kWidth), pixel(b.x, Screen::kWidth)), view_.x1);
  const int right = std::min(std::max(pixel(a.x, Screen::kWidth), pixel(b.x, Screen::kWidth)), view_.x2);
  const int top = std::max(std::min(pixel(a.y, Screen::kHeight), pixel(b.y, Screen::kHeight)), view_.y1);
  const int bottom = std::min(std::max(pixel(a.y, Screen::kHeight), pixel(b.y, Screen::kHeight)), view_.y2);
  if (left <= right && top <= bottom) screen_.FillRect(left, top, right, bottom, colour.value_or(colour_));
  last_x_ = x2;
  last_y_ = y2;
}

void Graphics::ClearViewport(uint8_t colour) {
  if (view_active_) {
    screen_.FillRect(view_.x1, view_.y1, view_.x2, view_.y2, colour);
  } else {
    screen_.FillRect(0, 0, Screen::kWidth - 1, Screen::kHeight - 1, colour);
  }
}

}  // namespace kes::platform
