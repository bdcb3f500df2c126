/*
 * Exercises the file layer against a real temporary folder that stands in for DOS drives: finding
 * names in any case, reading, rewriting through a temporary file, searching, and loading the drive
 * table. Tests usually prepare the disk directly with Put, chmod or std::filesystem, act through a
 * Files object from MakeFiles using DOS names, then look at the disk directly again, so the layer
 * is not checked by itself. Failures are compared by error number through ErrorNumber.
 * Process-wide settings such as the umask and the file size limit are put back before the results
 * are judged.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "shared/errors.h"
#include "support/faulty_child.h"
#include "support/temp_dir.h"

namespace kes::platform {
namespace {

namespace fs = std::filesystem;

// The error number an action raises, or 0 when it raises none.
int ErrorNumber(const std::function<void()>& action) {
  // Only Error is turned into a number; an exception of another type passes through and fails the
  // calling test.
  try {
    action();
  } catch (const Error& error) {
    return error.number();
  }
  return 0;
}

// Runs `action` with files limited to `limit` bytes, so writing past the limit
// fails the way writing to a full disk does.
int ErrorNumberWithFileSizeLimit(rlim_t limit, const std::function<void()>& action) {
  // Only the soft limit is lowered. The hard limit stays, because an ordinary process could not
  // raise it again afterwards.
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = old_limit;
  small.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &small);
  // Going past the limit sends SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call fails instead and the code under test can report it.
  const sighandler_t old_handler = signal(SIGXFSZ, SIG_IGN);
  // ErrorNumber catches the expected Error, so the signal handler and the limit are put back after
  // a failed write too.
  const int number = ErrorNumber(action);
  signal(SIGXFSZ, old_handler);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  return number;
}

mode_t ModeOf(const fs::path& path) {
  // Zeroed first, so a failed stat gives mode 0 and the comparison fails instead of reading
  // garbage.
  struct stat info {};
  stat(path.c_str(), &info);
  // Drops the file type bits and keeps the permission, set-id and sticky bits.
  return info.st_mode & 07777;
}

// A fresh folder per test: `root_` is drive E: and the current directory is
// its folder "work".
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() { fs::create_directory(root_ / "work"); }

  // Only folders need their rights back, since removing a file depends on the folder that holds
  // it. The iterator yields a folder before it goes down into it, so the chmod comes in time to
  // let it be opened.
  void TearDown() override {
    // Tests take write and read permission away; give them back so the folder can go.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
      if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
    }
  }

  // F: lies inside E:, so one file can be reached through either drive. Data need not exist when
  // it is mapped; tests that want it create it themselves.
  Files MakeFiles() const {
    DriveMap drives;
    drives.Map('E', root_);
    drives.Map('F', root_ / "Data");
    return Files(root_ / "work", drives);
  }

  void Put(std::string_view relative, std::string_view contents) const { dir_.Write(relative, contents); }
  std::string Get(std::string_view relative) const { return dir_.Read(relative); }

  // Every name in a folder, hidden ones too, in byte order.
  std::vector<std::string> NamesIn(const fs::path& relative) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / relative)) {
      names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no particular order, so the names are sorted to allow comparison with
    // fixed lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay above `root_`, which is initialised from it.
  test::TempDir dir_;
  const fs::path root_ = dir_.path();
};

// `expected` keeps the spelling the path should have on disk, which may differ from the one in
// `name`.
struct ResolveCase {
  std::string name;
  std::string expected;  // below root_
};

TEST_F(FilesTest, ResolvesNamesPartByPartWithoutRegardToCase) {
  Put("Data/Sp_U.dc", "");
  // Five files whose names differ only in case. An exact spelling wins, as "Mix" does; "mix" and
  // "mIX" match none exactly and get MIX, the first in byte order.
  for (const char* spelling : {"mIx", "Mix", "MIX", "miX", "MiX"}) Put(std::string("Data/") + spelling, "");
  const Files files = MakeFiles();
  // Parts that exist take their spelling from the disk, and missing parts keep the one asked for:
  // "\data\new\x.dc" gives Data/new/x.dc. With a drive letter, a relative name starts at the
  // drive's folder, not in "work". In ".\NEW\..\..\DATA\.\MIX" the missing NEW is cancelled by the
  // first "..", the second leaves "work", and DATA is then found as Data.
  const std::vector<ResolveCase> cases = {
      {"\\DATA\\SP_U.DC", "Data/Sp_U.dc"},
      {"e:\\data/sp_u.DC", "Data/Sp_U.dc"},
      {"E:/DATA/SP_U.DC", "Data/Sp_U.dc"},
      {"..\\data\\sp_u.dc", "Data/Sp_U.dc"},
      {root_.string() + "/DATA/sp_u.dc", "Data/Sp_U.dc"},
      {"F:SP_U.DC", "Data/Sp_U.dc"},
      {"f:", "Data"},
      {"E:WORK\\NOTES.TXT", "work/NOTES.TXT"},
      {"E:NOTES.TXT", "NOTES.TXT"},
      {"NOTES.TXT", "work/NOTES.TXT"},
      {".\\NEW\\..\\..\\DATA\\.\\MIX", "Data/MIX"},
      {"\\DATA\\Mix", "Data/Mix"},
      {"\\DATA\\mix", "Data/MIX"},
      {"\\DATA\\mIX", "Data/MIX"},
      {"\\data\\new\\x.dc", "Data/new/x.dc"},
      {"\\DATA\\NEW\\X.DC", "Data/NEW/X.DC"},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.Resolve(c.name), root_ / c.expected);
  }
  // MakeFiles maps no C:, so this is the default mapping to the root of the file system.
  EXPECT_EQ(files.Resolve("c:\\"), fs::path("/"));
}

struct NameErrorCase {
  std::string what;
  std::function<void(const Files&)> action;
  int number;
};

TEST_F(FilesTest, RejectsUnmappedDrivesAndBadNames) {
  const Files files = MakeFiles();
  // An unmapped drive gives 71 and a malformed name 64, whichever call meets it. Probe raises here
  // as well, although it answers -1 for a file that is merely missing.
  const std::vector<NameErrorCase> cases = {
      {"Resolve Q:X", [](const Files& f) { f.Resolve("Q:X"); }, 71},
      {"ReadAll q:\\X", [](const Files& f) { f.ReadAll("q:\\X"); }, 71},
      {"Search Q:*.*", [](const Files& f) { f.Search("Q:*.*"); }, 71},
      {"FreeSpace Q:", [](const Files& f) { f.FreeSpace("Q:"); }, 71},
      {"Resolve empty", [](const Files& f) { f.Resolve(""); }, 64},
      {"WriteAll DATA:X", [](const Files& f) { f.WriteAll("DATA:X", "x"); }, 64},
      {"Probe NUL", [](const Files& f) { f.Probe(std::string("A\0B", 3)); }, 64},
  };
  for (const NameErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorNumber([&] { c.action(files); }), c.number);
  }
}

TEST_F(FilesTest, NewNamesKeepTheirSpellingAndAreFoundInAnyCase) {
  const Files files = MakeFiles();
  files.WriteAll("DCVALU", "first");
  EXPECT_EQ(files.ReadAll("dcvalu"), "first");
  // The second spelling finds the existing file, so its contents change but its name stays DCVALU.
  files.WriteAll("DcValu", "second");
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"DCVALU"});
  EXPECT_EQ(Get("work/DCVALU"), "second");
}

struct ReadErrorCase {
  std::string name;
  int number;
};

TEST_F(FilesTest, ReadAllTellsMissingFilesFromMissingFolders) {
  Put("work/FILE.TXT", "text");
  fs::create_directory(root_ / "work" / "SUB");
  const Files files = MakeFiles();
  EXPECT_EQ(files.ReadAll("file.txt"), "text");
  // The same missing file gives 53 in the current directory but 76 in \DATA, because this test
  // never creates Data. A file used as a folder also counts as a missing path (76), and reading a
  // folder as a file gives 75.
  const std::vector<ReadErrorCase> cases = {
      {"MISSING.TXT", 53}, {"\\DATA\\MISSING.TXT", 76}, {"NODIR\\X.TXT", 76}, {"FILE.TXT\\X", 76}, {"SUB", 75},
  };
  for (const ReadErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorNumber([&] { files.ReadAll(c.name); }), c.number);
  }
  try {
    files.ReadAll("MISSING.TXT");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    // The detail is the name as the caller gave it, not the resolved path.
    EXPECT_EQ(error.detail(), "MISSING.TXT");
  }
}

TEST_F(FilesTest, WriteAllReplacesTheFileAndKeepsItsPermissions) {
  Put("work/SP_U.DC", "old contents");
  chmod((root_ / "work" / "SP_U.DC").c_str(), 0640);
  const Files files = MakeFiles();
  files.WriteAll("sp_u.dc", "new");
  EXPECT_EQ(Get("work/SP_U.DC"), "new");
  // The contents arrive by way of a new file that takes the old one's place, so the old
  // permissions have to be carried over to it.
  EXPECT_EQ(ModeOf(root_ / "work" / "SP_U.DC"), 0640u);
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"SP_U.DC"});
}

TEST_F(FilesTest, WriteAllGivesANewFileTheModeTheUmaskAllows) {
  const Files files = MakeFiles();
  // The umask belongs to the whole process, so it is put back before anything is checked. A new
  // file asks for 0666, and 0666 without the bits of 027 is 0640.
  const mode_t old_mask = umask(027);
  files.WriteAll("NEW.DC", "");
  umask(old_mask);
  EXPECT_EQ(ModeOf(root_ / "work" / "NEW.DC"), 0640u);
  EXPECT_EQ(files.Probe("NEW.DC"), 0);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  Put("work/SP_U.DC", "old contents");
  const Files files = MakeFiles();
  // Writing 100 bytes with room for 4 must fail as a full disk, number 61. The old contents
  // survive because the new ones go to a temporary file first.
  EXPECT_EQ(ErrorNumberWithFileSizeLimit(4, [&] { files.WriteAll("SP_U.DC", std::string(100, 'x')); }), 61);
  EXPECT_EQ(Get("work/SP_U.DC"), "old contents");
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"SP_U.DC"});
  EXPECT_EQ(ErrorNumber([&] { files.WriteAll("NODIR\\SP_U.DC", "x"); }), 76);
}

TEST_F(FilesTest, WriteAllIntoAReadOnlyFolderRaises70) {
  Put("work/SP_U.DC", "old contents");
  const Files files = MakeFiles();
  // The action returns 0 when the write succeeds, so 70 shows that the write itself was refused.
  const test::ChildEnd end = test::RunWithFault(test::Fault::ReadOnlyFolder, root_ / "work", [&] {
    files.WriteAll("SP_U.DC", "new");
    return 0;
  });
  EXPECT_EQ(end.number, 70);
  EXPECT_EQ(Get("work/SP_U.DC"), "old contents");
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"SP_U.DC"});
}

// `links` may hold a chain; a relative link is followed from the folder it lies in, so
// "../conf/LINK" in "work" leads to conf/LINK.
struct LinkCase {
  std::string what;
  std::vector<std::pair<std::string, std::string>> links;  // link (below root_) and what it holds
  std::string target;                                      // the file written through them, below root_
};

TEST_F(FilesTest, WriteAllThroughASymbolicLinkReplacesTheFileItPointsTo) {
  const std::vector<LinkCase> cases = {
      {"an absolute link", {{"work/DCVALU", (root_ / "conf" / "DCVALU").string()}}, "conf/DCVALU"},
      {"a relative link", {{"work/DCVALU", "../conf/DCVALU"}}, "conf/DCVALU"},
      {"a link to a link", {{"work/DCVALU", "../conf/LINK"}, {"conf/LINK", "DCVALU"}}, "conf/DCVALU"},
      {"a link to a file not there yet", {{"work/DCVALU", "../conf/NEW"}}, "conf/NEW"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the last one's files. Removing DCVALU takes away the link itself,
    // not the file it points to.
    fs::remove_all(root_ / "conf");
    fs::remove(root_ / "work" / "DCVALU");
    fs::create_directory(root_ / "conf");
    // The row whose target is conf/NEW leaves the link dangling, so there is no old file and no
    // mode to keep.
    const bool existing = c.target == "conf/DCVALU";
    if (existing) {
      Put(c.target, "old settings");
      chmod((root_ / c.target).c_str(), 0640);
    }
    for (const auto& [link, held] : c.links) fs::create_symlink(held, root_ / link);
    MakeFiles().WriteAll("dcvalu", "new settings");
    EXPECT_EQ(Get(c.target), "new settings");
    // Each link must still be a link holding the same text; renaming the new file over the link
    // would have turned it into a plain file.
    for (const auto& [link, held] : c.links) EXPECT_EQ(fs::read_symlink(root_ / link), held) << link;
    if (existing) {
      EXPECT_EQ(ModeOf(root_ / c.target), 0640u);
    }
    EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"DCVALU"});
  }
  fs::remove(root_ / "work" / "DCVALU");
  // Following this link never reaches a file, so the write must give up with 75 and leave the link
  // as it is.
  fs::create_symlink("DCVALU", root_ / "work" / "DCVALU");  // a link to itself
  EXPECT_EQ(ErrorNumber([&] { MakeFiles().WriteAll("DCVALU", "x"); }), 75);
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"DCVALU"});
  fs::remove(root_ / "work" / "DCVALU");  // the folder's clearing at the end cannot look through a loop
}

TEST_F(FilesTest, StaleTemporaryFilesOfRewritesAreRemovedAndNothingElse) {
  // A stale name is a dot, the file's name, ".kestrella-" and exactly six letters or digits. Each
  // name in `kept` breaks one part of that form.
  const std::vector<std::string> stale = {".DCVALU.kestrella-Ab3dE9", ".SP_U.DC.kestrella-000000"};
  const std::vector<std::string> kept = {
      "DCVALU",
      ".DCVALU.Ab3dE9",                // another program's way of naming its temporary files
      ".kestrella-Ab3dE9",             // no file name before the mark
      "DCVALU.kestrella-Ab3dE9",       // not hidden
      ".DCVALU.kestrella-Ab3dE",       // five letters
      ".DCVALU.kestrella-Ab3dE9x",     // seven
      ".DCVALU.kestrella-Ab_dE9",      // not a letter or digit
  };
  for (const std::string& name : stale) Put("work/" + name, "cut short");
  for (const std::string& name : kept) Put("work/" + name, "kept");
  for (const std::string& name : stale) Put("Data/" + name, "cut short");
  // A folder and a symbolic link with fitting names stay too: only regular files are removed.
  fs::create_directory(root_ / "work" / ".SUB.kestrella-Ab3dE9");
  fs::create_symlink(root_ / "work" / "DCVALU", root_ / "work" / ".LINK.kestrella-Ab3dE9");
  const Files files = MakeFiles();
  // Clears the current directory alone; the same names in Data stay until that folder is asked
  // for.
  files.RemoveStaleTemporaries("");
  std::vector<std::string> left = kept;
  left.push_back(".LINK.kestrella-Ab3dE9");
  left.push_back(".SUB.kestrella-Ab3dE9");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(NamesIn("work"), left);
  EXPECT_EQ(NamesIn("Data").size(), stale.size());
  files.RemoveStaleTemporaries("\\DATA");
  EXPECT_TRUE(NamesIn("Data").empty());
  // A folder that cannot be reached holds nothing to remove.
  files.RemoveStaleTemporaries("Q:\\DATA");
  // Neither call may raise, even for the unmapped drive; an Error would escape and fail the test.
  files.RemoveStaleTemporaries("\\NODIR");
}

TEST_F(FilesTest, TheTemporaryFileOfARewriteAtWorkIsLeftAloneUntilItsProcessIsKilled) {
  Put("work/DCVALU", "old settings");
  const Files files = MakeFiles();
  // Holds the rewrite at its most delicate point: the new contents are complete in the temporary
  // file, but DCVALU has not been replaced yet.
  test::ChildStoppedAtRename writer([&] { files.WriteAll("DCVALU", "new settings"); });
  ASSERT_TRUE(writer.stopped());
  const std::vector<std::string> names = NamesIn("work");
  ASSERT_EQ(names.size(), 2u);
  // '.' sorts before 'D', so the temporary file comes first.
  const std::string temporary = names[0];
  // ".DCVALU" has 7 characters and ".kestrella-" 11, which makes 18; the six random ones bring the
  // whole name to 24.
  EXPECT_EQ(temporary.substr(0, 18), ".DCVALU.kestrella-");
  EXPECT_EQ(temporary.size(), 24u);
  EXPECT_EQ(Get("work/" + temporary), "new settings");
  // The name fits the stale form, yet the file must stay while its writer lives. The same call
  // after Kill removes it.
  files.RemoveStaleTemporaries("");
  EXPECT_EQ(NamesIn("work"), names);
  writer.Kill();
  files.RemoveStaleTemporaries("");
  EXPECT_EQ(NamesIn("work"), std::vector<std::string>{"DCVALU"});
  EXPECT_EQ(Get("work/DCVALU"), "old settings");
}

TEST_F(FilesTest, RenameRefusesToReplaceAFile) {
  Put("work/OLD.DC", "old");
  Put("work/TAKEN.DC", "taken");
  const Files files = MakeFiles();
  // The names differ only in case, but that is enough to meet the existing file, so nothing is
  // overwritten.
  EXPECT_EQ(ErrorNumber([&] { files.Rename("OLD.DC", "taken.dc"); }), 58);
  EXPECT_EQ(Get("work/OLD.DC"), "old");
  EXPECT_EQ(Get("work/TAKEN.DC"), "taken");
  EXPECT_EQ(ErrorNumber([&] { files.Rename("GONE.DC", "NEW.DC"); }), 53);
  // This failure must leave OLD.DC in place, because the next step renames it.
  EXPECT_EQ(ErrorNumber([&] { files.Rename("old.dc", "NODIR\\NEW.DC"); }), 76);
  // A rename can move a file to another folder, and the new name keeps the spelling given.
  files.Rename("old.dc", "..\\NewName.DC");
  EXPECT_EQ(Get("NewName.DC"), "old");
  EXPECT_FALSE(files.Exists("OLD.DC"));
}

TEST_F(FilesTest, DeleteAndCopy) {
  Put("work/SP_U.DC", "prices");
  const Files files = MakeFiles();
  files.Copy("sp_u.dc", "COPY.DC");
  EXPECT_EQ(Get("work/COPY.DC"), "prices");
  files.Delete("sp_u.dc");
  EXPECT_FALSE(files.Exists("SP_U.DC"));
  EXPECT_EQ(ErrorNumber([&] { files.Delete("SP_U.DC"); }), 53);
  EXPECT_EQ(ErrorNumber([&] { files.Delete("NODIR\\SP_U.DC"); }), 76);
  // The source was deleted above, so this copy fails with 53 and must not leave an empty AGAIN.DC
  // behind.
  EXPECT_EQ(ErrorNumber([&] { files.Copy("SP_U.DC", "AGAIN.DC"); }), 53);
  EXPECT_FALSE(files.Exists("AGAIN.DC"));
}

TEST_F(FilesTest, MakeDirRefusesAnExistingNameAndAMissingParent) {
  const Files files = MakeFiles();
  files.MakeDir("Charts");
  EXPECT_TRUE(fs::is_directory(root_ / "work" / "Charts"));
  // Existing folders are found in any case, so CHARTS collides with Charts.
  EXPECT_EQ(ErrorNumber([&] { files.MakeDir("CHARTS"); }), 75);
  EXPECT_EQ(ErrorNumber([&] { files.MakeDir("NODIR\\CHARTS"); }), 76);
}

TEST_F(FilesTest, ProbeGivesSizesAndMinusOneForNothing) {
  Put("work/FIVE.DC", "12345");
  Put("work/EMPTY.DC", "");
  const Files files = MakeFiles();
  EXPECT_EQ(files.Probe("five.dc"), 5);
  EXPECT_EQ(files.Probe("EMPTY.DC"), 0);
  // -1 tells a missing file from an empty one, which gives 0. A missing folder on the way gives -1
  // as well, not an error.
  EXPECT_EQ(files.Probe("MISSING.DC"), -1);
  EXPECT_EQ(files.Probe("NODIR\\FIVE.DC"), -1);
  // The size of a folder depends on the file system, so only its existence is checked.
  EXPECT_GE(files.Probe("\\WORK"), 0);
  EXPECT_TRUE(files.Exists("FIVE.DC"));
  EXPECT_FALSE(files.Exists("MISSING.DC"));
}

struct SearchCase {
  std::string pattern;
  bool with_directories;
  std::vector<std::string> names;
};

TEST_F(FilesTest, SearchMatchesPatternsAndSortsWithoutRegardToCase) {
  // The last name also creates the folder SUB, which appears only in searches that ask for
  // directories.
  for (const char* name : {"SP_U.DC", "sp_v.dc", "README", "a.b.c", ".hidden", "Zeta.DC", "SUB/INNER.DC"}) {
    Put(std::string("work/") + name, "");
  }
  const Files files = MakeFiles();
  // In byte order the capitals would come first and put "Zeta.DC" before "a.b.c".
  const std::vector<std::string> all = {".hidden", "a.b.c", "README", "SP_U.DC", "sp_v.dc", "Zeta.DC"};
  // "?.DC" needs exactly one character before the dot and finds nothing. A pattern ending in a
  // separator lists the whole folder. A missing folder, or a file used as one, gives an empty list
  // and no error.
  const std::vector<SearchCase> cases = {
      {"*.*", false, all},
      {"*", false, all},
      {"*.*", true, {".hidden", "a.b.c", "README", "SP_U.DC", "sp_v.dc", "SUB", "Zeta.DC"}},
      {"*.dc", false, {"SP_U.DC", "sp_v.dc", "Zeta.DC"}},
      {"SP_?.DC", false, {"SP_U.DC", "sp_v.dc"}},
      {"?.DC", false, {}},
      {"readme.*", false, {"README"}},
      {"s*", true, {"SP_U.DC", "sp_v.dc", "SUB"}},
      {"sub\\*.*", false, {"INNER.DC"}},
      {"E:\\WORK\\SUB\\", false, {"INNER.DC"}},
      {"NODIR\\*.*", false, {}},
      {"README\\*.*", false, {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::vector<std::string> names;
    for (const DirEntry& entry : files.Search(c.pattern, c.with_directories)) names.push_back(entry.name);
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(FilesTest, SearchEntriesCarrySizeDateAndFlags) {
  Put("work/SP_U.DC", "abc");
  Put("work/.hidden", "");
  fs::create_directory(root_ / "work" / "SUB");
  // Without write permission the entry counts as read-only; the leading dot makes it hidden.
  chmod((root_ / "work" / ".hidden").c_str(), 0444);
  // tm counts years from 1900 and months from 0, so month 2 is March. The -1 lets mktime work out
  // whether summer time applies, so the local hour stays 15 in the usual time zones.
  std::tm local{};
  local.tm_year = 2023 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 14;
  local.tm_hour = 15;
  local.tm_min = 9;
  local.tm_sec = 26;
  local.tm_isdst = -1;
  // The first time is that of the last access, the second that of the last change.
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (root_ / "work" / "SP_U.DC").c_str(), times, 0), 0);

  const std::vector<DirEntry> entries = MakeFiles().Search("*.*", true);
  // Stops here on a wrong count, since the lines below index three entries. They rely on the
  // sorted order .hidden, SP_U.DC, SUB.
  ASSERT_EQ(entries.size(), 3u);
  const DirEntry& hidden = entries[0];
  const DirEntry& prices = entries[1];
  const DirEntry& folder = entries[2];
  EXPECT_TRUE(hidden.hidden);
  EXPECT_TRUE(hidden.read_only);
  EXPECT_EQ(prices.name, "SP_U.DC");
  EXPECT_EQ(prices.size, 3);
  EXPECT_EQ(prices.date, (CalendarDate{2023, 3, 14}));
  EXPECT_EQ(prices.time.hour, 15);
  EXPECT_EQ(prices.time.minute, 9);
  EXPECT_EQ(prices.time.second, 26);
  EXPECT_FALSE(prices.directory || prices.hidden || prices.read_only);
  EXPECT_TRUE(folder.directory);
}

TEST_F(FilesTest, SearchInAnUnreadableFolderRaises70) {
  // Permissions don't hold root back, so the search would succeed and the test would fail for no
  // fault of the code.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  fs::create_directory(root_ / "work" / "SUB");
  // TearDown gives the rights back; otherwise the temporary folder could not be cleared.
  chmod((root_ / "work" / "SUB").c_str(), 0);
  EXPECT_EQ(ErrorNumber([&] { MakeFiles().Search("SUB\\*.*"); }), 70);
}

TEST_F(FilesTest, FreeSpaceLooksAtTheNearestExistingFolder) {
  const Files files = MakeFiles();
  EXPECT_GT(files.FreeSpace("E:"), 0u);
  // Neither NEW nor FOLDER exists, so the answer comes from "work" above them. This lets a caller
  // ask about room before creating anything.
  EXPECT_GT(files.FreeSpace("NEW\\FOLDER\\FILE.DC"), 0u);
}

TEST_F(FilesTest, DriveMapLoadsTheDrivesFileAndSkipsWhatItCannotRead) {
  // Good lines first, then bad ones. Blanks around a folder and a closing carriage return are
  // dropped, but the blank inside "my disk" stays. The lines for 9, E and F, the lone colon and
  // the overlong line are skipped without stopping the load.
  Put("drives",
      "# floppy and data drives\n"
      "A: /media/floppy\n"
      "\n"
      "b:  disks/b  \r\n"
      "D:/abs/d\n"
      "H: /mnt/my disk\n"
      "G: relative/../g\n"
      "C: /home/c\n"
      "9: /nine\n"
      "E /no-colon\n"
      "F:\n"
      ":\n" +
          std::string(5000, 'x') + "\n");
  const DriveMap drives = DriveMap::Load(root_);
  EXPECT_EQ(drives.Folder('A'), fs::path("/media/floppy"));
  // Relative folders start at the folder that holds the drives file, and letters are looked up in
  // any case.
  EXPECT_EQ(drives.Folder('b'), root_ / "disks" / "b");
  EXPECT_EQ(drives.Folder('D'), fs::path("/abs/d"));
  EXPECT_EQ(drives.Folder('H'), fs::path("/mnt/my disk"));
  EXPECT_EQ(drives.Folder('G'), root_ / "g");
  EXPECT_EQ(drives.Folder('C'), fs::path("/home/c"));
  // An empty path is the answer for a drive that is not mapped.
  for (char unmapped : {'9', 'E', 'F', 'X'}) EXPECT_TRUE(drives.Folder(unmapped).empty()) << unmapped;

  // "work" has no drives file, so only the default C: is there.
  const DriveMap defaults = DriveMap::Load(root_ / "work");
  EXPECT_EQ(defaults.Folder('C'), fs::path("/"));
  EXPECT_TRUE(defaults.Folder('A').empty());
}

struct DriveOfCase {
  std::string path;
  char drive;
};

TEST(DriveMap, DriveOfPicksTheClosestFolder) {
  DriveMap drives;
  // A lower-case letter and a closing slash are both accepted; DriveOf still answers 'A'.
  drives.Map('a', "/media/floppy/");
  drives.Map('D', "/data");
  drives.Map('E', "/data/deep");
  // Folders are compared by whole parts, so /media/floppyx is not on A: and falls to C:, the root.
  // The deepest match wins, which gives /data/deep/y to E:. ".." is resolved first:
  // /data/deep/../z becomes /data/z, on D:.
  const std::vector<DriveOfCase> cases = {
      {"/media/floppy/x", 'A'}, {"/media/floppyx", 'C'},  {"/data/deep/y", 'E'}, {"/data", 'D'},
      {"/data/", 'D'},          {"/data/deep/../z", 'D'}, {"/usr", 'C'},
  };
  for (const DriveOfCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(drives.DriveOf(c.path), c.drive);
  }
}

}  // namespace
}  // namespace kes::platform
