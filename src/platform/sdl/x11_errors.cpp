#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace kes::platform {

namespace {

// Xlib keeps one error handler for the whole process; this is the one before ours.
XErrorHandler previous_handler = nullptr;

int PassSentEventsToClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler(display, error);
}

}  // namespace

void LetSentEventsToClosedWindowsPass() {
  if (previous_handler == nullptr) previous_handler = XSetErrorHandler(PassSentEventsToClosedWindows);
}

}  // namespace kes::platform
