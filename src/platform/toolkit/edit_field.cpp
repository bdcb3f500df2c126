/*
 * Edits a line of text and keeps a scrolled view of it. Changes to the text are followed by
 * SetCursor, which clamps the cursor to the new length and then adjusts the first character shown.
 * HandleKey, PlaceCursorAt and the constructor all rely on it; drawing is left to the caller.
 */
#include "platform/toolkit/edit_field.h"

#include <algorithm>
#include <utility>

namespace kes::toolkit {

EditField::EditField(std::string text, int row, int col, Colours colours, int visible_width, int max_length)
    : text_(std::move(text)),
      row_(row),
      col_(col),
      colours_(colours),
      visible_width_(std::max(visible_width, 1)),
      max_length_(std::max(max_length, 0)) {
  if (static_cast<int>(text_.size()) > max_length_) text_.resize(max_length_);
  SetCursor(static_cast<int>(text_.size()));
}

EditField::KeyResult EditField::HandleKey(platform::Key key) {
  namespace scan = platform::scan;
  const int length = static_cast<int>(text_.size());
  if (!key.extended()) {
    if (key.ch == platform::ascii::kBackspace) {
      // At the start of the text nothing is erased, yet the key still counts as Edited.
      if (cursor_ > 0) {
        text_.erase(cursor_ - 1, 1);
        SetCursor(cursor_ - 1);
      }
      return KeyResult::Edited;
    }
    if (key.ch < platform::ascii::kSpace) return KeyResult::NotMine;
    if (length >= max_length_) return KeyResult::Refused;
    Insert(static_cast<char>(key.ch));
    return KeyResult::Edited;
  }
  switch (key.scan) {
    case scan::kLeft: SetCursor(cursor_ - 1); break;
    case scan::kRight: SetCursor(cursor_ + 1); break;
    case scan::kHome: SetCursor(0); break;
    case scan::kEnd: SetCursor(length); break;
    case scan::kDelete:
      if (cursor_ < length) text_.erase(cursor_, 1);
      // The position stays, but the shorter text may need a different first_.
      SetCursor(cursor_);
      break;
    default: return KeyResult::NotMine;
  }
  return KeyResult::Edited;
}

void EditField::Insert(char c) {
  text_.insert(text_.begin() + cursor_, c);
  SetCursor(cursor_ + 1);
}

// Out-of-range positions are clamped, so callers may pass cursor_ - 1 at the start. With 10
// visible cells and 12 characters, a cursor at 12 moves first_ from 0 to 3: nine characters and
// the blank cell are shown.
void EditField::SetCursor(int position) {
  const int length = static_cast<int>(text_.size());
  cursor_ = std::clamp(position, 0, length);
  if (length <= visible_width_) {
    first_ = 0;
    return;
  }
  // Keep the cursor in view, and the view no further right than the text
  // (with its one blank cell for a cursor at the end) needs.
  first_ = std::clamp(first_, cursor_ - visible_width_ + 1, cursor_);
  // Matters after a deletion: when those 12 characters become 11, first_ drops from 3 to 2, so no
  // second blank cell appears.
  first_ = std::min(first_, length - visible_width_ + 1);
}

void EditField::PlaceCursorAt(int col) { SetCursor(first_ + col - col_); }

// When the text exactly fills the field, a cursor after it would fall one cell outside; min holds
// it on the last.
int EditField::cursor_col() const { return col_ + std::min(cursor_ - first_, visible_width_ - 1); }

void EditField::Draw(platform::Screen& screen, int origin_row, int origin_col) const {
  std::string shown = text_.substr(std::min<std::size_t>(first_, text_.size()), visible_width_);
  // Padding with blanks overwrites what a longer text left in the cells.
  shown.resize(visible_width_, ' ');
  WriteText(screen, origin_row + row_ - 1, origin_col + col_ - 1, shown, colours_);
}

}  // namespace kes::toolkit
