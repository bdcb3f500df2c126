// The toolkit's own fatal faults: it shows the message on a cleared screen and
// ends the program.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace kes::toolkit {

inline constexpr std::string_view kMenuBarTooLong = "Menu bar longer than screen!  Cannot function!";
inline constexpr std::string_view kButtonOnResizable = "Cannot open button on window that can be re-sized!";
inline constexpr std::string_view kEditFieldOnResizable =
    "EditField cannot be opened on a window that can be re-sized!";

// Hides the mouse pointer and the text cursor, clears the screen to light grey
// on black, writes `message` on row 1 and raises ProgramEnd.
[[noreturn]] void EndWithToolkitFault(platform::Screen& screen, std::string_view message);

}  // namespace kes::toolkit
