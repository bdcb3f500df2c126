// The small windows that ask for one text: an edit field and an "OK" button.
#pragma once

#include <optional>
#include <string>

#include "platform/toolkit/window.h"

namespace kes::utilities {

inline constexpr int kEntryField = 1;
inline constexpr int kEntryOk = 1;

// Runs a window holding edit field kEntryField and button kEntryOk, the
// focus starting in the field. Enter (wherever the focus is) or a click on
// "OK" gives the field's text; Space gives it when "OK" has the focus; Tab and
// Shift+Tab move the focus between field and button; a click on the field puts
// the focus there. Esc gives nothing.
std::optional<std::string> RunEntryWindow(toolkit::Window& window);

}  // namespace kes::utilities
