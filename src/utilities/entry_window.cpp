/*
 * Keeps track of the focus between calls of the toolkit's event loop, handing it over anew on each
 * pass, until an event ends the entry with the field's text or with nothing.
 */
#include "utilities/entry_window.h"

#include "platform/toolkit/event_loop.h"

namespace kes::utilities {

std::optional<std::string> RunEntryWindow(toolkit::Window& window) {
  using toolkit::WindowEventCode;
  bool on_button = false;
  for (;;) {
    const toolkit::Focus focus =
        on_button ? toolkit::Focus{.button = kEntryOk} : toolkit::Focus{.edit_field = kEntryField};
    const toolkit::WindowEvent event = toolkit::RunWindow(window, focus);
    switch (event.code) {
      case WindowEventCode::ButtonPressed:
      case WindowEventCode::Enter:
      case WindowEventCode::Space: return window.EditFieldText(kEntryField);
      case WindowEventCode::EditFieldChosen: on_button = false; break;
      case WindowEventCode::Tab:
      case WindowEventCode::ShiftTab: on_button = !on_button; break;
      // No value tells an entry given up from an empty one, which gives an empty string.
      case WindowEventCode::Escape: return std::nullopt;
      default: break;
    }
  }
}

}  // namespace kes::utilities
