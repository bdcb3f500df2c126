// Every file the programs rewrite keeps its old contents whole when the disk
// is full, when its folder is read-only and when the process is killed
// between writing the new contents and renaming them into place. The failure
// is reported, no temporary file is left behind, and what a killed rewrite
// leaves is cleared away as the programs clear it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "shared/files/shared_files.h"
#include "support/faulty_child.h"
#include "utilities/utilities.h"
#include "utility_run.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;

// The error number of the fatal notice on the screen, 0 when none is shown.
int ShownErrorNumber(const UtilityRun& run) {
  constexpr std::string_view kNotice = "Unrecoverable error --> #";
  for (int row = 1; row <= 25; ++row) {
    const std::string text = run.Row(row);
    const std::size_t at = text.find(kNotice);
    if (at != std::string::npos) return std::atoi(text.c_str() + at + kNotice.size());
  }
  return 0;
}

using Utility = void (*)(menu::MenuState&);

int RunUtility(const TempDir& dir, std::string_view keys, Utility utility) {
  UtilityRun run(dir, keys);
  run.Run(utility);
  return ShownErrorNumber(run);
}

platform::Files FilesOf(const TempDir& dir) { return platform::Files(dir.path(), platform::DriveMap::Load(dir.path())); }

// The start-up's clearing in a workspace whose data directory is DATA.
void ClearAsAtStartUp(const TempDir& dir) { RemoveRewriteLeftovers(FilesOf(dir), "DATA"); }

struct Rewrite {
  const char* name;
  std::map<std::string, std::string> files;  // the workspace, below it
  std::string folder;                        // where the rewritten files are, below the workspace
  std::vector<std::string> kept;             // the files whose contents must stay
  std::function<int(const TempDir&)> run;    // the rewrite; the error number it met
  std::function<void(const TempDir&)> clear = ClearAsAtStartUp;
  std::function<void(const TempDir&)> prepare = [](const TempDir&) {};  // after the files are written
};

// A file last written a year ago, older than every file written today.
void MakeOld(const fs::path& file) {
  const std::time_t year_ago = std::time(nullptr) - 365 * 86400;
  const struct timespec times[2] = {{year_ago, 0}, {year_ago, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// A file the programs share in the current directory, and its writer.
Rewrite SharedFile(const char* name, const std::string& old, const std::function<void(const platform::Files&)>& write) {
  return {name, {{name, old}}, "", {name}, [write](const TempDir& dir) {
            write(FilesOf(dir));
            return 0;
          }};
}

const std::string kSettings = SettingsLine({.data_path = "DATA", .backup_path = "A:\\"});
const std::string kPrices = CrLf({" 930104 1 2 3", " 930105 1 2 3", " 930105 4 5 6", " 930111 1 2 3"});

std::vector<Rewrite> Rewrites() {
  SymbolKeys keys;
  keys.entry[1] = "IBM";
  DirectoryList list;
  list.entry[1] = {"PRN", "\\ASC", "DOHLCVI"};
  return {
      SharedFile("DCVALU", " 20,S, 7, 21, 7, 7, 5, 9, 5, 1,PRN,S,DOHLCVI,\\ASC,,,\r\n",
                 [](const platform::Files& files) { WriteSettings(files, Settings{}); }),
      SharedFile("dcsymbol", "SP_U\r\n", [keys](const platform::Files& files) { WriteSymbolKeys(files, keys); }),
      SharedFile("DATA.DIR", "DC,C:\\DATA,DCHLOVI\r\n,,\r\n,,\r\n,,\r\n,,\r\n,,\r\n,,\r\n",
                 [list](const platform::Files& files) { WriteDirectoryList(files, list); }),
      SharedFile("screen.dis", " 1             2             3             4             1             1 \r\n",
                 [](const platform::Files& files) { WriteScreenFile(files, ScreenFile{}); }),
      {"Remove Duplicate",
       {{"DCVALU", kSettings}, {"DATA/SP_U.DC", kPrices}},
       "DATA",
       {"DATA/SP_U.DC"},
       [](const TempDir& dir) { return RunUtility(dir, "{Enter}", utilities::RemoveDuplicateData); }},
      {"Remove Last",
       {{"DCVALU", kSettings}, {"DATA/SP_U.DC", kPrices}},
       "DATA",
       {"DATA/SP_U.DC"},
       [](const TempDir& dir) { return RunUtility(dir, "{Enter}", utilities::RemoveLastData); }},
      {"Insert Data",
       {{"DCVALU", kSettings}, {"DATA/SP_U.DC", kPrices}},
       "DATA",
       {"DATA/SP_U.DC"},
       // Today's date, 01/08/93, is offered and taken.
       [](const TempDir& dir) { return RunUtility(dir, "{Enter}{Enter}", utilities::InsertData); }},
      {"Market Center",
       {{"DCVALU", SettingsLine({.data_path = "DATA", .daily_path = "DAILY"})},
        {"DAILY/MC930104.MC", "IBM,100,101,99,100,5000,0,7\r\n"},
        {"DATA/IBM.DC", CrLf({" 930101  99  100  98  99  4000  0 "})}},
       "DATA",
       {"DATA/IBM.DC"},
       // The warning's "Yes", the file window's "OK", the note's "OK", the
       // first file of the list, the confirmation's "OK".
       [](const TempDir& dir) {
         return RunUtility(dir, "{Enter}{Enter}{Enter}{Down}{Enter}{Enter}", utilities::SeparateMarketCenterFile);
       }},
      // The copy replaces an older backup of the file; the source is deleted
      // only once the copy is whole.
      {"Remove & Copy",
       {{"DCVALU", kSettings},
        {"DRIVES", "A: floppy\n"},
        {"DATA/OLD.DC", CrLf({" 930104 1 2 3"})},
        {"DATA/NEW.DC", CrLf({" 930105 1 2 3"})},
        {"floppy/OLD.DC", CrLf({" 921230 1 2 3"})}},
       "floppy",
       {"DATA/OLD.DC", "floppy/OLD.DC"},
       [](const TempDir& dir) { return RunUtility(dir, "{Enter}{Enter}", utilities::RemoveAndCopyOldData); },
       // Each disk is cleared when Remove & Copy starts on it: up to the question.
       [](const TempDir& dir) { RunUtility(dir, "{Enter}", utilities::RemoveAndCopyOldData); },
       [](const TempDir& dir) { MakeOld(dir.path() / "DATA" / "OLD.DC"); }},
  };
}

// A file's contents, or a note that it is gone.
std::string ContentsOf(const TempDir& dir, const std::string& name) {
  return fs::exists(dir.path() / name) ? dir.Read(name) : "(no such file)";
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct FaultCase {
  const char* name;
  Fault fault;
  int signal;
  int number;
};

TEST(RewriteFaults, EveryRewrittenFileKeepsItsOldContentsWhole) {
  const FaultCase faults[] = {
      {"a full disk", Fault::DiskFull, 0, 61},
      {"a read-only folder", Fault::ReadOnlyFolder, 0, 70},
      {"killed before the rename", Fault::KilledBeforeRename, SIGSYS, 0},
  };
  for (const Rewrite& rewrite : Rewrites()) {
    for (const FaultCase& fault : faults) {
      SCOPED_TRACE(std::string(rewrite.name) + ", " + fault.name);
      TempDir dir;
      for (const auto& [name, contents] : rewrite.files) dir.Write(name, contents);
      fs::create_directories(dir.path() / "DATA");
      rewrite.prepare(dir);
      const fs::path folder = dir.path() / rewrite.folder;
      const std::vector<std::string> names = NamesIn(folder);
      const ChildEnd end = RunWithFault(fault.fault, folder, [&] { return rewrite.run(dir); });
      EXPECT_EQ(end.signal, fault.signal);
      EXPECT_EQ(end.number, fault.number);
      for (const std::string& kept : rewrite.kept) EXPECT_EQ(ContentsOf(dir, kept), rewrite.files.at(kept)) << kept;
      if (fault.fault == Fault::KilledBeforeRename) {
        EXPECT_EQ(NamesIn(folder).size(), names.size() + 1) << "the temporary file of the rewrite is left";
        rewrite.clear(dir);
      }
      EXPECT_EQ(NamesIn(folder), names);
    }
  }
}

}  // namespace
}  // namespace kes::test
