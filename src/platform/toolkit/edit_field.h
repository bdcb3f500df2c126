// One-line edit fields. The field shows `visible_width` cells of its text in
// its own colours and holds at most `max_length` characters; typing inserts at
// the text cursor. The cursor can stand after the last character; when the
// text is longer than the visible width the shown part scrolls sideways so that
// the cursor stays in view (at the end of the text one blank cell is shown for
// it). A text that fits the visible width is always shown whole, and a cursor
// standing after it on a full-width field is shown on its last cell.
#pragma once

#include <string>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

class EditField {
 public:
  enum class KeyResult {
    Edited,   // the key changed the text or moved the cursor
    Refused,  // a character that does not fit: the field is full
    NotMine,  // not an editing key
  };

  // `row` and `col` are the window row and column of the first visible cell.
  // A longer text is cut to `max_length`; the cursor starts after the text.
  EditField(std::string text, int row, int col, Colours colours, int visible_width, int max_length);

  // The whole text, blanks kept.
  const std::string& text() const { return text_; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool Contains(int row, int col) const { return row == row_ && col >= col_ && col < col_ + visible_width_; }

  // Characters 32..255 insert; Backspace, Del, Left, Right, Home and End edit
  // and move as usual.
  KeyResult HandleKey(platform::Key key);
  // Puts the cursor on the character shown at window column `col` (or after
  // the text when the cell lies beyond it).
  void PlaceCursorAt(int col);
  // The window column where the text cursor is shown.
  int cursor_col() const;

  void Draw(platform::Screen& screen, int origin_row, int origin_col) const;

 private:
  void Insert(char c);
  void SetCursor(int position);

  std::string text_;
  int row_;
  int col_;
  Colours colours_;
  int visible_width_;
  int max_length_;
  int cursor_ = 0;  // 0 .. text length: the character the cursor stands on
  int first_ = 0;   // the first character shown
};

}  // namespace kes::toolkit
