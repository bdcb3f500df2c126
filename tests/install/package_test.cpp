// The Debian package made from the build: what it declares, what it holds once
// unpacked into a root of its own, and the installed programs run there.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/x_display.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBuildDir = KES_BUILD_DIR;
const fs::path kBuiltKshot = KES_KSHOT;

// Each name here needs a program in bin, a page in share/man/man1 with its source in
// packaging/man, and its own name in the answers to --version and --help, since the tests below
// loop over this list.
const std::vector<std::string> kPrograms{"kgraph", "kmenu", "kshot", "kestrella"};

using Environment = std::map<std::string, std::optional<std::string>>;

struct Ran {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Standard output comes back from RunCommand, while standard error takes the way through the file
// command.log in `logs` and is read from there into `err`.
Ran RunLogged(const std::vector<std::string>& command, const TempDir& logs, const Environment& environment = {}) {
  const ChildSetup setup{{}, environment, logs.path() / "command.log"};
  // One folder serves several runs, so the log of the run before goes first; its text could
  // otherwise be taken for this command's.
  fs::remove(setup.log);
  const CommandResult result = RunCommand(command, setup, kPatience);
  return {result.status, result.output, fs::exists(setup.log) ? logs.Read("command.log") : ""};
}

// Runs a command that must succeed and gives its standard output.
std::string Succeed(const std::vector<std::string>& command, const TempDir& logs,
                    const Environment& environment = {}) {
  const Ran ran = RunLogged(command, logs, environment);
  std::string shown;
  for (const std::string& a : command) shown += " " + a;
  // EXPECT records a failure and goes on, so the caller still gets whatever output there was; the
  // ASSERT macros return without a value and can't be used in a function that gives a string. An
  // empty status counts as a failure too, as it doesn't equal 0.
  EXPECT_EQ(ran.status, 0) << shown << "\n" << ran.err;
  return ran.out;
}

// The package is built once for every test: cpack from the build folder,
// then unpacked with dpkg-deb into a root whose name has a blank.
class Package : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the class, so what it makes is kept in
  // static members; the tests share the unpacked root and should only read it.
  static void SetUpTestSuite() {
    folder_ = new TempDir;
    const TempDir& logs = *folder_;
    Succeed({"cpack", "--config", (kBuildDir / "CPackConfig.cmake").string(), "-G", "DEB", "-B",
             (folder_->path() / "package").string()},
            logs);
    // The package is found by its extension, because only the beginning of its file name is fixed
    // by the tests. `deb_` stays empty when there is none.
    for (const auto& entry : fs::directory_iterator(folder_->path() / "package")) {
      if (entry.path().extension() == ".deb") deb_ = entry.path();
    }
    // With -x the files are only unpacked: nothing is registered as installed, and the package's
    // own scripts don't run.
    if (!deb_.empty()) Succeed({"dpkg-deb", "-x", deb_.string(), root().string()}, logs);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so without a package each test
  // reports this one cause.
  void SetUp() override { ASSERT_FALSE(deb_.empty()) << "cpack made no .deb"; }

  // Usable only between SetUpTestSuite and TearDownTestSuite, as it goes through `folder_`.
  static fs::path root() { return folder_->path() / "installed root"; }
  // `relative` must not begin with a slash: joining an absolute path would drop the root and point
  // into the system's own folders.
  static fs::path Installed(const std::string& relative) { return root() / "usr" / relative; }

  static inline TempDir* folder_ = nullptr;
  static inline fs::path deb_;
  // GoogleTest makes a new fixture object for each test, so unlike `folder_` this folder isn't
  // shared between tests.
  TempDir logs_;
};

TEST_F(Package, IsNamedForAptAndDeclaresTheLibrariesAndFontsItNeeds) {
  EXPECT_TRUE(deb_.filename().string().starts_with("kestrella_2.0_")) << deb_;
  // --field prints the value of this one field. The names are searched for within it, so a version
  // condition after a name doesn't matter.
  const std::string depends = Succeed({"dpkg-deb", "--field", deb_.string(), "Depends"}, logs_);
  for (const char* package : {"libsdl2-2.0-0", "libpng16-16", "zlib1g", "console-setup-linux"}) {
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;
  }
}

TEST_F(Package, HoldsTheProgramsTheirPagesTheDesktopEntryTheIconAndTheDemo) {
  for (const std::string& program : kPrograms) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(fs::exists(Installed("bin/" + program)));
    EXPECT_TRUE(fs::exists(Installed("share/man/man1/" + program + ".1.gz")));
  }
  EXPECT_TRUE(fs::exists(Installed("share/applications/kestrella.desktop")));
  EXPECT_TRUE(fs::exists(Installed("share/icons/hicolor/scalable/apps/kestrella.svg")));
  const fs::path demo = SourceFile("demo");
  int files = 0;
  // Walks the source demo and looks up each file under the same relative path, so DCVALU is
  // expected at share/kestrella/DCVALU. Sizes are compared, not contents, and a file that only the
  // package holds goes unnoticed.
  for (const auto& entry : fs::recursive_directory_iterator(demo)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), demo).string();
    SCOPED_TRACE(relative);
    const fs::path installed = Installed("share/kestrella/" + relative);
    // This has to be fatal, as file_size throws for a file that isn't there.
    ASSERT_TRUE(fs::exists(installed));
    EXPECT_EQ(fs::file_size(installed), entry.file_size());
    ++files;
  }
  // An empty demo folder would pass the loop without a single comparison.
  EXPECT_GT(files, 0);
}

TEST_F(Package, TheInstalledProgramsAnswerHelpAndVersion) {
  for (const std::string& program : kPrograms) {
    SCOPED_TRACE(program);
    const std::string path = Installed("bin/" + program).string();
    EXPECT_EQ(Succeed({path, "--version"}, logs_), program + " (KESTRELLA) 2.0\n");
    EXPECT_TRUE(Succeed({path, "--help"}, logs_).starts_with("usage: " + program)) << program;
  }
}

TEST_F(Package, TheInstalledKshotDrawsTheInstalledDemoAsTheBuildDoes) {
  const TempDir workspaces;
  // Each kshot works in its own copy of a demo, so neither run can see what the other leaves in
  // its workspace.
  fs::copy(Installed("share/kestrella"), workspaces.path() / "installed", fs::copy_options::recursive);
  fs::copy(SourceFile("demo"), workspaces.path() / "built", fs::copy_options::recursive);
  // Date and keys are the same for both runs, which leaves the program and its demo as the things
  // that can make the pictures differ.
  const std::vector<std::string> shot{"--date", "2004-03-01", "--keys", "^T"};
  auto run = [&](const fs::path& kshot, const std::string& name) {
    std::vector<std::string> command{kshot.string(), "--dir", (workspaces.path() / name).string(), "--png",
                                     (workspaces.path() / (name + ".png")).string()};
    command.insert(command.end(), shot.begin(), shot.end());
    Succeed(command, logs_);
    return workspaces.Read(name + ".png");
  };
  const std::string installed = run(Installed("bin/kshot"), "installed");
  const std::string built = run(kBuiltKshot, "built");
  // Two empty files would be equal as well, so the size is checked before the comparison.
  EXPECT_GT(built.size(), 1000u);
  // EXPECT_TRUE on the comparison keeps the bytes of both pictures out of the failure message,
  // where EXPECT_EQ would print them.
  EXPECT_TRUE(installed == built) << "the installed kshot's picture differs from the build's";
}

TEST_F(Package, TheInstalledLauncherMakesTheWorkspaceFromTheInstalledDemoAndStartsTheMenuProgramBesideIt) {
  const TempDir home;
  // Without a display the menu program ends at once with status 2, and the launcher ends with the
  // same status. So the test needs no screen, and the message in `err` proves that kmenu was
  // reached.
  const Ran ran = RunLogged({Installed("bin/kestrella").string()}, logs_,
                            {{"XDG_DATA_HOME", (home.path() / "data home").string()},
                             {"DISPLAY", std::nullopt},
                             {"WAYLAND_DISPLAY", std::nullopt}});
  EXPECT_EQ(ran.status, 2) << "the menu program's status without a display";
  EXPECT_NE(ran.err.find("kmenu: no display available"), std::string::npos) << ran.err;
  EXPECT_EQ(home.Read("data home/kestrella/DCVALU"), folder_->Read("installed root/usr/share/kestrella/DCVALU"));
}

TEST_F(Package, EveryManualPageRendersWithoutAWarning) {
  // A fixed locale and width keep the layout the same on every machine, and cat as the pager keeps
  // man from waiting for a key.
  const Environment environment{{"LC_ALL", "C.UTF-8"}, {"MANWIDTH", "80"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}};
  for (const std::string& program : kPrograms) {
    SCOPED_TRACE(program);
    const std::string source = SourceFile("packaging/man/" + program + ".1").string();
    // -z suppresses the formatted page and -ww turns on all warnings, so what remains to be
    // checked is the messages. This run reads the source page; the man run below reads the
    // compressed one from the package.
    const Ran groff = RunLogged({"groff", "-man", "-ww", "-z", source}, logs_, environment);
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.err, "");
    const std::string page = Installed("share/man/man1/" + program + ".1.gz").string();
    const Ran man = RunLogged({"man", "--warnings=w", "-l", page}, logs_, environment);
    EXPECT_EQ(man.status, 0);
    EXPECT_EQ(man.err, "");
    // Shows that man really rendered the page, as silence alone would also fit an empty result.
    EXPECT_NE(man.out.find("SYNOPSIS"), std::string::npos) << man.out;
  }
}

TEST_F(Package, TheDesktopEntryIsValidAndStartsTheLauncher) {
  const fs::path entry = Installed("share/applications/kestrella.desktop");
  const Ran validate = RunLogged({"desktop-file-validate", entry.string()}, logs_);
  EXPECT_EQ(validate.status, 0);
  // The validator can print a warning and still end with 0, so both streams must be empty as well.
  EXPECT_EQ(validate.out + validate.err, "");
  const std::string text = folder_->Read("installed root/usr/share/applications/kestrella.desktop");
  // The line breaks on both sides make this match a whole line: neither "TryExec=kestrella" nor
  // "Exec=kestrella %F" would do.
  EXPECT_NE(text.find("\nExec=kestrella\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=kestrella\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace kes::test
