/*
 * Calls the launcher's functions directly, without starting a program: one reads the command line,
 * one picks the default workspace folder and one fills a workspace from the demo. The first two
 * get the arguments, the output streams and the values of the environment variables as parameters,
 * so their tests are plain tables that don't depend on the machine. The third works on real files,
 * which its fixture lays out in a temporary folder for each test.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"

namespace kes::launcher {
namespace {

namespace fs = std::filesystem;

TEST(LauncherCommand, ReadsAFolderOrAnswersTheStandardOptions) {
  // An empty `exit_status` means that the launcher goes on; 0 or 2 means that it ends with that
  // status, and then no folder is given.
  struct Case {
    std::vector<const char*> args;
    std::optional<int> exit_status;
    std::optional<fs::path> folder;
    bool usage_on_out;
    bool usage_on_err;
  };
  // After "--" a name with a leading dash is a folder, while "-charts" alone is refused as an
  // unknown option. "--help" counts only as the sole argument: with "two" after it the status is
  // 2, not 0.
  const std::vector<Case> cases{
      {{"kestrella"}, std::nullopt, std::nullopt, false, false},
      {{"kestrella", "/home/me/my charts"}, std::nullopt, "/home/me/my charts", false, false},
      {{"kestrella", "--", "-charts"}, std::nullopt, "-charts", false, false},
      {{"kestrella", "--help"}, 0, std::nullopt, true, false},
      {{"kestrella", "--version"}, 0, std::nullopt, false, false},
      {{"kestrella", "-charts"}, 2, std::nullopt, false, true},
      {{"kestrella", "one", "two"}, 2, std::nullopt, false, true},
      {{"kestrella", "--help", "two"}, 2, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(" ") + a;
    SCOPED_TRACE(shown);
    std::ostringstream out, err;
    const LauncherCommand command = ReadLauncherCommand(static_cast<int>(c.args.size()), c.args.data(), out, err);
    EXPECT_EQ(command.exit_status, c.exit_status);
    EXPECT_EQ(command.folder, c.folder);
    EXPECT_EQ(out.str().starts_with("usage: kestrella"), c.usage_on_out) << out.str();
    // Searched for anywhere in the text, since a message may come before the usage; on standard
    // output the usage has to come first.
    EXPECT_EQ(err.str().find("usage: kestrella") != std::string::npos, c.usage_on_err) << err.str();
  }
}

TEST(DefaultWorkspace, IsUnderXdgDataHomeWhenThatIsAnAbsoluteFolderElseUnderHome) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    fs::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset. HOME is needed only then, as the last case
  // shows.
  const std::vector<Case> cases{
      {"/data/my data", "/home/me", "/data/my data/kestrella"},
      {nullptr, "/home/me", "/home/me/.local/share/kestrella"},
      {"", "/home/me", "/home/me/.local/share/kestrella"},
      {"relative/data", "/home/me", "/home/me/.local/share/kestrella"},
      {"/data", nullptr, "/data/kestrella"},
  };
  for (const Case& c : cases) {
    // A null pointer must not reach std::string, hence the "(unset)".
    SCOPED_TRACE(std::string(c.xdg_data_home ? c.xdg_data_home : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(DefaultWorkspace(c.xdg_data_home, c.home), c.expected);
  }
  EXPECT_THROW(DefaultWorkspace(nullptr, nullptr), std::runtime_error);
  EXPECT_THROW(DefaultWorkspace("relative", ""), std::runtime_error);
}

class MakeWorkspaceTest : public ::testing::Test {
 protected:
  // One file lies at the top and one in a subfolder, so a copy that doesn't go into folders is
  // noticed.
  MakeWorkspaceTest() {
    dir.Write("demo/DCVALU", "settings\r\n");
    dir.Write("demo/CSV/STOCK.CSV", "prices\r\n");
  }
  fs::path demo() const { return dir.path() / "demo"; }
  // The names in `folder`, for finding what a run left beside the workspace.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir;
};

TEST_F(MakeWorkspaceTest, CopiesTheDemoIntoANewFolderAndTheFoldersAboveIt) {
  const fs::path workspace = dir.path() / "new home" / ".local share" / "kestrella";
  EXPECT_TRUE(MakeWorkspace(workspace, demo()));
  EXPECT_EQ(dir.Read("new home/.local share/kestrella/DCVALU"), "settings\r\n");
  EXPECT_EQ(dir.Read("new home/.local share/kestrella/CSV/STOCK.CSV"), "prices\r\n");
  EXPECT_EQ(Names(workspace.parent_path()), std::vector<std::string>{"kestrella"}) << "no draft is left beside it";
}

TEST_F(MakeWorkspaceTest, LeavesAWorkspaceThatExistsAsItIs) {
  const fs::path workspace = dir.path() / "kestrella";
  dir.Write("kestrella/DCVALU", "my own settings\r\n");
  EXPECT_FALSE(MakeWorkspace(workspace, demo()));
  EXPECT_EQ(dir.Read("kestrella/DCVALU"), "my own settings\r\n");
  // A workspace that exists isn't topped up either: the demo's CSV folder is missing here and
  // stays missing.
  EXPECT_FALSE(fs::exists(workspace / "CSV"));
}

TEST_F(MakeWorkspaceTest, TheInstalledDemoItselfIsNoWorkspace) {
  // demo/CSV/.. is the demo folder in another spelling, so comparing the two paths as text
  // wouldn't find them equal.
  EXPECT_THROW(MakeWorkspace(dir.path() / "demo" / "CSV" / "..", demo()), std::runtime_error);
}

TEST_F(MakeWorkspaceTest, WithoutTheDemoNothingIsMade) {
  const fs::path workspace = dir.path() / "data" / "kestrella";
  EXPECT_THROW(MakeWorkspace(workspace, dir.path() / "no demo"), std::runtime_error);
  // A folder left behind by the failed call could pass for an existing workspace at the next
  // start.
  EXPECT_FALSE(fs::exists(workspace));
}

}  // namespace
}  // namespace kes::launcher
