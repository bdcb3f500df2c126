// Times a window program as its user sees it, on the X display of $DISPLAY:
// from its start to its first picture, and from each key press (sent with
// XTEST, as a keyboard would) to the first picture that differs from the one
// before the press. The X server reports every drawing into the window through
// the DAMAGE extension, so the moment is the server's own, not a screenshot's.
// Prints its figures in lines of "name: value":
//   first present: MS        start to the first drawing into the window
//   settled: MS              start to the last drawing before it went quiet
//   key ms: MS MS ...        each measured key, in order
//   key to present: MS       their median
//   peak RSS kB: KB          the program's VmHWM after the keys
//
// usage: present_timer --title TEXT [--setup KEYS] --keys KEYS --count N -- PROGRAM [ARGUMENT...]
// KEYS are blank-separated X keysym names, with "alt+" or "ctrl+" in front
// for a held modifier. The setup keys go first, unmeasured; then --count
// presses cycle through --keys. The program is ended with SIGTERM.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A picture counts as settled once nothing was drawn for this long.
constexpr std::chrono::milliseconds kQuiet{400};
// How long the program may take to show a window, or a key its picture.
constexpr std::chrono::seconds kGiveUp{30};

struct Options {
  std::string title;
  std::vector<std::string> setup;
  std::vector<std::string> keys;
  int count = 0;
  std::vector<std::string> program;
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--title") {
      options.title = value;
    } else if (name == "--setup") {
      options.setup = Words(value);
    } else if (name == "--keys") {
      options.keys = Words(value);
    } else if (name == "--count") {
      options.count = std::atoi(value.c_str());
    } else {
      return std::nullopt;
    }
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0) return std::nullopt;
  for (++i; i < argc; ++i) options.program.emplace_back(argv[i]);
  if (options.title.empty() || options.keys.empty() || options.count <= 0 || options.program.empty()) {
    return std::nullopt;
  }
  return options;
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

pid_t Start(const std::vector<std::string>& program) {
  std::vector<char*> argv;
  for (const std::string& a : program) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

class Display {
 public:
  Display() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) throw std::runtime_error("cannot open the display");
    int error_base = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      throw std::runtime_error("the display has no DAMAGE extension");
    }
    if (!XTestQueryExtension(display_, &error_base, &error_base, &major, &minor)) {
      throw std::runtime_error("the display has no XTEST extension");
    }
    // A window may go before its watch is set up; that is no fault here.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }
  ~Display() { XCloseDisplay(display_); }

  // Waits for the first picture in a window titled with `title` (every new
  // window is watched from its creation on); none after `deadline`. A window
  // still all black shows no picture yet.
  std::optional<Window> FirstPicture(const std::string& title, Clock::time_point deadline) {
    while (Wait(deadline)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify) {
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (event.type == damage_event_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(display_, damage.damage, None, None);
        if (!Titled(damage.drawable, title)) continue;
        const std::vector<char> picture = Picture(damage.drawable);
        if (std::any_of(picture.begin(), picture.end(), [](char byte) { return byte != 0; })) return damage.drawable;
      }
    }
    return std::nullopt;
  }

  // Waits until nothing was drawn into the window for kQuiet; when it was last drawn into.
  Clock::time_point Settle(Window window, Clock::time_point last) {
    while (const auto drawn = NextDrawingInto(window, Clock::now() + kQuiet)) last = *drawn;
    return last;
  }

  void Focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
  }

  // Presses and releases a key such as "Left" or "alt+p".
  void Press(const std::string& key) {
    std::vector<KeyCode> held;
    std::string rest = key;
    for (const auto& [prefix, modifier] : {std::pair{"alt+", "Alt_L"}, std::pair{"ctrl+", "Control_L"}}) {
      if (rest.rfind(prefix, 0) == 0) {
        held.push_back(Code(modifier));
        rest = rest.substr(std::strlen(prefix));
      }
    }
    held.push_back(Code(rest));
    for (const KeyCode code : held) XTestFakeKeyEvent(display_, code, True, CurrentTime);
    for (auto code = held.rbegin(); code != held.rend(); ++code) XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    XFlush(display_);
  }

  // Presses the key and waits for the window to show a picture that differs
  // from the one before; the time from the press to it, none if it never came.
  std::optional<Clock::duration> TimeKey(Window window, const std::string& key) {
    const std::vector<char> before = Picture(window);
    const Clock::time_point pressed = Clock::now();
    Press(key);
    const Clock::time_point deadline = pressed + kGiveUp;
    while (const auto drawn = NextDrawingInto(window, deadline)) {
      if (Picture(window) != before) return *drawn - pressed;
    }
    return std::nullopt;
  }

 private:
  // Waits for an event until the deadline; whether one came.
  bool Wait(Clock::time_point deadline) {
    while (XPending(display_) == 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(left));
    }
    return true;
  }

  // The next drawing into that one window; when it was reported.
  std::optional<Clock::time_point> NextDrawingInto(Window window, Clock::time_point deadline) {
    while (Wait(deadline)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != damage_event_ + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      XDamageSubtract(display_, damage.damage, None, None);
      if (damage.drawable == window) return Clock::now();
    }
    return std::nullopt;
  }

  bool Titled(Window window, const std::string& title) {
    char* name = nullptr;
    const bool titled = XFetchName(display_, window, &name) != 0 && name != nullptr &&
                        std::string(name).find(title) != std::string::npos;
    if (name != nullptr) XFree(name);
    return titled;
  }

  std::vector<char> Picture(Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    XImage* image = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> pixels(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
  }

  KeyCode Code(const std::string& name) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
    if (code == 0) throw std::runtime_error("no key for " + name);
    return code;
  }

  ::Display* display_;
  int damage_event_ = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Run(const Options& options) {
  Display display;
  const Clock::time_point started = Clock::now();
  const pid_t pid = Start(options.program);
  const std::optional<Window> window = display.FirstPicture(options.title, started + kGiveUp);
  if (!window) throw std::runtime_error("no window titled " + options.title + " showed a picture");
  const Clock::time_point first = Clock::now();
  std::printf("first present: %.1f\n", Milliseconds(first - started));
  std::printf("settled: %.1f\n", Milliseconds(display.Settle(*window, first) - started));
  display.Focus(*window);
  for (const std::string& key : options.setup) {
    display.Press(key);
    display.Settle(*window, Clock::now());
  }
  std::vector<double> times;
  for (int i = 0; i < options.count; ++i) {
    const std::string& key = options.keys[static_cast<size_t>(i) % options.keys.size()];
    const auto time = display.TimeKey(*window, key);
    if (!time) throw std::runtime_error(key + " changed nothing in the window");
    times.push_back(Milliseconds(*time));
    display.Settle(*window, Clock::now());
  }
  std::printf("key ms:");
  for (const double t : times) std::printf(" %.2f", t);
  std::printf("\nkey to present: %.2f\n", Median(times));
  std::printf("peak RSS kB: %ld\n", PeakResidentKb(pid));
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: present_timer --title TEXT [--setup KEYS] --keys KEYS --count N -- PROGRAM [ARGUMENT...]\n";
    return 2;
  }
  try {
    return Run(*options);
  } catch (const std::exception& e) {
    std::cerr << "present_timer: " << e.what() << "\n";
    return 1;
  }
}
