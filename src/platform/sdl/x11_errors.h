// SDL's X11 driver wakes a program waiting for events by sending a message to
// its window over a second connection to the X server. A message sent just
// before the window closes can reach the server after the window is gone; the
// server answers it with BadWindow, and Xlib's default handler turns that
// answer, read as SDL closes the connection, into the end of the process.
#pragma once

namespace kes::platform {

// Lets BadWindow errors of XSendEvent pass and leaves every other X error to
// the handler that was there before. Called before SDL starts, so that SDL's
// own handler hands errors on to this one.
void LetSentEventsToClosedWindowsPass();

}  // namespace kes::platform
