// The graphics context the programs draw with: current colour, clipping
// viewport with an absolute or moved origin, world coordinates, points, lines
// with a style pattern, boxes, and text at a row and column with a cursor that
// advances inside a text viewport.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/palette.h"
#include "platform/screen.h"

namespace kes::platform {

struct PixelRect {
  int x1 = 0, y1 = 0, x2 = Screen::kWidth - 1, y2 = Screen::kHeight - 1;  // inclusive
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The colour word of the graphics text routine and XorLine: high byte one
// value (background, or the combining function), low byte the colour.
constexpr uint16_t ColourWord(uint8_t high, uint8_t low) { return static_cast<uint16_t>(high << 8 | low); }

class Graphics {
 public:
  explicit Graphics(Screen& screen);

  Screen& screen() { return screen_; }

  // Switches the screen mode (which clears it) and resets viewport, world
  // coordinates, text viewport and cursor.
  void SetMode(ScreenMode mode);

  // Called for character 7 written as text.
  void SetBellHandler(std::function<void()> bell) { bell_ = std::move(bell); }

  uint8_t colour() const { return colour_; }
  void SetColour(uint8_t colour) { colour_ = colour & 0x0F; }
  // The background of text written in the text modes.
  uint8_t background() const { return background_; }
  void SetBackground(uint8_t colour) { background_ = colour & 0x0F; }

  // What a drawing sets for itself and puts back when it is done (see
  // GraphicsStateSaver).
  struct State {
    uint8_t colour, background;
  };
  State state() const { return State{colour_, background_}; }
  void Restore(const State& state) {
    colour_ = state.colour;
    background_ = state.background;
  }

  // --- Viewport and world coordinates ---------------------------------------
  // Limits drawing to the inclusive rectangle. With `relative_origin` the
  // coordinates of later drawing count from its top-left corner, otherwise they
  // stay absolute. `fill` paints the rectangle; `border` draws a frame one pixel
  // outside it. Setting a viewport drops the world coordinates.
  void SetViewport(int x1, int y1, int x2, int y2, bool relative_origin,
                   std::optional<uint8_t> fill = {}, std::optional<uint8_t> border = {});
  void ResetViewport();
  const PixelRect& viewport() const { return view_; }
  bool viewport_active() const { return view_active_; }

  // World coordinates over the viewport: x from x1 (left) to x2 (right), y
  // from y1 (bottom) to y2 (top), y growing upwards.
  void SetWorld(float x1, float y1, float x2, float y2);
  void ResetWorld();

  // --- Drawing, in world coordinates when they are set, else in pixels -----
  // Coordinates are rounded to the nearest pixel (halves to even). A NaN or
  // infinite coordinate raises error 11: it can only come from a division by
  // zero, and nothing is drawn.
  void Point(float x, float y, std::optional<uint8_t> colour = {});
  void Line(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour = {},
            uint16_t style = 0xFFFF);
  // A line from the last point drawn to (x, y).
  void LineTo(float x, float y, std::optional<uint8_t> colour = {}, uint16_t style = 0xFFFF);
  void Box(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour = {});
  void FillBox(float x1, float y1, float x2, float y2, std::optional<uint8_t> colour = {});
  // Fills the viewport (or the whole screen without one) with `colour`.
  void ClearViewport(uint8_t colour = ega::kBlack);

  // --- Text -----------------------------------------------------------------
  void Locate(int row, int col);
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  // Writes text at the cursor in the current colour (on background 0 in the
  // graphics mode, on the background colour in the text modes) and advances
  // the cursor; past column 80 it continues on the next line, and past the
  // bottom of the text viewport the viewport scrolls up. Character 7 sounds
  // the bell, 13 and 10 end the line.
  void Print(std::string_view text);
  void NewLine();
  // Limits text output (and its scrolling) to rows top..bottom.
  void SetTextViewport(int top, int bottom);
  void ResetTextViewport();
  int text_top() const { return text_top_; }
  int text_bottom() const { return text_bottom_; }

  // Clears the active viewport if one is set, else the rows of the text
  // viewport; then puts the cursor at the text viewport's first row, column 1.
  void ClearScreen();

  // The graphics text routine: text at a text row and column straight into the
  // pixels, one 8-pixel cell per character; the colour word's high byte is the
  // background painted over each whole cell and its low byte the foreground of
  // the glyph's bits. Characters past column 80 are cut. The cursor is not moved.
  void GraphicsText(int row, int col, std::string_view text, uint16_t colour_word);
  // The same with the text's top at pixel row y instead of a text row.
  void GraphicsTextAtY(int y, int col, std::string_view text, uint16_t colour_word);
  // The glyphs' bits only, in the foreground colour, over whatever lies beneath.
  void GraphicsTextOver(int row, int col, std::string_view text, uint8_t colour);

 private:
  struct PixelPoint {
    double x, y;
  };
  // Screen pixel position (unrounded) of a point given in drawing coordinates;
  // Map raises error 11 for a coordinate that is not finite.
  PixelPoint Map(float x, float y) const;
  PixelPoint MapFinite(float x, float y) const;
  void RasterLine(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t style);
  // Writes as much of `run` (no bells or line ends in it) as fits on the
  // cursor's row, moves the cursor past it and returns how much that was.
  std::size_t PutRun(std::string_view run);

  Screen& screen_;
  std::function<void()> bell_;
  uint8_t colour_ = ega::kWhite;
  uint8_t background_ = ega::kBlack;

  PixelRect view_;
  bool view_active_ = false;
  bool view_relative_ = false;
  bool world_active_ = false;
  float world_x1_ = 0, world_y1_ = 0, world_x2_ = 1, world_y2_ = 1;
  float last_x_ = 0, last_y_ = 0;  // last point, in the coordinates it was given in

  int cursor_row_ = 1;
  int cursor_col_ = 1;
  bool wrap_pending_ = false;
  int text_top_ = 1;
  int text_bottom_ = 43;
};

// Saves the colours of a graphics context and puts them back when it goes out
// of scope, so that a study or a screen that draws in colours of its own
// leaves the colour as it found it. The viewport and the world coordinates
// are not part of it: the drawing limit a study sets stays until the chart
// screen loop lifts it before the next key, and world coordinates are
// dropped by the drawing that set them. A scope left by an error leaves the
// colours as the failure left them, as the error handler has always found
// them.
class GraphicsStateSaver {
 public:
  explicit GraphicsStateSaver(Graphics& graphics)
      : graphics_(graphics), saved_(graphics.state()), errors_(std::uncaught_exceptions()) {}
  ~GraphicsStateSaver() {
    if (std::uncaught_exceptions() == errors_) graphics_.Restore(saved_);
  }
  GraphicsStateSaver(const GraphicsStateSaver&) = delete;
  GraphicsStateSaver& operator=(const GraphicsStateSaver&) = delete;

 private:
  Graphics& graphics_;
  const Graphics::State saved_;
  const int errors_;  // errors on their way out when the state was saved
};

// The programs' exclusive-or line: the Bresenham pixels from (x1, y1) to
// (x2, y2), both ends included, each combined once with the colour in the low
// byte of `colour_word` by the function in its high byte (0x18 exclusive or,
// 0x10 or, 0x08 and, 0x00 replace). It ignores the viewport and does not move
// the last point; pixels off the screen are skipped.
void XorLine(Screen& screen, int x1, int y1, int x2, int y2, uint16_t colour_word);

}  // namespace kes::platform
