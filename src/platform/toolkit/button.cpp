/*
 * Draws a button in three pieces, so that the brackets can differ in colour from the label, and
 * computes columns for a row of buttons.
 */
#include "platform/toolkit/button.h"

#include <algorithm>

namespace kes::toolkit {

void Button::Draw(platform::Screen& screen, int origin_row, int origin_col) const {
  const int row = origin_row + row_ - 1;
  const int col = origin_col + col_ - 1;
  const Colours brackets = state_ == ButtonState::Default ? Colours{highlight_, text_.bg} : text_;
  WriteText(screen, row, col, "<", brackets);
  WriteText(screen, row, col + 1, " " + label_ + " ", text_);
  WriteText(screen, row, col + width() - 1, ">", brackets);
}

std::vector<int> EvenButtonColumns(int width, std::span<const std::string> labels) {
  int total = 0;
  for (const std::string& label : labels) total += Button::Width(label);
  const int count = static_cast<int>(labels.size());
  // For labels "OK" and "Cancel" in 41 columns the widths are 6 and 10, the gap is 25 / 3 = 8 and
  // the columns are 9 and 23, with 9 columns left at the right.
  const int gap = std::max(0, (width - total) / (count + 1));
  std::vector<int> columns;
  int col = 1 + gap;
  for (const std::string& label : labels) {
    columns.push_back(col);
    col += Button::Width(label) + gap;
  }
  return columns;
}

}  // namespace kes::toolkit
