#pragma once

#include "platform/console.h"

namespace kes::menu {

// The menu program kmenu: start-up with its desktop and (unless it comes back
// from the chart program) the title window, then the menu loop until "Quit"
// ends it or a "Graphics" item starts the chart program in its place.
void RunMenuProgram(platform::Console& console);

}  // namespace kes::menu
