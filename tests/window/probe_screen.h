// The picture the window probe shows, drawn the same way by the probe in its
// window and by the window test on a headless screen to know what to expect.
#pragma once

#include "platform/graphics.h"

namespace kes::test {

// Boxes in several colours, a frame, a diagonal, a dot in each corner, text in
// both text routines, the number of input events seen so far, and the text
// cursor; the mouse pointer is shown when asked for.
void DrawProbeScreen(platform::Graphics& graphics, int events_seen, bool pointer_shown);

}  // namespace kes::test
