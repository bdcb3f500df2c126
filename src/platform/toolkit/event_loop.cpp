/*
 * Waits for input on a window until something happens that the caller must handle, and returns it
 * as one event. Keys are first tried as window codes, and what remains goes to the focused edit
 * field. Mouse presses are only remembered; Click decides at the release, from both cells. Typing
 * and moving the window are dealt with here and keep the loop going.
 */
#include "platform/toolkit/event_loop.h"

#include <optional>

#include "platform/toolkit/mouse_pointer.h"

namespace kes::toolkit {

namespace {

using platform::InputEvent;

struct Cell {
  int row = 0, col = 0;
};

std::optional<WindowEventCode> CodeOfKey(platform::Key key, bool typing) {
  // Shift+Tab is itself an extended key, so it is tested before the others are turned away.
  if (key == platform::Key::Extended(platform::scan::kShiftTab)) return WindowEventCode::ShiftTab;
  if (key.extended()) return std::nullopt;
  switch (key.ch) {
    case platform::ascii::kEnter: return WindowEventCode::Enter;
    case platform::ascii::kTab: return WindowEventCode::Tab;
    case platform::ascii::kEscape: return WindowEventCode::Escape;
    case platform::ascii::kSpace:
      // In an edit field a space is text: no code is given, and RunWindow hands the key to the
      // field.
      if (!typing) return WindowEventCode::Space;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// A field takes precedence over a button; with neither, the caret is hidden. Window positions
// become screen positions here.
void ShowCursor(Window& window, const EditField* field, const Button* button) {
  platform::Screen& screen = window.console().screen();
  platform::Overlay& overlay = screen.overlay();
  overlay.caret_visible = field != nullptr || button != nullptr;
  if (field != nullptr) {
    overlay.caret_row = window.ScreenRow(field->row());
    overlay.caret_col = window.ScreenCol(field->cursor_col());
  } else if (button != nullptr) {
    overlay.caret_row = window.ScreenRow(button->row());
    overlay.caret_col = window.ScreenCol(button->label_col());
  }
  screen.NoteChange();
}

// What a mouse press at `down` and its release at `up` (screen cells) do.
std::optional<WindowEvent> Click(Window& window, Cell down, Cell up) {
  if (window.OnCloseMark(down.row, down.col)) {
    if (!window.OnCloseMark(up.row, up.col)) return std::nullopt;
    return WindowEvent{WindowEventCode::CloseClicked};
  }
  if (window.OnResizeCorner(down.row, down.col)) {
    // The release cell is taken as the new border corner, and the inner area ends one cell before
    // it: a release at row 20, column 60 passes 19 and 59.
    window.ResizeTo(up.row - 1, up.col - 1);
    return WindowEvent{WindowEventCode::Resized};
  }
  if (window.OnMoveBar(down.row, down.col)) {
    // Moves by the distance dragged: from row 5, column 10 to row 7, column 8 adds 2 to top and
    // takes 2 from left.
    window.MoveTo(window.spec().top + up.row - down.row, window.spec().left + up.col - down.col);
    return std::nullopt;
  }
  const CellRect frame = window.inner().Framed();
  if (!frame.Contains(down.row, down.col)) {
    // A modal window ignores clicks outside its frame. For others, both press and release must lie
    // outside.
    if (window.spec().modal || frame.Contains(up.row, up.col)) return std::nullopt;
    return WindowEvent{WindowEventCode::ClickedOutside};
  }
  const auto to_window = [&](Cell cell) {
    // Window cells count from 1: with top at 5, screen row 7 is window row 3.
    return Cell{cell.row - window.spec().top + 1, cell.col - window.spec().left + 1};
  };
  const Cell from = to_window(down);
  const Cell to = to_window(up);
  if (const auto button = window.ButtonAt(from.row, from.col)) {
    // A release on another button or on none differs from the pressed one, so sliding off cancels
    // the press.
    if (window.ButtonAt(to.row, to.col) != button) return std::nullopt;
    return WindowEvent{WindowEventCode::ButtonPressed, *button};
  }
  if (const auto handle = window.EditFieldAt(from.row, from.col)) {
    if (window.EditFieldAt(to.row, to.col) != handle) return std::nullopt;
    EditField& field = *window.FindEditField(*handle);
    // The cursor goes to the release cell, which may differ from the pressed one within the field.
    field.PlaceCursorAt(to.col);
    window.DrawEditField(field);
    return WindowEvent{WindowEventCode::EditFieldChosen, 0, *handle};
  }
  return std::nullopt;
}

}  // namespace

WindowEvent RunWindow(Window& window, Focus focus) {
  platform::Console& console = window.console();
  EditField* field = window.FindEditField(focus.edit_field);
  // When both are given, an existing edit field wins and the button is not looked up.
  const Button* button = field != nullptr ? nullptr : window.FindButton(focus.button);
  bool held = false;  // a mouse button went down at `pressed` and is not yet released
  Cell pressed;
  std::optional<WindowEvent> result;
  while (!result) {
    // Repeated before each wait, since the last event may have moved the cursor or the window.
    ShowCursor(window, field, button);
    const InputEvent event = NextInputEvent(console);
    if (event.type == InputEvent::Type::MouseDown) {
      held = true;
      pressed = Cell{event.row, event.col};
    } else if (event.type == InputEvent::Type::MouseUp) {
      // A release whose press came before this call is ignored.
      if (held) result = Click(window, pressed, Cell{event.row, event.col});
      held = false;
    } else if (const auto code = CodeOfKey(event.key, field != nullptr)) {
      result = WindowEvent{*code};
    } else if (field != nullptr) {
      const EditField::KeyResult edit = field->HandleKey(event.key);
      // Only a full field sounds the bell; keys that are NotMine are dropped silently.
      if (edit == EditField::KeyResult::Refused) console.Bell();
      if (edit == EditField::KeyResult::Edited) window.DrawEditField(*field);
    }
  }
  // The caret is shown only while RunWindow waits for input, and the next call sets it again.
  console.screen().overlay().caret_visible = false;
  console.screen().NoteChange();
  return *result;
}

}  // namespace kes::toolkit
