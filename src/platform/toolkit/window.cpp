/*
 * Draws a window straight onto the shared screen and keeps no copy of its own contents. Printing
 * works in window cells, which ScreenRow and ScreenCol turn into screen cells; the border is
 * written at screen cells directly. The saved area under_ holds what the window covers and also
 * tells whether it is open. MoveTo and ResizeTo therefore follow one order: put the covered cells
 * back, change spec_, save the cells under the new place, then draw again.
 */
#include "platform/toolkit/window.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/toolkit/fatal.h"

namespace kes::toolkit {

namespace {

constexpr uint8_t kCloseMark = 254;

}  // namespace

Window::Window(platform::Console& console, WindowSpec spec)
    : console_(console), spec_(std::move(spec)), exceptions_at_open_(std::uncaught_exceptions()) {
  // The save comes before any drawing; taken later, it would hold the window's own cells and Close
  // would put those back.
  under_.emplace(console_.screen(), inner().Framed());
  DrawFrameAndTitle();
  Clear();
}

Window::~Window() {
  // Comparing with the count at opening, not with zero, lets a window that is opened and ended
  // inside a destructor during unwinding still close normally.
  if (std::uncaught_exceptions() == exceptions_at_open_) Close();
}

void Window::Close() {
  if (!under_) return;
  under_->Restore(console_.screen());
  // Emptying under_ marks the window closed, so a later Close, MoveTo or ResizeTo returns without
  // touching the screen.
  under_.reset();
}

void Window::DrawFrameAndTitle() {
  platform::Screen& screen = console_.screen();
  const CellRect frame = inner().Framed();
  DrawFrame(screen, frame, spec_.border);
  const Colours highlight{spec_.highlight, spec_.border.bg};
  if (!spec_.title.empty()) {
    const std::string title = " " + spec_.title + " ";
    // With 20 columns and the title "Setup", 7 cells with its blanks, the offset is (20 - 7) / 2 =
    // 6. A title wider than the window gives a negative offset, raised to 0, and is then cut to
    // the window's width.
    const int col = spec_.left + std::max(0, (columns() - static_cast<int>(title.size())) / 2);
    WriteText(screen, frame.top, col, title.substr(0, columns()), highlight);
  }
  // Drawn after the title, so that the mark stays visible where a long title reaches the first
  // three columns.
  if (spec_.closable) {
    WriteText(screen, frame.top, spec_.left, "[", spec_.border);
    screen.WriteCell(frame.top, spec_.left + 1, kCloseMark, highlight.fg, highlight.bg);
    WriteText(screen, frame.top, spec_.left + 2, "]", spec_.border);
  }
  if (spec_.resizable) screen.WriteCell(frame.bottom, frame.right, line::kBottomRight, highlight.fg, highlight.bg);
}

void Window::Clear() {
  FillBlank(console_.screen(), inner(), spec_.text);
  // The blanks have wiped the controls from the screen, so they must go from the maps too, or
  // ButtonAt and EditFieldAt would still find them. Pointers got from FindButton or FindEditField
  // end here.
  buttons_.clear();
  fields_.clear();
  Locate(1, 1);
}

void Window::Locate(int row, int col) {
  cursor_row_ = row;
  cursor_col_ = col;
}

void Window::Print(std::string_view text, PrintMode mode) {
  const int length = static_cast<int>(text.size());
  switch (mode) {
    case PrintMode::Line:
      PrintAt(cursor_row_, cursor_col_, text);
      Locate(cursor_row_ + 1, 1);
      break;
    case PrintMode::Inline:
      PrintAt(cursor_row_, cursor_col_, text);
      // Advances by the whole length, even where PrintAt dropped cells beyond the border, so the
      // cursor can stand to the right of the last column.
      cursor_col_ += length;
      break;
    case PrintMode::Wrapped: PrintWrapped(text); break;
    case PrintMode::Centred:
      // In 20 columns a text of 5 starts at (20 - 5) / 2 + 1 = 8 and fills 8 to 12. A text of 30
      // would start at -4; it is held at column 1 and loses its end.
      PrintAt(cursor_row_, std::max(1, (columns() - length) / 2 + 1), text);
      Locate(cursor_row_ + 1, 1);
      break;
  }
}

void Window::PrintAt(int row, int col, std::string_view text) {
  if (row < 1 || row > rows()) return;
  for (const char c : text) {
    // Tested for each cell because a text may begin left of column 1: its head is dropped and the
    // rest still lands in its proper columns.
    if (col >= 1 && col <= columns()) {
      console_.screen().WriteCell(ScreenRow(row), ScreenCol(col), static_cast<uint8_t>(c), spec_.text.fg,
                                  spec_.text.bg);
    }
    ++col;
  }
}

// Places blanks and words in turn. In 10 columns, "hello brave" puts "hello" in 1 to 5 and a blank
// in 6; "brave" would end at 7 + 5 - 1 = 11, so it starts the next row.
void Window::PrintWrapped(std::string_view text) {
  int row = cursor_row_;
  int col = cursor_col_;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      if (col <= columns()) PrintAt(row, col, " ");
      // Blanks never start a new row; those past the border are not drawn but still count, which
      // makes the next word wrap.
      ++col;
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    std::string_view word = text.substr(i, end - i);
    if (col > 1 && col + static_cast<int>(word.size()) - 1 > columns()) {
      ++row;
      col = 1;
    }
    // A word wider than the window is cut into window-wide pieces.
    while (static_cast<int>(word.size()) > columns() - col + 1) {
      // A word of 25 in 10 columns goes out as 10, 10 and, after the loop, 5. The lower bound of 1
      // keeps the loop advancing when the window has no columns.
      const std::size_t piece = static_cast<std::size_t>(std::max(columns() - col + 1, 1));
      PrintAt(row, col, word.substr(0, piece));
      word.remove_prefix(piece);
      ++row;
      col = 1;
    }
    PrintAt(row, col, word);
    col += static_cast<int>(word.size());
    i = end;
  }
  Locate(row + 1, 1);
}

void Window::DrawBox(int row1, int col1, int row2, int col2) {
  DrawFrame(console_.screen(), {ScreenRow(row1), ScreenCol(col1), ScreenRow(row2), ScreenCol(col2)}, spec_.text);
}

void Window::HorizontalLine(int row) {
  platform::Screen& screen = console_.screen();
  const int screen_row = ScreenRow(row);
  screen.WriteCell(screen_row, spec_.left - 1, line::kTeeRight, spec_.border.fg, spec_.border.bg);
  WriteRun(screen, screen_row, spec_.left, line::kHorizontal, columns(), spec_.text);
  screen.WriteCell(screen_row, spec_.right + 1, line::kTeeLeft, spec_.border.fg, spec_.border.bg);
}

void Window::OpenButton(int handle, ButtonState state, std::string label, int row, int col) {
  if (spec_.resizable) EndWithToolkitFault(console_.screen(), kButtonOnResizable);
  const auto [it, added] =
      buttons_.insert_or_assign(handle, Button(std::move(label), state, row, col, spec_.text, spec_.highlight));
  it->second.Draw(console_.screen(), spec_.top, spec_.left);
}

void Window::SetButtonState(int handle, ButtonState state) {
  Button* button = FindButton(handle);
  if (button == nullptr) return;
  button->set_state(state);
  button->Draw(console_.screen(), spec_.top, spec_.left);
}

void Window::OpenEditField(int handle, std::string text, int row, int col, Colours colours, int visible_width,
                           int max_length) {
  if (spec_.resizable) EndWithToolkitFault(console_.screen(), kEditFieldOnResizable);
  const auto [it, added] =
      fields_.insert_or_assign(handle, EditField(std::move(text), row, col, colours, visible_width, max_length));
  DrawEditField(it->second);
}

std::string Window::EditFieldText(int handle) const {
  const auto it = fields_.find(handle);
  return it == fields_.end() ? std::string() : it->second.text();
}

// The pointer stays valid while other handles are added, since map entries do not move, but not
// past Clear.
Button* Window::FindButton(int handle) {
  const auto it = buttons_.find(handle);
  return it == buttons_.end() ? nullptr : &it->second;
}

EditField* Window::FindEditField(int handle) {
  const auto it = fields_.find(handle);
  return it == fields_.end() ? nullptr : &it->second;
}

std::optional<int> Window::ButtonAt(int row, int col) const {
  // The map is walked in ascending order of handles, so where buttons overlap the lowest handle
  // answers.
  for (const auto& [handle, button] : buttons_) {
    if (button.Contains(row, col)) return handle;
  }
  return std::nullopt;
}

std::optional<int> Window::EditFieldAt(int row, int col) const {
  for (const auto& [handle, field] : fields_) {
    if (field.Contains(row, col)) return handle;
  }
  return std::nullopt;
}

void Window::DrawEditField(const EditField& field) { field.Draw(console_.screen(), spec_.top, spec_.left); }

bool Window::OnCloseMark(int row, int col) const {
  return spec_.closable && row == spec_.top - 1 && col >= spec_.left && col <= spec_.left + 2;
}

bool Window::OnMoveBar(int row, int col) const {
  // The bar takes in both top corners but leaves out the close mark, so that one click cannot mean
  // both.
  return spec_.movable && row == spec_.top - 1 && col >= spec_.left - 1 && col <= spec_.right + 1 &&
         !OnCloseMark(row, col);
}

bool Window::OnResizeCorner(int row, int col) const {
  return spec_.resizable && row == spec_.bottom + 1 && col == spec_.right + 1;
}

void Window::MoveTo(int top, int left) {
  platform::Screen& screen = console_.screen();
  // The border must stay on the screen: rows 1..rows() and columns 1..80.
  top = std::max(2, std::min(top, screen.rows() - rows()));
  // A window 20 columns wide gets at most left 60: inner columns 60 to 79, border at 80. The outer
  // lower bound wins when the window is too large to fit.
  left = std::max(2, std::min(left, platform::Screen::kColumns - columns()));
  const int down = top - spec_.top;
  const int right = left - spec_.left;
  if (!under_ || (down == 0 && right == 0)) return;
  // The window's picture must be taken before the covered cells are put back over it.
  const SavedArea contents(screen, inner().Framed());
  under_->Restore(screen);
  spec_.top += down;
  spec_.bottom += down;
  spec_.left += right;
  spec_.right += right;
  // Saved between the restore and the redraw: the old place is already back and the window is not
  // yet drawn, so even where the two places overlap only the background is kept.
  under_.emplace(screen, inner().Framed());
  contents.RestoreAt(screen, contents.rect().top + down, contents.rect().left + right);
}

void Window::ResizeTo(int bottom, int right) {
  if (!under_) return;
  platform::Screen& screen = console_.screen();
  // The covered cells go back first, so that the new save takes what lies beneath and not this
  // window's old frame or text.
  under_->Restore(screen);
  spec_.bottom = std::max(spec_.top, std::min(bottom, screen.rows() - 1));
  // On 80 columns a request for 90 becomes 79, leaving column 80 for the border. A request left of
  // the window gives a single column.
  spec_.right = std::max(spec_.left, std::min(right, platform::Screen::kColumns - 1));
  under_.emplace(screen, inner().Framed());
  DrawFrameAndTitle();
  Clear();
}

}  // namespace kes::toolkit
