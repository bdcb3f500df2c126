// Tests of the real window: an X server of their own (Xvfb), X clients run on
// it (xdotool finds windows, types and clicks; xwd takes screenshots), the XWD
// image format, and the program's 640 x 350 screen read back out of a
// screenshot of its window.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/frame.h"

namespace kes::test {

using Milliseconds = std::chrono::milliseconds;

// How long a test waits for what should follow at once (a window appearing, a
// key arriving, a program ending): the bound only keeps a broken run from
// hanging, so it is long enough for a machine whose every core is busy. Waits
// end as soon as what they wait for has happened.
inline constexpr Milliseconds kPatience{90'000};

// Waits until `done` holds, looking again every `interval`; whether it held
// before `timeout`.
template <typename Condition>
bool WaitUntil(Condition done, Milliseconds timeout = kPatience, Milliseconds interval = Milliseconds(20));

// How a child process starts.
struct ChildSetup {
  std::filesystem::path dir;  // its working directory; the current one when empty
  // Variables set (or, given none, removed) in its environment.
  std::map<std::string, std::optional<std::string>> environment;
  std::filesystem::path log;  // file for its standard output and error; inherited when empty
};

// A process run from fixed arguments, no shell involved.
class Child {
 public:
  // Throws std::runtime_error when the program cannot be started.
  Child(const std::vector<std::string>& args, const ChildSetup& setup = {});
  // A child still running is killed.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Its exit status (128 plus the signal's number when a signal ended it),
  // once it has ended; none when it still runs after `timeout`.
  std::optional<int> WaitFor(Milliseconds timeout);
  void Signal(int signal) const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct CommandResult {
  std::optional<int> status;  // none when the command did not end in time and was killed
  std::string output;         // its standard output
};

// Runs a command to its end, collecting its standard output.
CommandResult RunCommand(const std::vector<std::string>& args, const ChildSetup& setup, Milliseconds timeout);

// Whether an executable of that name is on PATH.
bool ProgramOnPath(std::string_view name);

struct Image {
  int width = 0;
  int height = 0;
  std::vector<platform::Rgb> pixels;  // row by row
  platform::Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads an XWD file holding a ZPixmap of 24 or 32 bits per pixel with colour
// masks (what xwd writes for a TrueColor screen). Throws std::runtime_error
// for anything else and for a file cut short.
Image ReadXwd(std::string_view data);

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The 640 x 350 screen shown stretched over `area` of the image, read at the
// centre of each screen pixel, as EGA palette indices; -1 for a colour that is
// none of the sixteen.
std::vector<int> SampleScreen(const Image& image, const Area& area);

// "" when the sampled screen shows the frame, else how many pixels differ and
// where the first ones are.
std::string DescribeDifferences(const std::vector<int>& shown, const std::vector<uint8_t>& frame);

// An Xvfb server with one 1280 x 1024 screen of 24-bit colour, on a display
// number it picks as free; stopped again when this goes.
class XDisplay {
 public:
  // Whether Xvfb, xdotool, xwd and xmodmap are all installed.
  static bool ToolsAvailable();

  // Throws std::runtime_error when the server does not start. Every keysym
  // the tests type is bound to a key before any client connects, so xdotool
  // never has to remap a keycode on the fly: a client that reads a press
  // after the remap is undone sees a key with no symbol and loses it.
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"
  // A setup that starts a program in `dir` on this display, and nowhere else.
  ChildSetup SetupFor(const std::filesystem::path& dir) const;

  // Runs an X client on this display; throws when it fails or does not end.
  std::string Run(const std::vector<std::string>& args) const;
  // The id of a visible window whose title matches `title`, waiting for one to appear.
  std::string FindWindow(std::string_view title) const;
  // Where the window is on the screen, without its border.
  Area Geometry(const std::string& window) const;
  // Gives the window the keyboard (there is no window manager to do it).
  void Focus(const std::string& window) const;
  // Presses keys, in xdotool's names ("a", "ctrl+t", "F1", "shift+Tab"), into
  // the window that has the keyboard. Keysyms outside the server's US map
  // must be among those the constructor binds.
  void PressKeys(const std::vector<std::string>& keys) const;
  // Clicks the left button at a point of the window.
  void Click(const std::string& window, int x, int y) const;
  void Resize(const std::string& window, int width, int height) const;
  Image Screenshot() const;

 private:
  void BindExtraKeysyms() const;

  std::optional<Child> server_;
  std::string name_;
};

// Answers windows that ask for full screen (the _NET_WM_STATE request) the
// way a window manager would, for there is none on the test display: such a
// window is made as large as the screen, and given back its place and size
// when it asks to leave. Serves from a thread, on a connection of its own,
// while it lives.
class FullScreenServer {
 public:
  // Throws std::runtime_error when it cannot connect to the display.
  explicit FullScreenServer(const XDisplay& display);
  ~FullScreenServer();
  FullScreenServer(const FullScreenServer&) = delete;
  FullScreenServer& operator=(const FullScreenServer&) = delete;

  // The requests answered so far, in order: "enter" or "leave".
  std::vector<std::string> Answered() const;

 private:
  struct Connection;
  void Serve();

  std::unique_ptr<Connection> connection_;
  mutable std::mutex mutex_;
  std::vector<std::string> answered_;
  int stop_fds_[2] = {-1, -1};
  std::thread thread_;
};

template <typename Condition>
bool WaitUntil(Condition done, Milliseconds timeout, Milliseconds interval) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

}  // namespace kes::test
