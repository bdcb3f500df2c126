// The event loop of a window: it runs until something happens that the
// program must decide on, and tells it what that was.
#pragma once

#include "platform/toolkit/window.h"

namespace kes::toolkit {

enum class WindowEventCode {
  ButtonPressed = 1,    // a button was clicked (pressed and released on it)
  EditFieldChosen = 2,  // an edit field was clicked; its cursor went to the clicked cell
  ClickedOutside = 3,   // a click outside a window that is not modal
  CloseClicked = 4,     // the close mark of a closable window was clicked
  Resized = 5,          // a resizable window was resized and cleared
  Enter = 6,
  Tab = 7,
  ShiftTab = 8,
  Escape = 9,
  Space = 14,  // only while no edit field has the focus; otherwise Space types a blank
};

struct WindowEvent {
  WindowEventCode code = WindowEventCode::Escape;
  int button = 0;      // the button pressed, for ButtonPressed
  int edit_field = 0;  // the field clicked, for EditFieldChosen
};

// Handles of the button and the edit field with the focus; 0 for none. While
// an edit field has the focus, typing and its editing keys go into it and the
// text cursor stands in it; otherwise the text cursor stands on the first
// letter of the focused button's label. Looks of the buttons are the
// program's to set.
struct Focus {
  int button = 0;
  int edit_field = 0;
};

// Runs `window` (the current window) until an event; the text cursor is
// hidden again when it returns. A character that does not fit in a full edit
// field sounds the bell. Keys that are no event and no editing key, and mouse
// clicks on nothing, are passed over.
WindowEvent RunWindow(Window& window, Focus focus);

}  // namespace kes::toolkit
