/*
 * Switches the overlay's pointer on and off and moves it to the cell of each mouse event read,
 * noting every change on the screen. The position is followed even while hidden, so the pointer
 * reappears at the latest mouse cell.
 */
#include "platform/toolkit/mouse_pointer.h"

namespace kes::toolkit {

void ShowMousePointer(platform::Screen& screen) {
  screen.overlay().pointer_visible = true;
  screen.NoteChange();
}

void HideMousePointer(platform::Screen& screen) {
  screen.overlay().pointer_visible = false;
  screen.NoteChange();
}

platform::InputEvent NextInputEvent(platform::Console& console) {
  const platform::InputEvent event = console.input().WaitEvent();
  if (event.type != platform::InputEvent::Type::Key) {
    platform::Overlay& overlay = console.screen().overlay();
    overlay.pointer_row = event.row;
    overlay.pointer_col = event.col;
    console.screen().NoteChange();
  }
  return event;
}

}  // namespace kes::toolkit
