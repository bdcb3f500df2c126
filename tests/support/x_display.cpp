/*
 * Runs programs on a private Xvfb server and turns what it shows into EGA indices that can be
 * compared with a frame. Processes start through Spawn, either held as a Child or run to their end
 * by RunCommand, which XDisplay uses for xdotool, xwd and xmodmap. A screenshot is decoded by
 * ReadXwd, sampled by SampleScreen and compared by DescribeDifferences. FullScreenServer answers
 * full-screen requests on a thread of its own, which is stopped through a pipe and shares its list
 * of answers under a mutex.
 */
#include "support/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace kes::test {

namespace {

using Clock = std::chrono::steady_clock;

// The arguments and environment of a child, made before it is forked so that
// the child only has to exec.
struct ExecImage {
  std::vector<std::string> args;
  std::vector<std::string> environment;
  std::vector<char*> argv;
  std::vector<char*> envp;

  // argv and envp point into the strings of args and environment, so both lists must be complete
  // before the pointers are taken, and a copied image would still point into the original.
  ExecImage(const std::vector<std::string>& arguments, const ChildSetup& setup) : args(arguments) {
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view entry(*variable);
      // A variable named in the setup is not inherited. It comes back below if it has a value, so
      // an entry with nullopt removes the variable from the child.
      if (!setup.environment.contains(std::string(entry.substr(0, entry.find('='))))) environment.emplace_back(entry);
    }
    for (const auto& [name, value] : setup.environment) {
      if (value) environment.push_back(name + "=" + *value);
    }
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
};

// In the forked child: moves to its directory, points its output where it
// belongs and becomes the program; it is ended when the test dies. Only
// async-signal-safe calls.
[[noreturn]] void BecomeChild(const ExecImage& image, const ChildSetup& setup, int output_fd) {
  // Linux sends this signal when the thread that forked the child ends, so children must be
  // started from a thread that outlives them.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0) _exit(126);
  if (!setup.log.empty()) {
    // The copies made by dup2 do not inherit close-on-exec, so descriptors 1 and 2 survive the
    // exec while the log's own descriptor closes.
    const int log = open(setup.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) _exit(126);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
  }
  // Comes after the log so that a captured standard output wins, while errors still go to the log.
  if (output_fd >= 0) dup2(output_fd, STDOUT_FILENO);
  execvpe(image.argv[0], image.argv.data(), image.envp.data());
  // Reached when the exec fails. A missing program therefore shows up as exit status 127, not as
  // an exception from Spawn.
  _exit(127);
}

pid_t Spawn(const std::vector<std::string>& args, const ChildSetup& setup, int output_fd) {
  const ExecImage image(args, setup);
  const pid_t pid = fork();
  if (pid == 0) BecomeChild(image, setup, output_fd);
  if (pid < 0) throw std::runtime_error("cannot start " + args.front() + ": " + std::strerror(errno));
  return pid;
}

// The result goes to poll as its timeout, where a negative number would mean waiting without
// limit; a deadline already past gives 0.
int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// The bytes 00 00 01 02 give 258. The cast keeps bytes from 0x80 up from being sign-extended; the
// caller makes sure four bytes are there.
uint32_t BigEndian32(std::string_view data, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[offset + i]);
  return value;
}

// The fields of the XWD file header, in their order in the file.
enum XwdField {
  // The names cover fields 0 to 19. kFieldCount is 25 because five more fields follow in the
  // header, which are read but not used.
  kHeaderSize, kFileVersion, kPixmapFormat, kPixmapDepth, kPixmapWidth, kPixmapHeight, kXOffset, kByteOrder,
  kBitmapUnit, kBitmapBitOrder, kBitmapPad, kBitsPerPixel, kBytesPerLine, kVisualClass, kRedMask, kGreenMask,
  kBlueMask, kBitsPerRgb, kColormapEntries, kColourCount, kFieldCount = 25,
};
constexpr uint32_t kXwdVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kMsbFirst = 1;
constexpr size_t kXwdColourSize = 12;  // pixel (32 bits), red, green, blue (16 bits each), flags, pad

// Moves the masked bits down and scales them to 0..255: pixel 0x12AB34 with mask 0x00FF00 gives
// 0xAB = 171, and a full five-bit channel gives 31 * 255 / 31 = 255. A zero mask is answered first
// because it would lead to a division by zero.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  const uint32_t shift = static_cast<uint32_t>(std::countr_zero(mask));
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

// The keysyms the tests type that the server's US map lacks.
const std::vector<std::string> kExtraKeysyms{"eacute"};

// The keycodes `xmodmap -pke` lists with no keysym ("keycode  93 =").
std::vector<int> UnusedKeycodes(const std::string& keymap) {
  std::vector<int> unused;
  std::istringstream lines(keymap);
  for (std::string line; std::getline(lines, line);) {
    int keycode = 0;
    char rest[2] = {};
    // A keycode with a keysym yields two conversions and a bare "keycode  93 =" yields one, so a
    // result of 1 marks an unused keycode. rest has room for the one character read and its
    // terminator.
    if (std::sscanf(line.c_str(), " keycode %d = %1s", &keycode, rest) == 1) unused.push_back(keycode);
  }
  return unused;
}

// Only an exact match counts. The -1 for other colours equals no value a uint8_t frame can hold,
// so such a pixel shows up as a difference.
int EgaIndex(platform::Rgb colour) {
  for (size_t i = 0; i < platform::kEgaPalette.size(); ++i) {
    const platform::Rgb& ega = platform::kEgaPalette[i];
    if (ega.r == colour.r && ega.g == colour.g && ega.b == colour.b) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

Child::Child(const std::vector<std::string>& args, const ChildSetup& setup) : pid_(Spawn(args, setup, -1)) {}

Child::~Child() {
  // A known status means the child was already reaped and its process id may belong to another
  // process by now, so it must not be signalled.
  if (status_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

// Polls every 10 ms until the child ends or the time is up, in which case the result is empty and
// the child keeps running. Once the status is known, later calls return it at once.
std::optional<int> Child::WaitFor(Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137, as in a shell.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (ended < 0 || Clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(Milliseconds(10));
    }
  }
  return status_;
}

void Child::Signal(int signal) const {
  if (!status_) kill(pid_, signal);
}

// Reads the output to its end first and waits for the exit afterwards: a child that fills the pipe
// would block and not end if nobody read it. One deadline covers both phases.
CommandResult RunCommand(const std::vector<std::string>& args, const ChildSetup& setup, Milliseconds timeout) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const auto deadline = Clock::now() + timeout;
  pid_t pid = -1;
  try {
    pid = Spawn(args, setup, pipe_fds[1]);
  } catch (...) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    throw;
  }
  // The parent's writing end has to go, or the read below would not see the end of the output when
  // the child exits.
  close(pipe_fds[1]);
  CommandResult result;
  char buffer[65536];
  pollfd reader{pipe_fds[0], POLLIN, 0};
  // Ends at the end of the output, on an error or at the deadline; what was read until then is
  // kept.
  while (poll(&reader, 1, Remaining(deadline)) > 0) {
    const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_fds[0]);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    // The time is up: the child is killed and reaped, and status stays empty, which tells a
    // timeout from a failed command.
    if (Remaining(deadline) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(Milliseconds(5));
  }
  return result;
}

bool ProgramOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // Empty entries in PATH, which a shell would take as the current directory, are skipped.
    if (!folder.empty() && access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Checks the header before relying on it, then builds each pixel from its bytes and splits it by
// the colour masks. An unsupported format or missing data throws.
Image ReadXwd(std::string_view data) {
  if (data.size() < kFieldCount * 4) throw std::runtime_error("XWD file shorter than its header");
  uint32_t field[kFieldCount];
  for (size_t i = 0; i < kFieldCount; ++i) field[i] = BigEndian32(data, i * 4);
  if (field[kFileVersion] != kXwdVersion) throw std::runtime_error("not an XWD file of version 7");
  if (field[kPixmapFormat] != kZPixmap) throw std::runtime_error("XWD image is not a ZPixmap");
  const uint32_t bytes_per_pixel = field[kBitsPerPixel] / 8;
  if (field[kBitsPerPixel] != 24 && field[kBitsPerPixel] != 32) {
    throw std::runtime_error("XWD image has " + std::to_string(field[kBitsPerPixel]) + " bits per pixel");
  }
  Image image;
  image.width = static_cast<int>(field[kPixmapWidth]);
  image.height = static_cast<int>(field[kPixmapHeight]);
  // The pixels follow the header, whose size field includes the window name, and the colour table.
  // A header of 104 bytes with 256 colours puts them at 104 + 256 * 12 = 3176.
  const size_t start = size_t{field[kHeaderSize]} + size_t{field[kColourCount]} * kXwdColourSize;
  const size_t line = field[kBytesPerLine];
  // A line may be longer than its pixels because of padding, so rows are stepped by kBytesPerLine.
  // The products are taken in size_t so that they do not wrap at 32 bits.
  if (line < size_t{bytes_per_pixel} * field[kPixmapWidth] || data.size() < start + line * field[kPixmapHeight]) {
    throw std::runtime_error("XWD image data cut short");
  }
  const bool msb_first = field[kByteOrder] == kMsbFirst;
  image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t at = start + y * line + x * size_t{bytes_per_pixel};
      uint32_t pixel = 0;
      for (uint32_t i = 0; i < bytes_per_pixel; ++i) {
        const uint32_t byte = static_cast<unsigned char>(data[at + i]);
        // The bytes 30 20 10 with the least significant first give 0x102030; with the most
        // significant first they give 0x302010.
        pixel = msb_first ? pixel << 8 | byte : pixel | byte << (8 * i);
      }
      image.pixels.push_back({Channel(pixel, field[kRedMask]), Channel(pixel, field[kGreenMask]),
                              Channel(pixel, field[kBlueMask])});
    }
  }
  return image;
}

// Brings a window of whatever size back to the program's own resolution by taking one image pixel
// per screen pixel, row by row.
std::vector<int> SampleScreen(const Image& image, const Area& area) {
  constexpr int kWidth = platform::Screen::kWidth;
  constexpr int kHeight = platform::Screen::kHeight;
  std::vector<int> screen;
  screen.reserve(kWidth * kHeight);
  for (int sy = 0; sy < kHeight; ++sy) {
    const int y = area.y + (2 * sy + 1) * area.height / (2 * kHeight);
    for (int sx = 0; sx < kWidth; ++sx) {
      const int x = area.x + (2 * sx + 1) * area.width / (2 * kWidth);
      // Part of the window may lie beyond the image; those pixels become -1.
      const bool inside = x >= 0 && x < image.width && y >= 0 && y < image.height;
      screen.push_back(inside ? EgaIndex(image.At(x, y)) : -1);
    }
  }
  return screen;
}

// An empty result means the pictures are equal. All differing pixels are counted, but just the
// first eight are listed, as (column,row).
std::string DescribeDifferences(const std::vector<int>& shown, const std::vector<uint8_t>& frame) {
  if (shown.size() != frame.size()) return "the pictures differ in size";
  constexpr size_t kListed = 8;
  size_t count = 0;
  std::ostringstream listed;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (shown[i] == frame[i]) continue;
    if (++count <= kListed) {
      listed << " (" << i % platform::Screen::kWidth << "," << i / platform::Screen::kWidth << ") shows "
             << shown[i] << " not " << int{frame[i]} << ";";
    }
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ:" + listed.str();
}

bool XDisplay::ToolsAvailable() {
  return ProgramOnPath("Xvfb") && ProgramOnPath("xdotool") && ProgramOnPath("xwd") && ProgramOnPath("xmodmap");
}

XDisplay::XDisplay() {
  // Xvfb picks a free display number itself and writes it to the descriptor
  // given with -displayfd once it accepts connections.
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // Takes close-on-exec off the writing end, since Xvfb must inherit this descriptor under the
  // number passed to it.
  fcntl(pipe_fds[1], F_SETFD, 0);
  ChildSetup quiet;
  quiet.log = "/dev/null";
  try {
    // With -noreset the server keeps its state when its last client leaves. Each xmodmap or
    // xdotool run is a client of its own, and the key binding has to outlast it.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                                             "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                    quiet);
  } catch (...) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    throw;
  }
  // Without this copy open, the read below sees the end of the pipe if Xvfb dies before writing a
  // number.
  close(pipe_fds[1]);
  std::string number;
  const auto deadline = Clock::now() + kPatience;
  pollfd reader{pipe_fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&reader, 1, Remaining(deadline)) > 0 && read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  // If the constructor throws from here on, ~XDisplay does not run, but the server_ member is
  // still destroyed and kills the server.
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + number;
  // Needs name_, which Run passes to xmodmap as DISPLAY.
  BindExtraKeysyms();
}

void XDisplay::BindExtraKeysyms() const {
  const std::vector<int> unused = UnusedKeycodes(Run({"xmodmap", "-pke"}));
  if (unused.size() < kExtraKeysyms.size()) throw std::runtime_error("the server's keymap has no keycodes to spare");
  std::vector<std::string> args{"xmodmap"};
  for (size_t i = 0; i < kExtraKeysyms.size(); ++i) {
    // With keycode 93 free this adds -e "keycode 93 = eacute". Taking unused keycodes leaves the
    // existing keys as they are.
    args.insert(args.end(), {"-e", "keycode " + std::to_string(unused[i]) + " = " + kExtraKeysyms[i]});
  }
  Run(args);
}

XDisplay::~XDisplay() {
  // SIGTERM gives Xvfb the chance to remove its lock file and socket. If it has not ended after
  // the wait, the Child destructor kills it.
  server_->Signal(SIGTERM);
  server_->WaitFor(std::chrono::seconds(5));
}

ChildSetup XDisplay::SetupFor(const std::filesystem::path& dir) const {
  ChildSetup setup;
  setup.dir = dir;
  setup.environment["DISPLAY"] = name_;
  // Removed so that a program able to use Wayland does not open its window in the surrounding
  // session.
  setup.environment["WAYLAND_DISPLAY"] = std::nullopt;
  return setup;
}

std::string XDisplay::Run(const std::vector<std::string>& args) const {
  const CommandResult result = RunCommand(args, SetupFor({}), kPatience);
  // An empty status also differs from 0, so a command that ran out of time throws too, with its
  // own wording.
  if (result.status != 0) {
    std::string command;
    for (const std::string& a : args) command += " " + a;
    throw std::runtime_error((result.status ? "failed:" : "did not end:") + command);
  }
  return result.output;
}

std::string XDisplay::FindWindow(std::string_view title) const {
  std::string window;
  const bool found = WaitUntil(
      [&] {
        // Uses RunCommand because xdotool exits with a failure while no window matches, where Run
        // would throw instead of trying again. xdotool takes the title as a regular expression; of
        // several matches the first is used.
        const CommandResult search = RunCommand({"xdotool", "search", "--onlyvisible", "--name", std::string(title)},
                                                SetupFor({}), kPatience);
        if (search.status == 0 && !search.output.empty()) window = search.output.substr(0, search.output.find('\n'));
        return !window.empty();
      },
      kPatience, Milliseconds(50));
  if (!found) throw std::runtime_error("no window titled " + std::string(title) + " appeared");
  return window;
}

Area XDisplay::Geometry(const std::string& window) const {
  // Lines of NAME=VALUE: WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
  std::istringstream lines(Run({"xdotool", "getwindowgeometry", "--shell", window}));
  std::map<std::string, int> values;
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
  }
  // A name missing from the output reads as 0.
  return Area{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

// --sync waits until the focus has really moved, so keys pressed afterwards reach this window.
void XDisplay::Focus(const std::string& window) const { Run({"xdotool", "windowfocus", "--sync", window}); }

// The keys go to whichever window has the focus, so Focus comes first.
void XDisplay::PressKeys(const std::vector<std::string>& keys) const {
  std::vector<std::string> args{"xdotool", "key", "--delay", "30"};
  args.insert(args.end(), keys.begin(), keys.end());
  Run(args);
}

// The position counts from the window's top left corner.
void XDisplay::Click(const std::string& window, int x, int y) const {
  Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

void XDisplay::Resize(const std::string& window, int width, int height) const {
  Run({"xdotool", "windowsize", window, std::to_string(width), std::to_string(height)});
}

// Captures the whole root window, so positions in the image are screen positions.
Image XDisplay::Screenshot() const { return ReadXwd(Run({"xwd", "-root", "-silent"})); }

// After the constructor has started the thread, just Serve uses this connection, until the
// destructor has joined it; that is why it needs no lock.
struct FullScreenServer::Connection {
  ::Display* display = nullptr;
  Atom state = 0;       // _NET_WM_STATE
  Atom full_screen = 0;  // _NET_WM_STATE_FULLSCREEN
  std::map<Window, Area> windowed;  // where each window in full screen was before
};

FullScreenServer::FullScreenServer(const XDisplay& display) : connection_(std::make_unique<Connection>()) {
  Connection& c = *connection_;
  c.display = XOpenDisplay(display.name().c_str());
  if (c.display == nullptr) throw std::runtime_error("cannot connect to " + display.name());
  // A window may close while its request is answered; that is no fault of the test's.
  XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  c.state = XInternAtom(c.display, "_NET_WM_STATE", False);
  c.full_screen = XInternAtom(c.display, "_NET_WM_STATE_FULLSCREEN", False);
  // A window's request is a client message sent to the root window for
  // whoever watches its substructure.
  XSelectInput(c.display, DefaultRootWindow(c.display), SubstructureNotifyMask);
  // Waits until the server has handled the selection, so a request sent once the constructor has
  // returned is not missed.
  XSync(c.display, False);
  if (pipe2(stop_fds_, O_CLOEXEC) != 0) {
    XCloseDisplay(c.display);
    throw std::runtime_error("cannot make a pipe");
  }
  // Started last, as Serve uses the connection, the atoms and the stop pipe from its first pass.
  thread_ = std::thread([this] { Serve(); });
}

FullScreenServer::~FullScreenServer() {
  const char stop = 0;
  // The byte wakes the poll in Serve. If it cannot be written, the join would wait for ever, hence
  // the abort. The descriptors and the display are closed after the join because the thread uses
  // them until then.
  if (write(stop_fds_[1], &stop, 1) != 1) std::abort();
  thread_.join();
  close(stop_fds_[0]);
  close(stop_fds_[1]);
  XCloseDisplay(connection_->display);
}

std::vector<std::string> FullScreenServer::Answered() const {
  // The thread may be appending an answer at this moment, so the list is copied under the lock.
  const std::lock_guard<std::mutex> lock(mutex_);
  return answered_;
}

void FullScreenServer::Serve() {
  Connection& c = *connection_;
  constexpr long kRemove = 0, kAdd = 1;
  for (;;) {
    // Empties Xlib's queue before polling: events already read from the socket into the queue
    // would not wake poll.
    while (XPending(c.display) > 0) {
      XEvent event;
      XNextEvent(c.display, &event);
      const XClientMessageEvent& message = event.xclient;
      if (event.type != ClientMessage || message.message_type != c.state) continue;
      // One request can change two states at once, so the full-screen atom may stand in either
      // place.
      if (message.data.l[1] != static_cast<long>(c.full_screen) &&
          message.data.l[2] != static_cast<long>(c.full_screen)) {
        continue;
      }
      const Window window = message.window;
      // Add enters and remove leaves; another action value counts as a toggle, which enters unless
      // the window is already listed in windowed.
      const bool enter = message.data.l[0] == kAdd || (message.data.l[0] != kRemove && !c.windowed.contains(window));
      if (enter) {
        XWindowAttributes attributes;
        XGetWindowAttributes(c.display, window, &attributes);
        c.windowed[window] = Area{attributes.x, attributes.y, attributes.width, attributes.height};
        const Screen* screen = DefaultScreenOfDisplay(c.display);
        XMoveResizeWindow(c.display, window, 0, 0, static_cast<unsigned>(WidthOfScreen(screen)),
                          static_cast<unsigned>(HeightOfScreen(screen)));
        // Sets the state on the window itself, where the program can read that it is now in full
        // screen.
        XChangeProperty(c.display, window, c.state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&c.full_screen), 1);
      } else if (const auto was = c.windowed.find(window); was != c.windowed.end()) {
        XMoveResizeWindow(c.display, window, was->second.x, was->second.y, static_cast<unsigned>(was->second.width),
                          static_cast<unsigned>(was->second.height));
        XDeleteProperty(c.display, window, c.state);
        c.windowed.erase(was);
      }
      // Sends the buffered requests before the answer is recorded, so a test that sees "enter"
      // knows they have left. A request to leave from a window not in full screen changes nothing
      // but is recorded too.
      XFlush(c.display);
      const std::lock_guard<std::mutex> lock(mutex_);
      answered_.push_back(enter ? "enter" : "leave");
    }
    // Sleeps without a timeout until the server sends something or the destructor writes its byte.
    pollfd wake[2] = {{ConnectionNumber(c.display), POLLIN, 0}, {stop_fds_[0], POLLIN, 0}};
    poll(wake, 2, -1);
    if ((wake[1].revents & POLLIN) != 0) return;
  }
}

}  // namespace kes::test
