// Text output of the graphics context: the cursor, the text viewport, and the
// graphics text routine that draws straight into the pixels.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/keys.h"

namespace kes::platform {

namespace {

uint8_t Low(uint16_t word) { return static_cast<uint8_t>(word & 0x0F); }
uint8_t High(uint16_t word) { return static_cast<uint8_t>((word >> 8) & 0x0F); }

}  // namespace

void Graphics::Locate(int row, int col) {
  cursor_row_ = std::clamp(row, 1, screen_.rows());
  cursor_col_ = std::clamp(col, 1, Screen::kColumns);
  wrap_pending_ = false;
}

void Graphics::SetTextViewport(int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  text_top_ = std::clamp(top, 1, screen_.rows());
  text_bottom_ = std::clamp(bottom, 1, screen_.rows());
  Locate(text_top_, 1);
}

void Graphics::ResetTextViewport() {
  text_top_ = 1;
  text_bottom_ = screen_.rows();
}

void Graphics::NewLine() {
  wrap_pending_ = false;
  cursor_col_ = 1;
  if (cursor_row_ == text_bottom_) {
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.ScrollUp(text_top_, text_bottom_, graphics ? 0 : background_);
  } else if (cursor_row_ < screen_.rows()) {
    ++cursor_row_;
  }
}

void Graphics::PutChar(uint8_t ch) {
  if (wrap_pending_) NewLine();
  const uint8_t bg = screen_.mode() == ScreenMode::Graphics ? 0 : background_;
  screen_.WriteCell(cursor_row_, cursor_col_, ch, colour_, bg);
  if (cursor_col_ == Screen::kColumns) {
    wrap_pending_ = true;
  } else {
    ++cursor_col_;
  }
}

void Graphics::Print(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    if (ch == ascii::kBell) {
      if (bell_) bell_();
    } else if (ch == '\r' || ch == '\n') {
      NewLine();
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      PutChar(ch);
    }
  }
}

void Graphics::ClearScreen() {
  if (view_active_) {
    ClearViewport(0);
  } else if (text_top_ == 1 && text_bottom_ == screen_.rows()) {
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.FillRect(0, 0, Screen::kWidth - 1, Screen::kHeight - 1, graphics ? 0 : background_);
  } else {
    const int h = screen_.cell_height();
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.FillRect(0, (text_top_ - 1) * h, Screen::kWidth - 1, text_bottom_ * h - 1, graphics ? 0 : background_);
  }
  Locate(text_top_, 1);
}

void Graphics::GraphicsText(int row, int col, std::string_view text, uint16_t colour_word) {
  GraphicsTextAtY((row - 1) * screen_.cell_height(), col, text, colour_word);
}

void Graphics::GraphicsTextAtY(int y, int col, std::string_view text, uint16_t colour_word) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (c > Screen::kColumns) break;
    if (c < 1) continue;
    screen_.DrawGlyph((c - 1) * 8, y, static_cast<uint8_t>(text[i]), Low(colour_word), High(colour_word));
  }
}

void Graphics::GraphicsTextOver(int row, int col, std::string_view text, uint8_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (c > Screen::kColumns) break;
    if (c < 1) continue;
    screen_.DrawGlyph((c - 1) * 8, (row - 1) * screen_.cell_height(), static_cast<uint8_t>(text[i]), colour, 0,
                      true);
  }
}

}  // namespace kes::platform
