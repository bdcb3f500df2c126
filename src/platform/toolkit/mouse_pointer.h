// The mouse pointer of the text screen: a cell drawn with its colours
// exchanged over the screen (the screen overlay), shown or hidden by the
// program and moved to the cell of every mouse event the toolkit reads.
#pragma once

#include "platform/console.h"
#include "platform/input.h"

namespace kes::toolkit {

void ShowMousePointer(platform::Screen& screen);
void HideMousePointer(platform::Screen& screen);

// Waits for the next key or mouse event; a mouse event moves the pointer to
// its cell. Every toolkit widget reads its input through this.
platform::InputEvent NextInputEvent(platform::Console& console);

}  // namespace kes::toolkit
