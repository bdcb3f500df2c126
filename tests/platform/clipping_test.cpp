// Lines and glyphs that meet the edge of the viewport or of the screen: every
// primitive is cut once before its first pixel, so these compare whole
// pictures with the pixels the drawing rules give one at a time, each pixel
// clipped on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace kes::platform {
namespace {

struct RulePixel {
  int k, x, y;
};

// The line's pixels by its rule, one step at a time from (x1, y1), unclipped.
std::vector<RulePixel> RulePixels(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const int longer = std::max(dx, dy);
  const int shorter = std::min(dx, dy);
  int decision = 2 * shorter - longer;
  int x = x1;
  int y = y1;
  std::vector<RulePixel> pixels;
  for (int k = 0; k <= longer; ++k) {
    pixels.push_back({k, x, y});
    if (decision >= 0) {
      x += sx;
      y += sy;
      decision += 2 * shorter - 2 * longer;
    } else {
      if (dx >= dy) {
        x += sx;
      } else {
        y += sy;
      }
      decision += 2 * shorter;
    }
  }
  return pixels;
}

using Picture = std::vector<uint8_t>;

// A rectangle of the screen that a test looks at, and its pixels row by row.
struct Window {
  int x, y, width, height;
  int Index(int px, int py) const { return (py - y) * width + px - x; }
  bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

const Window kWholeScreen{0, 0, Screen::kWidth, Screen::kHeight};

Picture PictureOf(const Screen& screen, const Window& w = kWholeScreen) {
  Picture picture;
  for (int py = w.y; py < w.y + w.height; ++py) {
    const auto row = screen.pixels().subspan(static_cast<std::size_t>(py * Screen::kWidth + w.x), w.width);
    picture.insert(picture.end(), row.begin(), row.end());
  }
  return picture;
}

// The first pixel where two pictures of the window differ, or success.
testing::AssertionResult SamePicture(const Picture& drawn, const Picture& expected, const Window& w = kWholeScreen) {
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] != expected[i]) {
      return testing::AssertionFailure() << "pixel (" << w.x + static_cast<int>(i) % w.width << ", "
                                         << w.y + static_cast<int>(i) / w.width << ") is " << int{drawn[i]}
                                         << ", expected " << int{expected[i]};
    }
  }
  return testing::AssertionSuccess();
}

// A picture in which every pixel differs from its neighbours, so that a pixel
// written where it should not be shows.
void Pattern(Screen& screen) {
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) screen.SetPixel(x, y, static_cast<uint8_t>((x + 3 * y) % 16));
  }
}

std::string LineName(int x1, int y1, int x2, int y2, uint16_t style) {
  std::ostringstream name;
  name << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ") style 0x" << std::hex << style;
  return name.str();
}

constexpr uint8_t kInk = 5;
constexpr std::array<uint16_t, 3> kStyles{0xFFFF, 0xCCCC, 0x8421};

// Points inside, on and just outside each edge of the viewport 20..29; every
// line between two of them lies in the window.
constexpr std::array<int, 9> kAroundTheViewport{14, 19, 20, 21, 24, 28, 29, 30, 35};
const PixelRect kViewport{20, 20, 29, 29};
const Window kAroundTheViewportWindow{0, 0, 64, 64};

Picture ExpectedLine(const PixelRect& clip, int x1, int y1, int x2, int y2, uint16_t style,
                     const Window& w = kWholeScreen) {
  Picture expected(static_cast<std::size_t>(w.width) * w.height, 0);
  for (const RulePixel& p : RulePixels(x1, y1, x2, y2)) {
    if (clip.Contains(p.x, p.y) && w.Contains(p.x, p.y) && (style & (0x8000 >> (p.k % 16)))) {
      expected[w.Index(p.x, p.y)] = kInk;
    }
  }
  return expected;
}

TEST(LineClipping, EveryLineBetweenPointsAroundTheViewportKeepsItsPixelsAndItsPattern) {
  Screen screen;
  Graphics g(screen);
  for (int x1 : kAroundTheViewport) {
    for (int y1 : kAroundTheViewport) {
      for (int x2 : kAroundTheViewport) {
        for (int y2 : kAroundTheViewport) {
          // Solid lines are filled or walked; the sparse pattern shows the
          // phase of a line whose first pixels are cut.
          for (uint16_t style : {uint16_t{0xFFFF}, uint16_t{0x8421}}) {
            SCOPED_TRACE(LineName(x1, y1, x2, y2, style));
            const Window& w = kAroundTheViewportWindow;
            screen.FillRect(w.x, w.y, w.x + w.width - 1, w.y + w.height - 1, 0);
            g.SetViewport(kViewport.x1, kViewport.y1, kViewport.x2, kViewport.y2, false);
            g.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                   kInk, style);
            ASSERT_TRUE(SamePicture(PictureOf(screen, w), ExpectedLine(kViewport, x1, y1, x2, y2, style, w), w));
          }
        }
      }
    }
  }
}

struct LongLine {
  int x1, y1, x2, y2;
};

// Lines from far off the screen through a small viewport, in every octant:
// the walk starts hundreds of steps after the line's first end.
constexpr LongLine kLongLines[] = {
    {-1000, 24, 1600, 27}, {1600, 27, -1000, 24}, {22, -1000, 27, 1300}, {27, 1300, 22, -1000},
    {-900, -880, 900, 930}, {900, 930, -900, -880}, {-600, 700, 640, -570}, {-5, 24, 60, 25},
    {24, -5, 25, 60},       {-300, 29, 300, 20},    {20, -300, 29, 300},   {-3000, -2990, 3000, 3010},
};

TEST(LineClipping, LinesFromFarOffTheScreenLeaveNoPixelOutsideTheViewport) {
  for (const LongLine& line : kLongLines) {
    for (uint16_t style : kStyles) {
      SCOPED_TRACE(LineName(line.x1, line.y1, line.x2, line.y2, style));
      Screen screen;
      Graphics g(screen);
      g.SetViewport(kViewport.x1, kViewport.y1, kViewport.x2, kViewport.y2, false);
      g.Line(static_cast<float>(line.x1), static_cast<float>(line.y1), static_cast<float>(line.x2),
             static_cast<float>(line.y2), kInk, style);
      EXPECT_TRUE(SamePicture(PictureOf(screen), ExpectedLine(kViewport, line.x1, line.y1, line.x2, line.y2, style)));
    }
  }
}

TEST(LineClipping, WholeScreenViewportTakesLinesUpToTheLastRowAndColumn) {
  const PixelRect whole{};
  for (const LongLine& line : {LongLine{-20, 349, 700, 349}, LongLine{639, -20, 639, 400},
                               LongLine{600, 300, 700, 380}, LongLine{-40, -30, 10, 8}}) {
    SCOPED_TRACE(LineName(line.x1, line.y1, line.x2, line.y2, 0xFFFF));
    Screen screen;
    Graphics g(screen);
    g.Line(static_cast<float>(line.x1), static_cast<float>(line.y1), static_cast<float>(line.x2),
           static_cast<float>(line.y2), kInk);
    EXPECT_TRUE(SamePicture(PictureOf(screen), ExpectedLine(whole, line.x1, line.y1, line.x2, line.y2, 0xFFFF)));
  }
}

// Lines of up to 1023 steps place each pixel from its step number, longer
// ones walk a decision value; both give the rule's pixels at the longest
// lengths on either side of the change, in all eight octants, with slopes
// whose quotients come closest to a whole number.
TEST(LineClipping, LinesOnEitherSideOfTheDirectLengthKeepTheRulesPixels) {
  const PixelRect whole{};
  for (const int longer : {1022, 1023, 1024}) {
    for (const int shorter : {1, longer / 3, longer / 2 + 1, longer - 1, longer}) {
      for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) {
          for (const bool x_major : {true, false}) {
            const int x1 = 320 - sx * 200;
            const int y1 = 175 - sy * 150;
            const int x2 = x1 + sx * (x_major ? longer : shorter);
            const int y2 = y1 + sy * (x_major ? shorter : longer);
            for (uint16_t style : kStyles) {
              SCOPED_TRACE(LineName(x1, y1, x2, y2, style));
              Screen screen;
              Graphics g(screen);
              g.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                     kInk, style);
              ASSERT_TRUE(SamePicture(PictureOf(screen), ExpectedLine(whole, x1, y1, x2, y2, style)));
            }
          }
        }
      }
    }
  }
}

// Points around one corner of the screen, and a window over that corner; the
// exclusive-or line clips to the screen and nothing else.
struct Corner {
  std::array<int, 6> xs, ys;
  Window window;
};

constexpr Corner kTopLeft{{-9, -1, 0, 1, 5, 12}, {-9, -1, 0, 1, 5, 12}, {0, 0, 32, 32}};
constexpr Corner kBottomRight{{627, 634, 638, 639, 640, 648}, {337, 344, 348, 349, 350, 358}, {608, 318, 32, 32}};

void ExpectXorLinesClipToTheScreen(const Corner& corner) {
  Screen screen;
  Pattern(screen);
  const Window& w = corner.window;
  const Picture pattern = PictureOf(screen, w);
  for (int x1 : corner.xs) {
    for (int y1 : corner.ys) {
      for (int x2 : corner.xs) {
        for (int y2 : corner.ys) {
          SCOPED_TRACE(LineName(x1, y1, x2, y2, 0xFFFF));
          Picture expected = pattern;
          for (const RulePixel& p : RulePixels(x1, y1, x2, y2)) {
            if (Screen::OnScreen(p.x, p.y)) expected[w.Index(p.x, p.y)] ^= 13;
          }
          XorLine(screen, x1, y1, x2, y2, ColourWord(0x18, 13));
          ASSERT_TRUE(SamePicture(PictureOf(screen, w), expected, w));
          XorLine(screen, x1, y1, x2, y2, ColourWord(0x18, 13));
          ASSERT_TRUE(SamePicture(PictureOf(screen, w), pattern, w));
        }
      }
    }
  }
}

TEST(XorLineClipping, LinesAcrossTheTopLeftCornerTouchOnlyTheScreen) { ExpectXorLinesClipToTheScreen(kTopLeft); }

TEST(XorLineClipping, LinesAcrossTheBottomRightCornerTouchOnlyTheScreen) {
  ExpectXorLinesClipToTheScreen(kBottomRight);
}

TEST(XorLineClipping, LinesFromFarOffTheScreenCombineOnlyTheirPixelsOnIt) {
  for (const LongLine& line : kLongLines) {
    SCOPED_TRACE(LineName(line.x1, line.y1, line.x2, line.y2, 0xFFFF));
    Screen screen;
    Pattern(screen);
    Picture expected = PictureOf(screen);
    for (const RulePixel& p : RulePixels(line.x1, line.y1, line.x2, line.y2)) {
      if (Screen::OnScreen(p.x, p.y)) expected[p.y * Screen::kWidth + p.x] ^= 13;
    }
    XorLine(screen, line.x1, line.y1, line.x2, line.y2, ColourWord(0x18, 13));
    EXPECT_TRUE(SamePicture(PictureOf(screen), expected));
  }
}

// ---- Glyphs at the edges of the screen ----

struct GlyphMode {
  ScreenMode mode;
  std::vector<int> ys;  // tops of the glyph: off, across and on each edge
};

const GlyphMode kGlyphModes[] = {
    {ScreenMode::Graphics, {-8, -3, 0, 342, 345, 349, 350}},
    {ScreenMode::Text25, {-14, -5, 0, 336, 340, 349}},
};

constexpr std::array<int, 10> kGlyphXs{-8, -5, -1, 0, 628, 632, 633, 636, 639, 640};
// The full block, a letter, the blank, and runs of blanks, which are filled a
// row at a time where they lie wholly on the screen.
const std::array<std::string, 5> kGlyphTexts{"\xDB", "g", " ", "   ", "  g  "};

TEST(GlyphClipping, GlyphsAcrossEveryEdgeDrawOnlyTheirCellsPartOnTheScreen) {
  constexpr uint8_t kFg = 14;
  constexpr uint8_t kBg = 1;
  for (const GlyphMode& mode : kGlyphModes) {
    Screen screen;
    screen.SetMode(mode.mode);
    const Font& font = screen.font();
    Pattern(screen);
    for (int y : mode.ys) {
      // Whole rows around the cell: a row written past the right edge would
      // show at the left of the next one.
      const int top = std::clamp(y - 8, 0, Screen::kHeight);
      const Window w{0, top, Screen::kWidth, std::clamp(y + font.height() + 8, 0, Screen::kHeight) - top};
      const Picture pattern = PictureOf(screen, w);
      for (int x : kGlyphXs) {
        for (const std::string& text : kGlyphTexts) {
          for (bool transparent : {false, true}) {
            SCOPED_TRACE(testing::Message() << "glyphs \"" << text << "\" at (" << x << ", " << y << ")"
                                            << (transparent ? " over the picture" : "") << " in "
                                            << font.height() << "-row cells");
            Picture expected = pattern;
            for (size_t i = 0; i < text.size(); ++i) {
              const int left = x + static_cast<int>(i) * Font::kWidth;
              for (int r = 0; r < font.height(); ++r) {
                for (int c = 0; c < Font::kWidth; ++c) {
                  if (!Screen::OnScreen(left + c, y + r)) continue;
                  uint8_t& pixel = expected[w.Index(left + c, y + r)];
                  if (font.Row(static_cast<uint8_t>(text[i]), r) & (0x80 >> c)) {
                    pixel = kFg;
                  } else if (!transparent) {
                    pixel = kBg;
                  }
                }
              }
            }
            screen.DrawGlyphs(x, y, text, kFg, kBg, transparent);
            ASSERT_TRUE(SamePicture(PictureOf(screen, w), expected, w));
            // Only the cells under the glyphs' middles are recorded, where they are on the grid.
            const int row = (y + font.height() / 2) / font.height() + 1;
            std::vector<int> cols;
            for (size_t i = 0; i < text.size(); ++i) {
              cols.push_back((x + static_cast<int>(i) * Font::kWidth + Font::kWidth / 2) / Font::kWidth + 1);
            }
            for (int r = 1; r <= screen.rows(); ++r) {
              for (int c = 1; c <= Screen::kColumns; ++c) {
                ASSERT_EQ(screen.cell(r, c).written, r == row && std::ranges::count(cols, c) > 0)
                    << "cell " << r << ", " << c;
              }
            }
            for (int c : cols) screen.SetCell(row, c, TextCell{});
            std::copy(pattern.begin(), pattern.end(), screen.writable_pixels().begin() + top * Screen::kWidth);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kes::platform
