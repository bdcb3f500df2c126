// Windows of the text screen. A window's rows and columns are its inner area:
// window row 1, column 1 is screen cell (top, left). The border (the toolkit's
// border style 1, single-line box characters) lies one cell outside the inner
// area on every side, with the title centred in its top line; parts of the
// border that fall off the screen are not drawn. There is no shadow. Opening a
// window keeps what lies under it and its border; closing puts that back, so
// windows opened over each other are closed in the reverse order. A window
// still open when it goes out of scope is closed then, except while an
// exception leaves the scope (a numbered error, a program switch or end, the
// end of a headless run's input): the screen then keeps showing the window as
// the program left it, as kshot and the error handlers expect.
//
// Window management by mouse, all on the border: a closable window shows
// "[" 254 "]" at the left end of its top border, and a click on it ends the
// event loop with WindowEventCode::CloseClicked; a movable window is dragged by
// the rest of its top border (press, then release where it should go); a
// resizable window is resized by dragging its bottom-right corner, which clears
// its inner area and ends the event loop with WindowEventCode::Resized. Buttons
// and edit fields cannot be opened on a resizable window.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/palette.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/edit_field.h"
#include "platform/toolkit/saved_area.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

struct WindowSpec {
  // The inner area, in screen rows and columns, inclusive.
  int top = 1, left = 1, bottom = 1, right = 1;
  Colours text{platform::ega::kBlack, platform::ega::kLightGrey};
  Colours border{platform::ega::kBlack, platform::ega::kLightGrey};
  uint8_t highlight = platform::ega::kWhite;  // the title and the default look of buttons
  bool movable = false;
  bool closable = false;
  bool resizable = false;
  // A click outside a window that is not modal ends the event loop with
  // WindowEventCode::ClickedOutside; a modal window ignores it.
  bool modal = true;
  std::string title{};
};

enum class PrintMode {
  Line = 1,     // at the cursor, cut at the border; the cursor goes to the next row
  Inline = -1,  // as Line, but the cursor stays on the row after the text
  Wrapped = 3,  // from the cursor, broken between words at the border; continues in column 1
  Centred = 4,  // centred on the cursor's row; the cursor goes to the next row
};

class Window {
 public:
  Window(platform::Console& console, WindowSpec spec);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Puts back what the window covered. Closing twice does nothing.
  void Close();

  platform::Console& console() { return console_; }
  const WindowSpec& spec() const { return spec_; }
  int rows() const { return spec_.bottom - spec_.top + 1; }
  int columns() const { return spec_.right - spec_.left + 1; }

  // Blanks the inner area in the text colours, forgets the window's buttons
  // and edit fields, and puts the cursor at row 1, column 1.
  void Clear();
  void SetTextColours(uint8_t fg, uint8_t bg) { spec_.text = {fg, bg}; }
  // The cursor of Print, in window rows and columns.
  void Locate(int row, int col);
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  // Prints CP437 text in the text colours; nothing is drawn below the last
  // row (the window does not scroll).
  void Print(std::string_view text, PrintMode mode);
  // A single-line frame with its corners at these window cells.
  void DrawBox(int row1, int col1, int row2, int col2);
  // A line across the window at `row`, in the text colours, joined to the
  // border with tee characters in the border colours.
  void HorizontalLine(int row);

  // Opening a button or edit field under a handle already in use replaces it.
  void OpenButton(int handle, ButtonState state, std::string label, int row, int col);
  void SetButtonState(int handle, ButtonState state);
  void OpenEditField(int handle, std::string text, int row, int col, Colours colours, int visible_width,
                     int max_length);
  // The text of the field, up to its maximum length, blanks kept; empty for
  // a handle that names no field.
  std::string EditFieldText(int handle) const;

  // For the event loop and the boxes built on windows.
  Button* FindButton(int handle);
  EditField* FindEditField(int handle);
  const std::map<int, Button>& buttons() const { return buttons_; }
  // The handle of the button or field at window cell (row, col).
  std::optional<int> ButtonAt(int row, int col) const;
  std::optional<int> EditFieldAt(int row, int col) const;
  // Redraws an edit field after the event loop changed it.
  void DrawEditField(const EditField& field);
  // The screen cell of a window cell.
  int ScreenRow(int row) const { return spec_.top + row - 1; }
  int ScreenCol(int col) const { return spec_.left + col - 1; }
  CellRect inner() const { return {spec_.top, spec_.left, spec_.bottom, spec_.right}; }

  // Border cells that manage the window (screen cells).
  bool OnCloseMark(int row, int col) const;
  bool OnMoveBar(int row, int col) const;
  bool OnResizeCorner(int row, int col) const;
  // Moves the window, contents and all, so that its inner top-left cell is
  // (top, left), kept such that the whole border stays on the screen.
  void MoveTo(int top, int left);
  // Gives the inner area a new bottom-right cell (at least one cell inside,
  // border on the screen) and clears it.
  void ResizeTo(int bottom, int right);

 private:
  void DrawFrameAndTitle();
  void PrintAt(int row, int col, std::string_view text);
  void PrintWrapped(std::string_view text);

  platform::Console& console_;
  WindowSpec spec_;
  std::optional<SavedArea> under_;
  int exceptions_at_open_;
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  std::map<int, Button> buttons_;
  std::map<int, EditField> fields_;
};

}  // namespace kes::toolkit
