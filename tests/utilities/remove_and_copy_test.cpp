// "Remove & Copy": the files not written on the latest date move to the
// backup disk, whose directory is made level by level; a full disk is
// replaced and the file that did not fit goes first to the next one; a copy
// that fails keeps its source.
#include "utilities/remove_and_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "utilities/utilities.h"
#include "utility_run.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;

// Sets a file's last-write date to noon of that local day.
void SetDate(const fs::path& file, CalendarDate date) {
  // `std::tm` counts years from 1900 and months from 0, so 4 January 1993 becomes tm_year 93,
  // tm_mon 0, tm_mday 4. The fields not set stay zero from the braces.
  std::tm local{};
  local.tm_year = date.year() - 1900;
  local.tm_mon = date.month() - 1;
  local.tm_mday = date.day();
  local.tm_hour = 12;
  // -1 leaves it to mktime to find out whether summer time holds on that day. A fixed 0 or 1 could
  // shift the result by an hour; noon keeps even such a shift within the same date.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  // The first entry is the access time, the second the last-write time, both in whole seconds.
  const struct timespec times[2] = {{when, 0}, {when, 0}};
  // A failed ASSERT returns from this helper alone, and the calling test runs on with the file's
  // date unset; the failure is still recorded against that test.
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// Two neighbouring days: a file of kOld is to move as soon as one of kLatest lies beside it. The
// latest date comes from the files in DATA, not from the clock, so a test that wants a move needs
// a newer file too.
constexpr CalendarDate kOld{1993, 1, 4};
constexpr CalendarDate kLatest{1993, 1, 5};

// A data directory DATA and a backup floppy A: mapped to the empty folder
// "floppy".
struct Workspace {
  // The default backup path names two levels that the empty floppy lacks, so a run has to get past
  // the missing-directory window. Tests that give "A:\\" name the root, which exists, and
  // therefore type one {Enter} less.
  explicit Workspace(std::string backup_path = "A:\\OLD\\FUT", std::string drives = "A: floppy\n") {
    dir.Write("DCVALU", SettingsLine({.data_path = "DATA", .backup_path = std::move(backup_path)}));
    // A line of DRIVES maps a drive letter to a folder relative to the workspace. The text is a
    // parameter so that a test can start with a drive that has no mapping.
    dir.Write("DRIVES", drives);
    fs::create_directories(dir.path() / "DATA");
    fs::create_directories(dir.path() / "floppy");
  }
  // The date is set after the text is written, because writing stamps the file with the present
  // time. A test that changes a price file later has to set its date again.
  void Price(const std::string& name, std::string_view text, CalendarDate date) const {
    SetDate(dir.Write("DATA/" + name, text), date);
  }
  bool InData(const std::string& name) const { return fs::exists(dir.path() / "DATA" / name); }
  std::string Floppy(const std::string& relative) const { return dir.Read("floppy/" + relative); }
  bool OnFloppy(const std::string& relative) const { return fs::exists(dir.path() / "floppy" / relative); }
  TempDir dir;
};

// The names under a folder, relative to it, sorted.
std::vector<std::string> Tree(const fs::path& folder) {
  // Folders are listed as well as files, so a directory made by mistake shows up in a comparison
  // even when it is empty. Sorting is needed because directory iteration has no fixed order; it
  // also puts a folder before what it holds, "OLD" before "OLD/FUT".
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(fs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The warning's "Yes", the missing directory's "OK", the question's "Yes".
constexpr std::string_view kMakeAndMove = "{Enter}{Enter}{Enter}";

TEST(RemoveAndCopy, MovesTheFilesNotWrittenOnTheLatestDate) {
  const Workspace w;
  w.Price("OLD1.DC", CrLf({" 930104 1 2 3"}), kOld);
  // Bare line feeds and no end to the last line: the comparison below shows that the copy keeps
  // the bytes as they are and does not rewrite the text line by line.
  w.Price("OLD2.DC", " 930101 1\n 930104 2", {1992, 12, 31});
  w.Price("NEW.DC", CrLf({" 930105 1"}), kLatest);
  w.Price("PRICES.PRN", CrLf({" 930104 1"}), kOld);  // another extension
  UtilityRun run(w.dir, kMakeAndMove);
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
  EXPECT_EQ(Tree(w.dir.path() / "floppy"),
            (std::vector<std::string>{"OLD", "OLD/FUT", "OLD/FUT/OLD1.DC", "OLD/FUT/OLD2.DC"}));
  EXPECT_EQ(w.Floppy("OLD/FUT/OLD1.DC"), CrLf({" 930104 1 2 3"}));
  EXPECT_EQ(w.Floppy("OLD/FUT/OLD2.DC"), " 930101 1\n 930104 2");
  EXPECT_EQ(Tree(w.dir.path() / "DATA"), (std::vector<std::string>{"NEW.DC", "PRICES.PRN"}));
  // The completion message stands on the screen during a timed wait and the run returns after it,
  // so it is checked in the screen saved at that wait. substr(9, 61) takes columns 10 to 70: 19
  // blanks, 24 characters of message and 18 blanks make the 61.
  ASSERT_EQ(run.backend.timed_waits().size(), 1u);
  const std::vector<std::string>& done = run.backend.timed_waits()[0];
  EXPECT_EQ(done[8].substr(9, 61), std::string(19, ' ') + "++++ JOB COMPLETED ++++ " + std::string(18, ' '));
  EXPECT_NE(done[3].find(" Copy/Del Status "), std::string::npos);
  // The file list is kept in memory: no scratch file is left behind.
  EXPECT_FALSE(fs::exists(w.dir.path() / "list.pas"));
}

// The date is written as the year less 1900, then month and day in two digits each: 1993 gives 93
// and "930105", 2001 gives 101 and the seven digits "1010305". The second half of the test covers
// a directory in which no file is older than the latest date.
TEST(RemoveAndCopy, TheQuestionNamesTheLatestDateAndTheStatusWindowCountsTheFiles) {
  const struct {
    CalendarDate latest;
    std::string line;
  } cases[] = {
      {{1993, 1, 5}, "All files not updated with this date  930105"},
      {{2001, 3, 5}, "All files not updated with this date  1010305"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Workspace w("A:\\");
    w.Price("OLD.DC", "1\r\n", kOld);
    w.Price("NEW.DC", "1\r\n", c.latest);
    // One {Enter} answers the warning; the root of A: needs no directory made, so the run then
    // waits at the question.
    UtilityRun run(w.dir, "{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::WaitsForInput);
    EXPECT_EQ(BoxLines(run, 5, 6, 9, 75),
              (std::vector<std::string>{
                  "***  NOTICE! ***", "", c.line, "will be transferred to the backup (target) disk &",
                  "deleted from the hard (source) disk.", "Select Yes to proceed, or No to terminate w/o deleting."}));
  }
  // Every file carries the latest date: nothing moves.
  const Workspace w("A:\\");
  w.Price("ONE.DC", "1\r\n", kLatest);
  w.Price("TWO.DC", "2\r\n", kLatest);
  UtilityRun run(w.dir, "{Enter}{Enter}");
  // The watch collects the texts this row shows during the run. No file name may appear there even
  // for a moment, which the final screen alone could not prove.
  const Watch counts{10, 10, 61};  // status row 6
  run.backend.AddWatch(counts);
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
  EXPECT_EQ(Tree(w.dir.path() / "DATA"), (std::vector<std::string>{"ONE.DC", "TWO.DC"}));
  EXPECT_TRUE(Tree(w.dir.path() / "floppy").empty());
  for (const std::string& shown : run.backend.Watched(counts)) EXPECT_EQ(shown.find(".DC"), std::string::npos) << shown;
  // The closing wait comes even when nothing was moved.
  EXPECT_EQ(run.backend.timed_waits().size(), 1u);
}

TEST(RemoveAndCopy, TheBackupDirectoryIsMadeLevelByLevelOrRefused) {
  const std::vector<std::string> question{"***  NOTICE! ***", "", "All files not updated with this date  930105"};
  // "A:\\" and 58 letters are 61 characters, and the "\\*.*" put behind them makes 65. The notice
  // is cut to the 61 columns from 9 to 69: its 28 leading characters leave room for the first 33
  // of the name.
  const std::string long_name = "A:\\" + std::string(58, 'X');
  const struct {
    const char* name;
    std::string backup;
    std::vector<std::string> shown;  // the box after the warning's "Yes" and the missing directory's "OK"
    int top;
    std::string finish;  // the keys that end the run from there
    // The expected tree of the floppy at the end. It also tells whether the file was moved: a tree
    // without OLD.DC means that the source must still be in DATA.
    std::vector<std::string> floppy;
  } cases[] = {
      {"two levels", "A:\\OLD\\FUT", question, 5, "{Enter}", {"OLD", "OLD/FUT", "OLD/FUT/OLD.DC"}},
      {"a trailing backslash", "A:\\OLD\\", question, 5, "{Enter}", {"OLD", "OLD/OLD.DC"}},
      {"five levels",
       "A:\\A\\B\\C\\D\\E",
       question,
       5,
       "{Enter}",
       {"A", "A/B", "A/B/C", "A/B/C/D", "A/B/C/D/E", "A/B/C/D/E/OLD.DC"}},
      {"the backslash put in",
       "A:OLD",
       {"Path = A:OLD", "Path is missing a backslash. Should the program insert one?", "",
        "Select Yes to continue, or No to stop."},
       7,
       "{Enter}{Enter}",
       {"OLD", "OLD/OLD.DC"}},
      {"the backslash refused", "A:OLD", {"Path = A:OLD"}, 7, "{Tab}{Enter}", {}},
      {"six levels",
       "A:\\A\\B\\C\\D\\E\\F",
       {"PROBLEM- this new subdirectory is too long.", "Path = A:\\A\\B\\C\\D\\E\\F",
        "The name has more than 5 subdirectories'", "which is the program limit", "Correct the problem and re-run."},
       7,
       "{Enter}",
       {}},
      {"a file name",
       "A:\\OLD.DIR",
       {"****** ERROR! ******", "", "Subdirectory Contains a Filename - INVALID", "Correct problem and re-run"},
       7,
       "{Enter}",
       {}},
      {"wildcards",
       "A:\\OLD?",
       {"****** ERROR! ******", "", "Subdirectory Contains Wildcards- Program Cannot Extrapolate",
        "Correct problem and re-run"},
       7,
       "{Enter}",
       {}},
      {"a drive inside",
       "A:\\OLD\\C:X",
       {"****** ERROR! ******", "", "Subdirectory Name Contains Drive Information", "Correct problem and re-run"},
       7,
       "{Enter}",
       {}},
      {"a level that is a file",
       "A:\\FILE\\SUB",
       {"****** ERROR! ******", "", "This new subdirectory can not be made on drive A:",
        "The pathname tried was A:\\FILE", "Remember, only Blank Formatted Disks can be used"},
       7,
       "{Enter}",
       {"FILE"}},
      {"a name of 65 characters with its pattern",
       long_name,
       {"***  ERROR! ***", "", ("Pathname is invalid. PATH = " + long_name + "\\*.*").substr(0, 61),
        "Correct the problem and re-run."},
       7,
       "{Enter}",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w(c.backup);
    // The expected tree picks out this case: FILE is put on the floppy as a plain file beforehand,
    // so the first level of the path cannot be made as a directory.
    if (c.floppy == std::vector<std::string>{"FILE"}) w.dir.Write("floppy/FILE", "");
    w.Price("OLD.DC", "1\r\n", kOld);
    w.Price("NEW.DC", "2\r\n", kLatest);
    {
      // The first run stops at the box to be checked, the second goes on to the end. Both use the
      // same workspace, so the second starts with whatever the first left on the floppy.
      UtilityRun run(w.dir, "{Enter}{Enter}");
      EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::WaitsForInput);
      // The question's box starts at row 5 and reaches column 75; the other boxes start at row 7
      // and end at column 69. The top row is therefore enough to choose the right edge.
      EXPECT_EQ(BoxLines(run, c.top, static_cast<int>(c.shown.size()), 9, c.top == 5 ? 75 : 69), c.shown);
    }
    UtilityRun run(w.dir, "{Enter}{Enter}" + c.finish);
    EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
    EXPECT_EQ(Tree(w.dir.path() / "floppy"), c.floppy);
    // Where a file was moved, OLD.DC sorts last in the expected tree, so looking at the last name
    // is enough. The test for an empty tree has to come first, since back() on an empty vector is
    // undefined.
    EXPECT_EQ(w.InData("OLD.DC"), c.floppy.empty() || c.floppy.back().find("OLD.DC") == std::string::npos);
  }
}

TEST(RemoveAndCopy, AnExistingLevelIsKeptAndOnlyTheMissingOnesAreMade) {
  const Workspace w;
  // KEEP makes the level OLD exist while FUT is still missing. Finding it again at the end shows
  // that OLD was used as it stood and not made anew.
  w.dir.Write("floppy/OLD/KEEP", "kept");
  w.Price("OLD.DC", "1\r\n", kOld);
  w.Price("NEW.DC", "2\r\n", kLatest);
  UtilityRun run(w.dir, kMakeAndMove);
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
  EXPECT_EQ(Tree(w.dir.path() / "floppy"), (std::vector<std::string>{"OLD", "OLD/FUT", "OLD/FUT/OLD.DC", "OLD/KEEP"}));
}

TEST(RemoveAndCopy, TheRunStopsBeforeCopyingWhenTheDrivePathsOrFilesAreWrong) {
  const struct {
    const char* name;
    std::string backup;
    std::string data_files;  // "" for none, "other" for other extensions only, "none" for no DATA folder
    // These keys bring the run to the box to be checked. The second run adds {Tab}{Enter}, which
    // chooses No at a question and also gets past the error notices, so one ending serves all the
    // cases.
    std::string keys;
    int top, bottom, left, right;
    std::vector<std::string> notice;
  } cases[] = {
      {"drive F",
       "F:\\OLD",
       "",
       "{Enter}",
       7,
       13,
       9,
       69,
       {"***  ERROR! ***", "", "INVALID BACKUP DRIVE SPECIFICATION IN PARAMETER LIST",
        "Drive Spec. is 'F'.   CORRECT PROBLEM AND RE-RUN."}},
      {"no source directory",
       "A:\\",
       "none",
       "{Enter}",
       7,
       14,
       9,
       69,
       {"***  ERROR! ***", "", "Specified Path Name on Source Hard Drive", "DATA\\*.DC was not found.",
        "Correct the problem and re-run."}},
      {"no file matches",
       "A:\\",
       "other",
       "{Enter}",
       7,
       13,
       9,
       69,
       {"***  ERROR! ***", "", "I have found the source subdirectory, but no files match.", "Path = DATA\\*.DC",
        "Correct the problem and re-run."}},
      {"the backup path is the data path",
       "DATA",
       "",
       "{Enter}",
       7,
       13,
       9,
       69,
       {"***  ERROR! ***", "", "The backup path is the data path itself. PATH = DATA",
        "Correct the problem and re-run."}},
      {"no backup path",
       "",
       "",
       "{Enter}",
       7,
       14,
       9,
       69,
       {"***  ERROR! ***", "", "Pathname is invalid. PATH = *.*", "Correct the problem and re-run."}},
      {"the warning",
       "A:\\",
       "",
       "",
       5,
       16,
       9,
       75,
       {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO COPY OLD DATA FILES TO", "PATH = A:\\,",
        "AND THEN DELETE OLD DATA FILES FROM THE HARD DISK.",
        "Please insert blank formatted floppy disk into drive now", "",
        "Select Yes to continue or No to stop & return to main menu"}},
      {"the question answered No",
       "A:\\",
       "",
       "{Enter}",
       5,
       14,
       9,
       75,
       {"***  NOTICE! ***", "", "All files not updated with this date  930105"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w(c.backup);
    // fs::remove takes away a folder only while it is empty, so this has to come before any price
    // file is written.
    if (c.data_files == "none") fs::remove(w.dir.path() / "DATA");
    if (c.data_files == "other") w.Price("OLD.PRN", "1\r\n", kOld);
    // An empty `data_files` gives the usual pair, one old file and one of the latest date. OLD.DC
    // would thus be moved if the run did not stop, which gives the check at the end of the loop
    // its meaning.
    if (c.data_files.empty()) {
      w.Price("OLD.DC", "1\r\n", kOld);
      w.Price("NEW.DC", "2\r\n", kLatest);
    }
    {
      UtilityRun run(w.dir, c.keys);
      EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::WaitsForInput);
      EXPECT_EQ(BoxLines(run, c.top, static_cast<int>(c.notice.size()), c.left, c.right), c.notice);
    }
    UtilityRun run(w.dir, c.keys + "{Tab}{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
    // Tree lists folders too, so this also rules out a backup directory made before the run
    // stopped.
    EXPECT_TRUE(Tree(w.dir.path() / "floppy").empty());
    if (c.data_files.empty()) {
      EXPECT_TRUE(w.InData("OLD.DC"));
    }
  }
}

// Whether the watched texts showed `expected` one after the other (the
// steps of writing them lie between).
::testing::AssertionResult ShownInOrder(const std::vector<std::string>& shown,
                                        const std::vector<std::string>& expected) {
  // The search goes on from the last match, so other texts may lie between, but a text that was
  // shown only earlier is not found. The match itself stays in the range: two equal neighbours in
  // `expected` would need just one showing.
  auto next = shown.begin();
  for (const std::string& text : expected) {
    next = std::find(next, shown.end(), text);
    if (next == shown.end()) return ::testing::AssertionFailure() << "never shown in its turn: \"" << text << "\"";
  }
  return ::testing::AssertionSuccess();
}

// A backup floppy of `capacity` bytes: its free space is what the files on it
// leave.
utilities::FreeSpaceQuery Floppy(const fs::path& folder, int64_t capacity) {
  // The folder and the capacity are captured by value, so the query can outlive the call that made
  // it. It ignores the drive it is asked about and counts the files afresh at each call: 330000
  // bytes with two files of 150000 leave 30000, and a new empty folder gives the full 330000
  // again.
  return [folder, capacity](const platform::Files&, std::string_view) {
    int64_t used = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) used += static_cast<int64_t>(entry.file_size());
    }
    // The difference is signed and becomes unsigned here, so the files in the folder must not
    // exceed the capacity; a negative rest would turn into a huge free space.
    return static_cast<uint64_t>(capacity - used);
  };
}

TEST(RemoveAndCopy, ADiskOfLessThan320KIsUsedOnlyWhenTheUserSaysSo) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    const Workspace w("A:\\");
    w.Price("OLD.DC", "1\r\n", kOld);
    w.Price("NEW.DC", "2\r\n", kLatest);
    // The free-space question comes between the warning and the question about the date. Yes
    // therefore takes two more {Enter}, while {Tab}{Enter} chooses No and ends the run with the
    // source kept.
    UtilityRun run(w.dir, std::string("{Enter}") + (yes ? "{Enter}{Enter}" : "{Tab}{Enter}"));
    const RunEnd end = run.Run([&](menu::MenuState& state) {
      utilities::MoveOldDataToBackup(state, Floppy(w.dir.path() / "floppy", 319999));
    });
    EXPECT_EQ(end, RunEnd::Returned);
    EXPECT_EQ(w.OnFloppy("OLD.DC"), yes);
    EXPECT_EQ(w.InData("OLD.DC"), !yes);
  }
  // OLD.DC alone is enough here: the run stops at the free-space question, before the one that
  // names the latest date.
  const Workspace w("A:\\");
  w.Price("OLD.DC", "1\r\n", kOld);
  UtilityRun run(w.dir, "{Enter}");
  run.Run(
      [&](menu::MenuState& state) { utilities::MoveOldDataToBackup(state, Floppy(w.dir.path() / "floppy", 319999)); });
  EXPECT_EQ(BoxLines(run, 5, 5, 9, 75),
            (std::vector<std::string>{"***  NOTICE! ***", "", "Output floppy Disk has less than 320K bytes of free",
                                      "space available.  Are you sure you want to use it?",
                                      "Select Yes to proceed, or No to terminate w/o deleting."}));
}

TEST(RemoveAndCopy, AFullDiskIsReplacedAndTheFileThatDidNotFitGoesFirstToTheNext) {
  const Workspace w("A:\\OLD");
  const std::string data(150000, 'x');
  for (const char* name : {"A.DC", "B.DC", "C.DC", "D.DC", "E.DC"}) w.Price(name, data, kOld);
  w.Price("NEW.DC", "1\r\n", kLatest);
  // The user puts in an empty disk when the full one is to be replaced; the
  // full disks are kept as disk1, disk2, ...
  UtilityRun run(w.dir, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  int replaced = 0;
  bool notice_shown = false;
  run.backend.before_input = [&](const platform::Screen& screen) {
    const bool full = screen.RowText(7).find("Current floppy Disk is full.") != std::string::npos;
    // The disk is changed when the notice appears, not at every input asked for while it stands.
    // Without `notice_shown`, a second call at the same notice would put away the empty disk as
    // well and spoil the count.
    if (full && !notice_shown) {
      // Drive A: is mapped to the name "floppy", so renaming the folder and making a new one under
      // the old name changes the disk without touching DRIVES. The new folder must exist before
      // the free space is next asked for, as the query walks through it.
      fs::rename(w.dir.path() / "floppy", w.dir.path() / ("disk" + std::to_string(++replaced)));
      fs::create_directories(w.dir.path() / "floppy");
    }
    notice_shown = full;
  };
  const Watch counts{10, 10, 61};  // status row 6: count, name, bytes left
  run.backend.AddWatch(counts);
  const RunEnd end = run.Run(
      [&](menu::MenuState& state) { utilities::MoveOldDataToBackup(state, Floppy(w.dir.path() / "floppy", 330000)); });
  EXPECT_EQ(end, RunEnd::Returned);
  EXPECT_EQ(replaced, 2);
  EXPECT_EQ(Tree(w.dir.path() / "disk1"), (std::vector<std::string>{"OLD", "OLD/A.DC", "OLD/B.DC"}));
  EXPECT_EQ(Tree(w.dir.path() / "disk2"), (std::vector<std::string>{"OLD", "OLD/C.DC", "OLD/D.DC"}));
  EXPECT_EQ(Tree(w.dir.path() / "floppy"), (std::vector<std::string>{"OLD", "OLD/E.DC"}));
  EXPECT_EQ(Tree(w.dir.path() / "DATA"), (std::vector<std::string>{"NEW.DC"}));
  // Builds the 61 columns of the status row as the watch sees them, with offsets counted from
  // screen column 10. A number has a blank in front where a negative one has its minus sign, so
  // 180000 and -120000 begin in the same column. The replaced stretch is as long as the text put
  // in, which keeps the row at 61.
  const auto status = [](int count, const std::string& name, int64_t left) {
    std::string row(61, ' ');
    const std::string count_text = ' ' + std::to_string(count);
    const std::string left_text = left < 0 ? std::to_string(left) : ' ' + std::to_string(left);
    row.replace(7, count_text.size(), count_text);
    row.replace(21, name.size(), name);
    row.replace(39, left_text.size(), left_text);
    return row;
  };
  // The bytes of the file carried over count on the new disk.
  EXPECT_TRUE(ShownInOrder(
      run.backend.Watched(counts),
      {status(1, "A.DC", 180000), status(2, "B.DC", 30000), status(3, "C.DC", -120000), status(3, "C.DC", 180000),
       status(4, "D.DC", 30000), status(5, "E.DC", -120000), status(5, "E.DC", 180000)}));
}

TEST(RemoveAndCopy, ACopyThatFailsKeepsItsSourceAndEndsTheProgramWithTheNotice) {
  const Workspace w("A:\\");
  w.Price("A.DC", "a\r\n", kOld);
  w.Price("B.DC", "b\r\n", kOld);
  w.Price("C.DC", "c\r\n", kOld);
  w.Price("NEW.DC", "n\r\n", kLatest);
  fs::create_directories(w.dir.path() / "floppy" / "B.DC");  // the copy cannot take its place
  {
    UtilityRun run(w.dir, "{Enter}{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::WaitsForInput);
    EXPECT_EQ(BoxLines(run, 7, 4, 9, 69),
              (std::vector<std::string>{"Unrecoverable error --> #75", "Error Msg = Path/File access error",
                                        "Make note of # & message.  Please report to KESTRELLA!",
                                        "Program will abort when 'OK' is pressed."}));
  }
  // Each file is copied and deleted before the next one is begun. The failure at B.DC therefore
  // finds A.DC fully moved and C.DC not yet touched, and no file is lost.
  EXPECT_EQ(w.Floppy("A.DC"), "a\r\n");
  EXPECT_FALSE(w.InData("A.DC"));
  EXPECT_EQ(w.dir.Read("DATA/B.DC"), "b\r\n");
  EXPECT_EQ(w.dir.Read("DATA/C.DC"), "c\r\n");
  EXPECT_FALSE(w.OnFloppy("C.DC"));
  // A.DC has left DATA by now, so this run meets B.DC first and fails there again. The third
  // {Enter} is the notice's OK, which ends the program instead of returning to the caller.
  UtilityRun run(w.dir, "{Enter}{Enter}{Enter}");
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::ProgramEnded);
  EXPECT_EQ(w.dir.Read("DATA/B.DC"), "b\r\n");
}

TEST(RemoveAndCopy, ANameThatDiffersOnlyInCaseIsRefusedRatherThanReplaceTheCopyMadeBefore) {
  // Three files on a host that tells capitals from small letters, but one name on the backup
  // drive. Their contents differ so that the test can tell which of them was copied.
  const auto prices = [](const Workspace& w) {
    w.Price("SPZ3.DC", CrLf({" 930104 1 2 3"}), kOld);
    w.Price("Spz3.dc", CrLf({" 930104 4 5 6"}), kOld);
    w.Price("spz3.dc", CrLf({" 930104 7 8 9"}), kOld);
    w.Price("NEW.DC", CrLf({" 930105 1"}), kLatest);
  };
  // The warning's and the question's "Yes", then one notice for each later name.
  for (const std::string name : {"Spz3.dc", "spz3.dc"}) {
    SCOPED_TRACE(name);
    const Workspace w("A:\\");
    prices(w);
    // SPZ3.DC is copied first, as capitals sort before small letters, and raises no notice. The
    // first notice is for Spz3.dc; one more {Enter} passes it and brings up the one for spz3.dc.
    UtilityRun run(w.dir, name == "Spz3.dc" ? "{Enter}{Enter}" : "{Enter}{Enter}{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::WaitsForInput);
    EXPECT_EQ(BoxLines(run, 7, 6, 9, 69),
              (std::vector<std::string>{"***  NOTICE! ***", "", "Not copied and not deleted: DATA\\" + name,
                                        "its copy would replace A:\\SPZ3.DC,",
                                        "copied from DATA\\SPZ3.DC in this run.",
                                        "Select OK to go on with the next file."}));
  }
  // A fresh workspace, since the runs above have already moved SPZ3.DC. Two of the four {Enter}
  // answer the warning and the question, the other two the notices, after which the run goes on to
  // its normal end.
  const Workspace w("A:\\");
  prices(w);
  UtilityRun run(w.dir, "{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
  EXPECT_EQ(Tree(w.dir.path() / "floppy"), (std::vector<std::string>{"SPZ3.DC"}));
  EXPECT_EQ(w.Floppy("SPZ3.DC"), CrLf({" 930104 1 2 3"}));
  EXPECT_EQ(Tree(w.dir.path() / "DATA"), (std::vector<std::string>{"NEW.DC", "Spz3.dc", "spz3.dc"}));
  EXPECT_EQ(w.dir.Read("DATA/Spz3.dc"), CrLf({" 930104 4 5 6"}));
  EXPECT_EQ(w.dir.Read("DATA/spz3.dc"), CrLf({" 930104 7 8 9"}));
}

TEST(RemoveAndCopy, ADriveNotReadyIsUsedOnceTheUserHasMappedIt) {
  // The backup goes to B:, for which DRIVES has no line at first.
  const Workspace w("B:\\", "A: floppy\n");
  w.Price("OLD.DC", "1\r\n", kOld);
  w.Price("NEW.DC", "2\r\n", kLatest);
  UtilityRun run(w.dir, "{Enter}{Enter}{Enter}");
  run.backend.before_input = [&](const platform::Screen& screen) {
    if (screen.RowText(9).find("Input Drive is NOT READY.") != std::string::npos) {
      // The file is rewritten while the run waits at the notice, so the run has to look at the
      // mapping again after the answer. Both letters lead to the same folder, which lets the test
      // read the copy through Floppy(). Writing the same text again at a later call would change
      // nothing.
      w.dir.Write("DRIVES", "A: floppy\nB: floppy\n");
    }
  };
  EXPECT_EQ(run.Run(utilities::RemoveAndCopyOldData), RunEnd::Returned);
  EXPECT_EQ(w.Floppy("OLD.DC"), "1\r\n");
  EXPECT_FALSE(w.InData("OLD.DC"));
}

}  // namespace
}  // namespace kes::test
