// The window backend and the program runner for real: the probe program runs
// in a window on an Xvfb display of the test's own, xdotool types and clicks,
// and screenshots are read back to the 640 x 350 screen and compared with the
// same drawing done on a headless screen.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "platform/frame.h"
#include "platform/sdl/window_backend.h"
#include "probe_screen.h"
#include "shown_screen.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "support/x_display.h"

namespace kes::test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kProbe = KES_WINDOW_PROBE;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the probe shows after `events` input events, with the mouse pointer
// over `pointer` when it has been clicked.
std::vector<uint8_t> ProbeFrame(int events, std::optional<platform::CellPosition> pointer = {}) {
  HeadlessRun run;
  DrawProbeScreen(run.graphics(), events, pointer.has_value());
  if (pointer) {
    run.screen().overlay().pointer_row = pointer->row;
    run.screen().overlay().pointer_col = pointer->col;
  }
  return platform::ComposeFrame(run.screen());
}

// One run of the probe in a directory of its own on the test display.
class ProbeRun {
 public:
  // Runs the probe as built, or a copy of it named `as` (and more copies
  // named `siblings`) in the run's directory.
  explicit ProbeRun(const XDisplay& display, std::string_view as = {}, std::vector<std::string> siblings = {})
      : display_(display), program_(kProbe) {
    if (!as.empty()) program_ = CopyProbe(as);
    for (const std::string& name : siblings) CopyProbe(name);
  }

  // Starts the probe and gives its window the keyboard.
  std::string Start(std::string_view title = "KESTRELLA kgraph",
                    const std::map<std::string, std::optional<std::string>>& environment = {}) {
    ChildSetup setup = display_.SetupFor(dir_.path());
    setup.log = dir_.path() / "output.log";
    setup.environment["SDL_AUDIODRIVER"] = "dummy";
    setup.environment.insert(environment.begin(), environment.end());
    child_.emplace(std::vector<std::string>{program_.string()}, setup);
    return Focus(title);
  }

  std::string Focus(std::string_view title) const {
    const std::string window = display_.FindWindow(title);
    display_.Focus(window);
    return window;
  }

  // The lines of the probe's log once there are `count`, or what there is
  // when the test's patience runs out.
  std::vector<std::string> Log(size_t count) const {
    std::vector<std::string> lines;
    WaitUntil([&] {
      lines = ReadLines(dir_.path() / "probe.log");
      return lines.size() >= count;
    });
    return lines;
  }

  // "" once the window shows the frame, else how it still differs.
  std::string Differences(const std::string& window, const std::vector<uint8_t>& frame) const {
    return ShownDifferences(display_, window, frame);
  }

  std::optional<int> ExitStatus() { return child_->WaitFor(kPatience); }
  Child& child() { return *child_; }
  std::string Output() const { return ReadWhole(dir_.path() / "output.log"); }
  const TempDir& dir() const { return dir_; }

 private:
  std::filesystem::path CopyProbe(std::string_view name) const {
    const std::filesystem::path copy = dir_.path() / name;
    std::filesystem::copy_file(kProbe, copy);
    return copy;
  }

  const XDisplay& display_;
  TempDir dir_;
  std::filesystem::path program_;
  std::optional<Child> child_;  // ends before the directory goes
};

class WindowTest : public testing::Test {
 protected:
  static void TearDownTestSuite() { display_.reset(); }

  void SetUp() override {
    if (!XDisplay::ToolsAvailable()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
    if (!display_) display_ = std::make_unique<XDisplay>();
  }

  static std::unique_ptr<XDisplay> display_;
};

std::unique_ptr<XDisplay> WindowTest::display_;

TEST_F(WindowTest, KeyPressesArriveAsTheProgramsCodes) {
  // F5 moves the probe on from waiting for events to polling, then to waiting
  // a while for keys; F6 rings the bell.
  const struct {
    const char* press;  // in xdotool's key names
    const char* record;
  } presses[] = {
      {"a", "key 97 0 0"},
      {"shift+b", "key 66 0 0"},
      {"space", "key 32 0 0"},
      {"eacute", "key 130 0 0"},
      {"ctrl+t", "key 20 0 1"},
      {"ctrl+backslash", "key 28 0 1"},
      {"ctrl+bracketright", "key 29 0 1"},
      {"ctrl+shift+6", "key 30 0 1"},
      {"ctrl+shift+minus", "key 31 0 1"},
      {"alt+d", "key 0 32 0"},
      {"alt+1", "key 0 120 0"},
      {"Return", "key 13 0 0"},
      {"KP_Enter", "key 13 0 0"},
      {"BackSpace", "key 8 0 0"},
      {"Tab", "key 9 0 0"},
      {"shift+Tab", "key 0 15 0"},
      {"F1", "key 0 59 0"},
      {"F10", "key 0 68 0"},
      {"ctrl+F1", "key 0 94 1"},
      {"Up", "key 0 72 0"},
      {"Down", "key 0 80 0"},
      {"Left", "key 0 75 0"},
      {"Right", "key 0 77 0"},
      {"ctrl+Left", "key 0 115 1"},
      {"ctrl+Right", "key 0 116 1"},
      {"ctrl+Up", "key 0 141 1"},
      {"ctrl+Down", "key 0 145 1"},
      {"Home", "key 0 71 0"},
      {"ctrl+Home", "key 0 71 1"},
      {"End", "key 0 79 0"},
      {"Prior", "key 0 73 0"},
      {"Next", "key 0 81 0"},
      {"Insert", "key 0 82 0"},
      {"Delete", "key 0 83 0"},
      {"KP_Up", "key 0 72 0"},
      {"F6", "key 0 64 0"},
      {"F5", "key 0 63 0"},
      {"x", "key 120 0 0"},
      {"ctrl+a", "key 1 0 1"},
      {"F5", "key 0 63 0"},
      {"y", "key 121 0 0"},
      {"alt+q", "key 0 16 0"},
      {"ctrl+bracketleft", "key 27 0 1"},  // Esc's code: the probe ends
  };
  // Each press goes once the one before it is in the log, so a press that
  // never arrives is named, and every later one is still compared with its own.
  ProbeRun probe(*display_);
  probe.Start();
  ASSERT_EQ(probe.Log(1), std::vector<std::string>{"start kgraph"});
  for (size_t i = 0; i < std::size(presses); ++i) {
    display_->PressKeys({presses[i].press});
    const std::vector<std::string> log = probe.Log(i + 2);
    ASSERT_EQ(log.size(), i + 2) << presses[i].press << " did not arrive";
    EXPECT_EQ(log[i + 1], presses[i].record) << presses[i].press;
  }
  EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
}

TEST_F(WindowTest, EveryWayOfPresentingShowsTheScreenStretchedTo4By3AtEverySize) {
  const struct {
    const char* name;
    std::map<std::string, std::optional<std::string>> environment;
  } presenters[] = {
      {"the window surface, by default", {}},
      {"SDL's software renderer, named in KESTRELLA_RENDERER", {{"KESTRELLA_RENDERER", "software"}}},
      {"SDL's OpenGL renderer, named in SDL_RENDER_DRIVER", {{"SDL_RENDER_DRIVER", "opengl"}}},
      {"the window surface, named over SDL_RENDER_DRIVER",
       {{"KESTRELLA_RENDERER", "surface"}, {"SDL_RENDER_DRIVER", "opengl"}}},
  };
  // Twice 640 x 480 at first; then once, with bars on every side; once in a
  // window too narrow for twice; twice again, with bars above and below. (A
  // window below 640 pixels wide drops screen columns, which no screenshot
  // can compare.)
  const struct {
    int width, height;
  } sizes[] = {{1000, 500}, {700, 900}, {1280, 1000}};
  for (const auto& presenter : presenters) {
    SCOPED_TRACE(presenter.name);
    ProbeRun probe(*display_);
    const std::string window = probe.Start("KESTRELLA kgraph", presenter.environment);
    EXPECT_EQ(probe.Differences(window, ProbeFrame(0)), "") << "at first";
    for (const auto& size : sizes) {
      display_->Resize(window, size.width, size.height);
      EXPECT_EQ(probe.Differences(window, ProbeFrame(0)), "") << size.width << " x " << size.height;
    }
    // A click on the middle of text cell (12, 30).
    const platform::CellPosition cell{12, 30};
    const auto [x, y] = CellPoint(*display_, window, cell.row, cell.col, 8);
    display_->Click(window, x, y);
    EXPECT_EQ(probe.Log(3), (std::vector<std::string>{"start kgraph", "down 12 30", "up 12 30"}));
    EXPECT_EQ(probe.Differences(window, ProbeFrame(2, cell)), "") << "with the mouse pointer";
    display_->PressKeys({"Escape"});
    EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
  }
}

TEST_F(WindowTest, AltEnterSwitchesFullScreenOnAndOffAndNeverReachesTheProgram) {
  const FullScreenServer window_manager(*display_);
  ProbeRun probe(*display_);
  const std::string window = probe.Start();
  const Area windowed = display_->Geometry(window);
  const struct {
    const char* press;
    std::vector<std::string> answered;
    Area geometry;
  } presses[] = {
      {"alt+Return", {"enter"}, {0, 0, 1280, 1024}},
      {"alt+KP_Enter", {"enter", "leave"}, windowed},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.press);
    display_->PressKeys({press.press});
    EXPECT_TRUE(WaitUntil([&] { return window_manager.Answered() == press.answered; }))
        << "the window asked for full screen " << window_manager.Answered().size() << " times";
    Area geometry;
    EXPECT_TRUE(WaitUntil([&] {
      geometry = display_->Geometry(window);
      return geometry.x == press.geometry.x && geometry.y == press.geometry.y &&
             geometry.width == press.geometry.width && geometry.height == press.geometry.height;
    })) << "the window is " << geometry.width << " x " << geometry.height << " at " << geometry.x << ", " << geometry.y;
    EXPECT_EQ(probe.Differences(window, ProbeFrame(0)), "");
  }
  display_->PressKeys({"a"});
  EXPECT_EQ(probe.Log(2), (std::vector<std::string>{"start kgraph", "key 97 0 0"}));
  display_->PressKeys({"Escape"});
  EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
}

TEST_F(WindowTest, SwitchingStartsTheOtherProgramInItsPlace) {
  ProbeRun probe(*display_, "kgraph", {"kmenu"});
  probe.Start("KESTRELLA kgraph");
  display_->PressKeys({"F2"});
  probe.Focus("KESTRELLA kmenu");
  display_->PressKeys({"Escape"});
  EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
  EXPECT_EQ(probe.Log(4), (std::vector<std::string>{"start kgraph", "key 0 60 0", "start kmenu", "key 27 0 0"}));
}

TEST_F(WindowTest, FailuresOutsideTheProgramAreSaidOnStandardError) {
  const struct {
    const char* name;
    const char* press;
    std::string message;
  } cases[] = {
      {"a missing sibling", "F2", "kgraph: cannot start kmenu: {dir}/kmenu: No such file or directory\n"},
      {"an error the program does not handle", "F4", "kgraph: error 53: File not found: probe.dat\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeRun probe(*display_, "kgraph");
    probe.Start();
    display_->PressKeys({c.press});
    EXPECT_EQ(probe.ExitStatus(), 1);
    std::string message = c.message;
    if (const size_t at = message.find("{dir}"); at != std::string::npos) {
      message.replace(at, 5, probe.dir().path().string());
    }
    EXPECT_NE(probe.Output().find(message), std::string::npos) << probe.Output();
  }
}

TEST_F(WindowTest, TheShellRunsAndTheProgramCarriesOnWithoutKeysTypedMeanwhile) {
  ProbeRun probe(*display_);
  // The shell says it runs, then waits until the test has typed at the window.
  const std::filesystem::path shell =
      probe.dir().Write("shell", "#!/bin/sh\necho ran > shell.log\nwhile [ ! -e typed ]; do sleep 0.02; done\n");
  std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
  probe.Start("KESTRELLA kgraph", {{"SHELL", shell.string()}});
  display_->PressKeys({"F7"});
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(probe.dir().path() / "shell.log"); }))
      << "the shell did not run";
  display_->PressKeys({"q"});
  probe.dir().Write("typed", "");
  EXPECT_EQ(probe.Log(3), (std::vector<std::string>{"start kgraph", "key 0 65 0", "shell ended"}));
  display_->PressKeys({"z", "Escape"});
  EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
  EXPECT_EQ(probe.dir().Read("shell.log"), "ran\n");
  EXPECT_EQ(probe.Log(5),
            (std::vector<std::string>{"start kgraph", "key 0 65 0", "shell ended", "key 122 0 0", "key 27 0 0"}));
}

TEST_F(WindowTest, AQuitRequestEndsTheProgramNormally) {
  ProbeRun probe(*display_);
  probe.Start();
  probe.child().Signal(SIGTERM);  // SDL turns it into a quit request, as closing the window is
  EXPECT_EQ(probe.ExitStatus(), 0) << probe.Output();
}

TEST_F(WindowTest, ARendererThatIsNotThereIsSaidInOneLine) {
  TempDir dir;
  ChildSetup setup = display_->SetupFor(dir.path());
  setup.log = dir.path() / "output.log";
  setup.environment["KESTRELLA_RENDERER"] = "nonesuch";
  EXPECT_EQ(RunCommand({kProbe.string()}, setup, kPatience).status, 2);
  const std::string output = dir.Read("output.log");
  EXPECT_EQ(output.rfind("kgraph: cannot open the window (KESTRELLA_RENDERER is \"nonesuch\", which names no way to "
                         "present; there are surface, ",
                         0),
            0u)
      << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

TEST(WindowRunnerTest, NoDisplayIsSaidInOneLine) {
  const struct {
    const char* name;
    std::map<std::string, std::optional<std::string>> environment;
  } cases[] = {
      {"no display named", {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}},
      {"a display no server answers",
       {{"DISPLAY", ":64999"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ChildSetup setup{dir.path(), c.environment, dir.path() / "output.log"};
    EXPECT_EQ(RunCommand({kProbe.string()}, setup, kPatience).status, 2);
    const std::string output = dir.Read("output.log");
    EXPECT_EQ(output.rfind("kgraph: no display available (", 0), 0u) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
}

}  // namespace
}  // namespace kes::test
