// What differs between showing the programs in a window and running them
// headless: where input comes from, where the screen goes, and the services a
// run can only record instead of performing.
#pragma once

#include <optional>
#include <string_view>

#include "platform/date.h"
#include "platform/input.h"

namespace kes::platform {

class Printer;
class Screen;

class Backend {
 public:
  virtual ~Backend() = default;

  // Input. Each call first shows the screen if it changed. A closed window
  // raises WindowClosed; a headless run whose script is used up raises
  // InputExhausted from PollEvent and WaitEvent (polling for a key that will
  // never come is waiting for it), while WaitEventFor lets its time pass.
  virtual std::optional<InputEvent> PollEvent(const Screen& screen) = 0;
  virtual InputEvent WaitEvent(const Screen& screen) = 0;
  virtual std::optional<InputEvent> WaitEventFor(const Screen& screen, int milliseconds) = 0;

  // Shows the screen while a program works without asking for input; the
  // window backend does so at most every 33 ms. It is called after every
  // drawing operation, where the backend watches the drawing at all.
  virtual void ShowProgress(const Screen& screen) = 0;
  virtual bool WatchesDrawing() const { return true; }

  virtual void Bell() = 0;
  // Names what the program shows (the chart's symbol, in code page 437) in
  // the window's title beside the program's name; a headless run has no title.
  virtual void SetSubject(std::string_view) {}
  virtual void ClearLockStates() = 0;
  // Runs the user's command interpreter and waits until the user leaves it.
  virtual void RunShell() = 0;
  virtual Printer& printer() = 0;
  virtual CalendarDate Today() = 0;
  virtual Time Now() = 0;
};

}  // namespace kes::platform
