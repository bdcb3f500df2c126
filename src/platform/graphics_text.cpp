// Text output of the graphics context: the cursor, the text viewport, and the
// graphics text routine that draws straight into the pixels.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/keys.h"

namespace kes::platform {

namespace {

// Picks the foreground from bits 0 to 3 of a colour word, and High the background from bits 8 to
// 11; the other bits are ignored. The word 0x010E gives colour 14 on 1.
uint8_t Low(uint16_t word) { return static_cast<uint8_t>(word & 0x0F); }
uint8_t High(uint16_t word) { return static_cast<uint8_t>((word >> 8) & 0x0F); }

struct RowPart {
  int x;
  std::string_view text;
};

// The characters of `text`, written from column `col` on, that fall into
// columns 1 to 80, with the pixel x of the first of them.
RowPart OnTheRow(int col, std::string_view text) {
  // At col -2 three characters lie left of the row, so "ABCDE" is cut to "DE" and starts at column
  // 1. The minimum keeps remove_prefix within a text shorter than the gap; that leaves an empty
  // text, which the callers do not draw.
  const std::size_t skipped = col < 1 ? std::min<std::size_t>(1 - col, text.size()) : 0;
  text.remove_prefix(skipped);
  const int first = col + static_cast<int>(skipped);
  // From column 79 there is room for 2 characters. Past the last column the subtraction could go
  // negative and become a huge unsigned count, hence the explicit 0.
  const std::size_t room = first > Screen::kColumns ? 0 : Screen::kColumns - first + 1;
  return {(first - 1) * Font::kWidth, text.substr(0, room)};
}

}  // namespace

void Graphics::Locate(int row, int col) {
  cursor_row_ = std::clamp(row, 1, screen_.rows());
  cursor_col_ = std::clamp(col, 1, Screen::kColumns);
  wrap_pending_ = false;
}

void Graphics::SetTextViewport(int top, int bottom) {
  // Swapping before clamping keeps text_top_ at or above text_bottom_: on 25 rows, (30, 5) becomes
  // 5 to 25.
  if (top > bottom) std::swap(top, bottom);
  text_top_ = std::clamp(top, 1, screen_.rows());
  text_bottom_ = std::clamp(bottom, 1, screen_.rows());
  Locate(text_top_, 1);
}

// Unlike SetTextViewport, this leaves the cursor and a pending wrap as they are.
void Graphics::ResetTextViewport() {
  text_top_ = 1;
  text_bottom_ = screen_.rows();
}

void Graphics::NewLine() {
  wrap_pending_ = false;
  cursor_col_ = 1;
  // Scrolling happens just on the viewport's bottom row. A cursor below the viewport moves down
  // without scrolling and stays on the screen's last row once there.
  if (cursor_row_ == text_bottom_) {
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.ScrollUp(text_top_, text_bottom_, graphics ? ega::kBlack : background_);
  } else if (cursor_row_ < screen_.rows()) {
    ++cursor_row_;
  }
}

void Graphics::Print(std::string_view text) {
  const auto ordinary = [](char ch) { return ch != ascii::kBell && ch != '\r' && ch != '\n'; };
  for (std::size_t i = 0; i < text.size();) {
    const auto ch = static_cast<uint8_t>(text[i]);
    if (ch == ascii::kBell) {
      if (bell_) bell_();
      ++i;
    } else if (ch == '\r' || ch == '\n') {
      NewLine();
      i += ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    } else {
      // The character at i is ordinary, so the run is not empty and PutRun takes at least one
      // character, which keeps the loop advancing. What PutRun leaves over comes back as a new run
      // on the next pass.
      const auto run_end = std::find_if_not(text.begin() + i, text.end(), ordinary);
      i += PutRun(text.substr(i, run_end - (text.begin() + i)));
    }
  }
}

std::size_t Graphics::PutRun(std::string_view run) {
  // The wrap after a full row waits for the next character, so text ending in the last column does
  // not scroll by itself, and a line break after it moves down one row, not two.
  if (wrap_pending_) NewLine();
  const std::size_t room = Screen::kColumns - cursor_col_ + 1;
  run = run.substr(0, room);
  const uint8_t bg = screen_.mode() == ScreenMode::Graphics ? ega::kBlack : background_;
  screen_.DrawGlyphs((cursor_col_ - 1) * Font::kWidth, (cursor_row_ - 1) * screen_.cell_height(), run, colour_, bg);
  // With the cursor at column 78 the room is 3: a run of 3 or more fills the row and the cursor
  // rests on the last column, while a run of 2 moves it to 80 with no wrap pending.
  if (run.size() == room) {
    cursor_col_ = Screen::kColumns;
    wrap_pending_ = true;
  } else {
    cursor_col_ += static_cast<int>(run.size());
  }
  return run.size();
}

void Graphics::ClearScreen() {
  if (view_active_) {
    ClearViewport(ega::kBlack);
  } else if (text_top_ == 1 && text_bottom_ == screen_.rows()) {
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.FillRect(0, 0, Screen::kWidth - 1, Screen::kHeight - 1, graphics ? ega::kBlack : background_);
  } else {
    const int h = screen_.cell_height();
    const bool graphics = screen_.mode() == ScreenMode::Graphics;
    screen_.FillRect(0, (text_top_ - 1) * h, Screen::kWidth - 1, text_bottom_ * h - 1,
                     graphics ? ega::kBlack : background_);
  }
  Locate(text_top_, 1);
}

// The graphics text routines neither read nor move the cursor, and they cut text at the row's ends
// instead of wrapping it.
void Graphics::GraphicsText(int row, int col, std::string_view text, uint16_t colour_word) {
  GraphicsTextAtY((row - 1) * screen_.cell_height(), col, text, colour_word);
}

void Graphics::GraphicsTextAtY(int y, int col, std::string_view text, uint16_t colour_word) {
  const auto [x, shown] = OnTheRow(col, text);
  if (!shown.empty()) screen_.DrawGlyphs(x, y, shown, Low(colour_word), High(colour_word));
}

void Graphics::GraphicsTextOver(int row, int col, std::string_view text, uint8_t colour) {
  const auto [x, shown] = OnTheRow(col, text);
  if (!shown.empty()) screen_.DrawGlyphs(x, (row - 1) * screen_.cell_height(), shown, colour, ega::kBlack, true);
}

}  // namespace kes::platform
