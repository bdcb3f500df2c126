// One program's machine: the screen and its graphics context, input, files,
// printer and the program services, over a backend that is either a window or
// a headless run.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/screen_patch.h"

namespace kes::platform {

class Console {
 public:
  Console(Backend& backend, Files files);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Graphics& graphics() { return graphics_; }
  Input& input() { return input_; }
  Files& files() { return files_; }
  ScreenPatch& patch() { return patch_; }
  Printer& printer() { return backend_.printer(); }

  void Bell() { backend_.Bell(); }
  // The window's title names the subject beside the program's name.
  void SetSubject(std::string_view subject) { backend_.SetSubject(subject); }
  void RunShell() { backend_.RunShell(); }
  CalendarDate Today() { return backend_.Today(); }
  Time Now() { return backend_.Now(); }

  // Reads a line typed at the text cursor, echoing it in the current colour;
  // Backspace takes back the last character, Enter ends the line (and moves
  // the cursor to the next line). The prompt is written first.
  std::string InputLine(std::string_view prompt = {});

 private:
  Backend& backend_;
  Screen screen_;
  Graphics graphics_;
  Input input_;
  Files files_;
  ScreenPatch patch_;
};

}  // namespace kes::platform
