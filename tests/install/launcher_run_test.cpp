// The launcher run as installed, with stand-ins for the two programs that run
// the real ones under kshot and replace each other in one process as the real
// ones do: which program it starts again, in which folder, and when it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/screen_file.h"
#include "support/temp_dir.h"
#include "support/x_display.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;

const fs::path kLauncher = KES_LAUNCHER;
const fs::path kKshot = KES_KSHOT;

constexpr std::string_view kTitle = "KESTRELLA! Technical Analysis & Charting Tool";

// One start of a program: its keys under kshot and the exit status it ends with.
struct Turn {
  std::string keys;
  int status = 0;
};

struct LauncherRun {
  std::optional<int> status;
  std::string output;
  std::vector<std::string> started;  // "kmenu FOLDER" or "kgraph FOLDER", one per turn
};

// An installed tree in a folder whose name has blanks: the launcher in bin/
// with the stand-ins beside it and the demo in share/kestrella.
class StandInInstall {
 public:
  StandInInstall() {
    fs::create_directories(bin());
    fs::copy_file(kLauncher, bin() / "kestrella");
    for (const char* program : {"kmenu", "kgraph"}) {
      fs::copy_file(SourceFile("tests/install/program_stand_in.sh"), bin() / program);
      chmod((bin() / program).c_str(), 0755);
    }
    fs::create_directories(root() / "share");
    fs::copy(SourceFile("demo"), root() / "share" / "kestrella", fs::copy_options::recursive);
    fs::create_directory(turns());
  }

  fs::path root() const { return dir_.path() / "installed root"; }
  fs::path bin() const { return root() / "bin"; }
  fs::path turns() const { return dir_.path() / "turns"; }
  const TempDir& dir() const { return dir_; }

  // Runs `kestrella` with `args`, XDG_DATA_HOME set to "data home" here, the
  // programs taking the turns in order.
  LauncherRun Run(const std::vector<Turn>& plan, const std::vector<std::string>& args = {}) const {
    for (size_t i = 0; i < plan.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      dir_.Write("turns/keys-" + n, plan[i].keys);
      if (plan[i].status != 0) dir_.Write("turns/status-" + n, std::to_string(plan[i].status));
    }
    std::vector<std::string> command{(bin() / "kestrella").string()};
    command.insert(command.end(), args.begin(), args.end());
    ChildSetup setup;
    setup.environment = {{"XDG_DATA_HOME", (dir_.path() / "data home").string()},
                         {"STAND_IN_DIR", turns().string()},
                         {"KSHOT", kKshot.string()}};
    setup.log = dir_.path() / "launcher.log";
    const CommandResult result = RunCommand(command, setup, kPatience);
    LauncherRun run{result.status, result.output, {}};
    std::ifstream started(turns() / "started");
    for (std::string line; std::getline(started, line);) run.started.push_back(line);
    return run;
  }

  std::string Screen(int turn) const { return dir_.Read("turns/screen-" + std::to_string(turn)); }
  std::string Log() const { return fs::exists(dir_.path() / "launcher.log") ? dir_.Read("launcher.log") : ""; }

 private:
  TempDir dir_;
};

// The chart started from the menu ("Graphics", "Candle Bar Display"), past the title.
const Turn kChartFromMenu{"{Enter}{Alt+G}c"};
const Turn kChartFromMenuWithoutTitle{"{Alt+G}c"};
const Turn kEsc{"{Esc}"};
const Turn kQuit{"{Alt+Q}e"};

TEST(Launcher, StartsTheMenuProgramAgainAfterEachChartStartedFromItAndEndsWithIt) {
  struct Case {
    std::string name;
    std::vector<Turn> plan;
    std::vector<std::string> programs;  // started in this order
    int status;
  };
  const std::vector<Case> cases{
      {"the menu program quits", {{"{Enter}{Alt+Q}e"}}, {"kmenu"}, 0},
      {"Esc on a chart, then quit", {kChartFromMenu, kEsc, kQuit}, {"kmenu", "kgraph", "kmenu"}, 0},
      {"two charts", {kChartFromMenu, kEsc, kChartFromMenuWithoutTitle, kEsc, kQuit},
       {"kmenu", "kgraph", "kmenu", "kgraph", "kmenu"}, 0},
      // As when its window is closed: screen.dis still says the menu started
      // a chart, yet it was the menu program that ended.
      {"the menu program ends without quitting after a chart", {kChartFromMenu, kEsc, {""}},
       {"kmenu", "kgraph", "kmenu"}, 0},
      {"the chart program fails", {kChartFromMenu, {"{Esc}", 1}}, {"kmenu", "kgraph"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StandInInstall install;
    const LauncherRun run = install.Run(c.plan);
    EXPECT_EQ(run.status, c.status) << install.Log();
    const fs::path workspace = install.dir().path() / "data home" / "kestrella";
    std::vector<std::string> expected;
    for (const std::string& program : c.programs) expected.push_back(program + " " + workspace.string());
    EXPECT_EQ(run.started, expected);
  }
}

TEST(Launcher, TheMenuProgramStartedAgainSkipsItsTitle) {
  const StandInInstall install;
  const LauncherRun run = install.Run({kChartFromMenu, kEsc, kQuit});
  ASSERT_EQ(run.started.size(), 3u) << install.Log();
  EXPECT_NE(install.Screen(1).find(kTitle), std::string::npos) << "the first start shows the title";
  EXPECT_EQ(install.Screen(3).find(kTitle), std::string::npos) << install.Screen(3);
  EXPECT_EQ(install.Screen(3).substr(0, 13), "  Parameters ");
  const std::string screen_file = install.dir().Read("data home/kestrella/screen.dis");
  EXPECT_EQ(ParseScreenFile(screen_file).ReturnFlag, 0) << "quitting the menu cleared the flag";
}

TEST(Launcher, MakesTheWorkspaceFromTheInstalledDemoOnceAndKeepsItAfterwards) {
  const StandInInstall install;
  const LauncherRun first = install.Run({kQuit});
  EXPECT_EQ(first.status, 0) << install.Log();
  const fs::path workspace = install.dir().path() / "data home" / "kestrella";
  EXPECT_NE(first.output.find(workspace.string()), std::string::npos) << first.output;
  for (const char* file : {"DCVALU", "dcsymbol", "DATA.DIR", "CSV/STOCK.CSV", "DATA/STOCK.DC", "STD/STOCK.PRN"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(install.dir().Read("data home/kestrella/" + std::string(file)),
              install.dir().Read("installed root/share/kestrella/" + std::string(file)));
  }
  install.dir().Write("data home/kestrella/CSV/STOCK.CSV", "the user's own prices\n");
  fs::remove(install.turns() / "started");
  const LauncherRun second = install.Run({kQuit});
  EXPECT_EQ(second.status, 0) << install.Log();
  EXPECT_EQ(second.output, "");
  EXPECT_EQ(install.dir().Read("data home/kestrella/CSV/STOCK.CSV"), "the user's own prices\n");
}

TEST(Launcher, StartsTheMenuProgramInTheFolderItIsGiven) {
  const StandInInstall install;
  const fs::path folder = install.dir().path() / "my charts";
  fs::copy(SourceFile("demo"), folder, fs::copy_options::recursive);
  const LauncherRun run = install.Run({kChartFromMenu, kEsc, kQuit}, {folder.string()});
  EXPECT_EQ(run.status, 0) << install.Log();
  EXPECT_EQ(run.started, (std::vector<std::string>{"kmenu " + folder.string(), "kgraph " + folder.string(),
                                                   "kmenu " + folder.string()}));
  EXPECT_FALSE(fs::exists(install.dir().path() / "data home")) << "no workspace is made when one is given";
}

TEST(Launcher, AFolderThatIsNoneIsRefusedBeforeAnyProgramStarts) {
  const StandInInstall install;
  const LauncherRun run = install.Run({kQuit}, {(install.dir().path() / "no such folder").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(install.Log().find("no such folder is not a folder"), std::string::npos) << install.Log();
  EXPECT_TRUE(run.started.empty());
}

}  // namespace
}  // namespace kes::test
