#include "monkey/workspace.h"

#include <array>
#include <chrono>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "shared/files/shared_files.h"
#include "support/temp_dir.h"

namespace kes::monkey {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFloppy = "FLOPPY";
const std::vector<std::string> kPriceFolders{"CSV", "DATA", "STD"};
const std::set<std::string> kSharedFiles{"DCVALU", "dcsymbol", "DATA.DIR", "screen.dis"};

// Noon of a day, so the local date of the file is that day in every time zone.
fs::file_time_type FileTime(CalendarDate date) {
  const std::chrono::sys_days day{std::chrono::year{date.year()} / date.month() / date.day()};
  return fs::file_time_type::clock::from_sys(std::chrono::sys_seconds{day} + std::chrono::hours{12});
}

std::string Relative(const fs::path& path, const fs::path& folder) { return path.lexically_relative(folder).generic_string(); }

bool IsPriceFile(const std::string& name) {
  for (const std::string& folder : kPriceFolders) {
    if (name.starts_with(folder + "/")) return true;
  }
  return false;
}

// The text without the leading blanks of its items (an item starts the text,
// a line or follows a comma): the readers skip them, so they carry nothing.
std::string WithoutLeadingBlanks(std::string_view text) {
  std::string kept;
  bool item_start = true;
  for (const char c : text) {
    if (c == ' ' && item_start) continue;
    kept += c;
    item_start = c == ',' || c == '\r' || c == '\n';
  }
  return kept;
}

// A text holding a comma, which none of these records can hold, is read back
// as two items and shifts the items after it; a file with a line of more
// items than its writer writes holds one.
bool HoldsTextWithComma(std::string_view text, std::size_t items_per_line) {
  std::size_t commas = 0;
  for (const char c : text) {
    if (c == '\n') commas = 0;
    if (c == ',' && ++commas >= items_per_line) return true;
  }
  return false;
}

// A shared file, its reader and its writer.
struct SharedFile {
  std::string_view name;
  bool always_there;
  std::size_t items_per_line;  // 0: every blank of the file is its writer's
  std::function<std::string(std::string_view)> rewrite;  // read, then written again
};

template <typename Record>
std::function<std::string(std::string_view)> Rewrite(Record (*parse)(std::string_view),
                                                     std::string (*format)(const Record&)) {
  return [=](std::string_view text) { return format(parse(text)); };
}

// A shared file must read back as its writer writes what was read, or a
// reader and its writer disagree about the file. Leading blanks of items
// carry nothing, the readers skip them. A file holding a text with a comma
// must at least read back the same once written again.
std::optional<std::string> ReadBackProblem(const SharedFile& file, const std::string& text) {
  const std::string again = file.rewrite(text);
  const bool same = file.items_per_line == 0 ? again == text
                    : HoldsTextWithComma(text, file.items_per_line)
                        ? file.rewrite(again) == again
                        : WithoutLeadingBlanks(again) == WithoutLeadingBlanks(text);
  if (same) return std::nullopt;
  return std::string(file.name) + " does not read back as written: it holds \"" + text +
         "\", read and written again \"" + again + "\"";
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

Workspace::Workspace(fs::path folder) : folder_(std::move(folder)) {
  const fs::path demo = test::SourceFile("demo");
  for (const auto& entry : fs::recursive_directory_iterator(demo)) {
    const std::string name = Relative(entry.path(), demo);
    if (entry.is_directory()) {
      folders_.insert(name);
    } else {
      // The stock files are older than the random series, so the backup
      // utility finds them out of date.
      const bool stock = entry.path().stem() == "STOCK";
      Add(name, ReadWholeFile(entry.path()), stock ? CalendarDate{2004, 2, 27} : CalendarDate{2006, 12, 29});
    }
  }
  Settings settings = ParseSettings(files_.at("DCVALU").contents);
  settings.BackupPath = "A:\\OLD";
  settings.DailyPath = "DAILY";
  files_.at("DCVALU").contents = FormatSettings(settings);
  Add("DRIVES", "A: " + std::string(kFloppy) + "\nC: .\n", kToday);
  folders_.insert(std::string(kFloppy));
  folders_.insert("DAILY");
  // A day of the Market Center service: a symbol and seven 16-bit numbers a record.
  Add("DAILY/MC070102.MC", "STOCK,97,98,96,97,3800,0,0\r\nRANDOM,52,53,51,52,4900,0,0\r\nNEWSYM,1,2,1,2,100,0,0\r\n",
      kToday);
}

void Workspace::Add(const std::string& name, std::string contents, CalendarDate date) {
  files_[name] = File{std::move(contents), FileTime(date)};
}

void Workspace::Reset() const {
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  for (const std::string& name : folders_) fs::create_directories(folder_ / name);
  for (const auto& [name, file] : files_) {
    const fs::path path = folder_ / name;
    {
      std::ofstream out(path, std::ios::binary);
      out << file.contents;
      if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    fs::last_write_time(path, file.time);
  }
}

std::vector<std::string> Workspace::Problems(bool utility_may_have_run) const {
  std::vector<std::string> problems = SharedFileProblems();
  for (auto& problem : LitterProblems()) problems.push_back(std::move(problem));
  for (auto& problem : utility_may_have_run ? LostPriceFiles() : ChangedFiles()) problems.push_back(std::move(problem));
  return problems;
}

std::vector<std::string> Workspace::SharedFileProblems() const {
  const std::array<SharedFile, 4> shared{
      SharedFile{kSettingsFileName, true, 17, Rewrite(ParseSettings, FormatSettings)},
      SharedFile{kSymbolKeyFileName, true, 1, Rewrite(ParseSymbolKeys, FormatSymbolKeys)},
      SharedFile{kDirectoryListFileName, true, 3, Rewrite(ParseDirectoryList, FormatDirectoryList)},
      SharedFile{kScreenFileName, false, 0, Rewrite(ParseScreenFile, FormatScreenFile)},
  };
  const platform::Files files(folder_, platform::DriveMap());
  std::vector<std::string> problems;
  for (const SharedFile& file : shared) {
    const std::optional<std::string> text = ReadIfPresent(files, file.name);
    if (!text) {
      if (file.always_there) problems.push_back(std::string(file.name) + " is gone");
    } else if (auto problem = ReadBackProblem(file, *text)) {
      problems.push_back(std::move(*problem));
    }
  }
  // The chart program reads screen.dis its own way; both must agree.
  if (const auto text = ReadIfPresent(files, kScreenFileName);
      text && ParseScreenFileGroups(*text) != ParseScreenFile(*text)) {
    problems.push_back("the two readers of screen.dis disagree about \"" + *text + "\"");
  }
  return problems;
}

// The programs write every file through a hidden temporary file beside it.
std::vector<std::string> Workspace::LitterProblems() const {
  std::vector<std::string> problems;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (entry.path().filename().string().starts_with(".")) {
      problems.push_back("a temporary file is left behind: " + Relative(entry.path(), folder_));
    }
  }
  return problems;
}

std::vector<std::string> Workspace::ChangedFiles() const {
  std::vector<std::string> problems;
  std::set<std::string> present;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    const std::string name = Relative(entry.path(), folder_);
    present.insert(name);
    if (kSharedFiles.contains(name)) continue;
    if (entry.is_directory()) {
      if (!folders_.contains(name)) problems.push_back("a folder appeared: " + name);
      continue;
    }
    const auto pristine = files_.find(name);
    if (pristine == files_.end()) {
      problems.push_back("a file appeared: " + name);
    } else if (ReadWholeFile(entry.path()) != pristine->second.contents) {
      problems.push_back("a file changed: " + name);
    }
  }
  for (const auto& [name, file] : files_) {
    if (!kSharedFiles.contains(name) && !present.contains(name)) problems.push_back("a file is gone: " + name);
  }
  return problems;
}

// A utility may rewrite, trim or move price files, but never lose one: a file
// of its name is still in the workspace, in its folder or on the backup disk
// (wherever the backup path points).
std::vector<std::string> Workspace::LostPriceFiles() const {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  }
  std::vector<std::string> problems;
  for (const auto& [name, file] : files_) {
    if (IsPriceFile(name) && !names.contains(fs::path(name).filename().string())) {
      problems.push_back("a price file is lost: " + name);
    }
  }
  return problems;
}

}  // namespace kes::monkey
