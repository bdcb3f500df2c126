// The workspace of random runs: the demo workspace with a floppy drive A:
// (a folder inside it, named in the file DRIVES, with the backup path on it),
// drive C: kept inside it too, a daily file of the Market Center service, and
// file dates that give the backup utility old files to move. Every run starts
// on a fresh copy; afterwards the copy is checked.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/date.h"

namespace kes::monkey {

// Today, for the programs: after the last day of the demo data.
inline constexpr CalendarDate kToday{2007, 1, 2};

// The bytes of a file; nothing when there is none.
std::string ReadWholeFile(const std::filesystem::path& path);

class Workspace {
 public:
  // The copy lives in `folder`, which Reset creates.
  explicit Workspace(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  // Puts the fresh copy in place, whatever the last run left there.
  void Reset() const;

  // What is wrong with the copy after a run: the four shared files must read
  // back as their writers write them, no temporary file may be left behind,
  // and every other file must be as it was unless a utility may have run (then
  // each price file must still exist, in its folder or on the backup disk).
  std::vector<std::string> Problems(bool utility_may_have_run) const;

 private:
  struct File {
    std::string contents;
    std::filesystem::file_time_type time;
  };

  void Add(const std::string& name, std::string contents, CalendarDate date);
  std::vector<std::string> SharedFileProblems() const;
  std::vector<std::string> LitterProblems() const;
  std::vector<std::string> ChangedFiles() const;
  std::vector<std::string> LostPriceFiles() const;

  std::filesystem::path folder_;
  std::map<std::string, File> files_;  // by path relative to the folder
  std::set<std::string> folders_;
};

}  // namespace kes::monkey
