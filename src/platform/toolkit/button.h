// Push buttons. A button is one row high and drawn as "< label >": the label
// starts two columns right of the button's column. In the normal look the whole
// button is in the window's text colours; in the default look the two angle
// brackets are drawn in the window's highlight colour (as the default button of
// a classic DOS dialogue).
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

enum class ButtonState {
  Normal = 1,
  Default = 2,
};

class Button {
 public:
  // `row` and `col` are window rows and columns of the button's first cell;
  // the colours are those of its window when it was opened.
  Button(std::string label, ButtonState state, int row, int col, Colours text, uint8_t highlight)
      : label_(std::move(label)), state_(state), row_(row), col_(col), text_(text), highlight_(highlight) {}

  const std::string& label() const { return label_; }
  ButtonState state() const { return state_; }
  void set_state(ButtonState state) { state_ = state; }
  int row() const { return row_; }
  int col() const { return col_; }
  int width() const { return Width(label_); }
  // The window column of the label's first character, where the text cursor
  // stands while the button has the focus.
  int label_col() const { return col_ + 2; }
  bool Contains(int row, int col) const { return row == row_ && col >= col_ && col < col_ + width(); }

  // Draws the button with window row 1, column 1 at screen (origin_row, origin_col).
  void Draw(platform::Screen& screen, int origin_row, int origin_col) const;

  static int Width(std::string_view label) { return static_cast<int>(label.size()) + 4; }

 private:
  std::string label_;
  ButtonState state_;
  int row_;
  int col_;
  Colours text_;
  uint8_t highlight_;
};

// Window columns that spread buttons with these labels evenly over a row of
// `width` columns: equal gaps before, between and after them (the remainder of
// the division goes to the right end); no gaps when they do not fit.
std::vector<int> EvenButtonColumns(int width, std::span<const std::string> labels);

}  // namespace kes::toolkit
