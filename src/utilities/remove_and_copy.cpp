// "Remove & Copy": every price file not written on the latest file date of
// the data directory is copied to the backup path and, once the copy reads
// back whole, deleted from the data directory. A full backup disk is replaced
// by a fresh one and the file that did not fit goes to it first.
#include "utilities/remove_and_copy.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "utilities/backup_directory.h"
#include "utilities/utilities.h"
#include "utilities/utility_support.h"

namespace kes::utilities {

namespace {

using toolkit::PrintMode;

constexpr int64_t kSmallDisk = 320000;  // below this the user is asked whether to use the disk
constexpr int64_t kDiskReserve = 2000;  // a disk counts as full when fewer bytes would be left

// A file the run has copied to the backup disk.
struct Copied {
  std::string from;
  std::string to;
  std::filesystem::path path;  // the backup file
};

class RemoveAndCopy {
 public:
  RemoveAndCopy(MenuState& state, const FreeSpaceQuery& free_space)
      : state_(state),
        free_space_(free_space),
        files_(state.console.files()),
        source_(WithoutLeadingBlanks(state.settings.DataPath)),
        pattern_(InDirectory(source_, "*." + WithoutLeadingBlanks(state.settings.DataExtension),
                             BareDrive::CurrentDirectory)),
        backup_(WithoutLeadingBlanks(state.settings.BackupPath)),
        drive_(DriveOfPath(backup_)) {}

  void Run() {
    if (!Warned()) return;
    if (backup_.empty()) {
      InvalidPathNotice();
      return;
    }
    if (!DiskRound(true)) return;
    std::size_t next = 0;
    bool carried = false;  // the file at `next` did not fit on the last disk
    while (next < list_.size()) {
      const platform::DirEntry& file = list_[next];
      if (file.date.DateValue() == latest_ || ReplacesACopyOfThisRun(file.name)) {
        ++next;
        continue;
      }
      Assign(file, carried);
      if (!carried && free_ - assigned_ < kDiskReserve) {
        if (!NextDisk()) return;
        carried = true;
        continue;
      }
      Move(file.name);
      carried = false;
      ++next;
    }
    ShowJobCompleted(state_, *status_, 5, 20);
  }

 private:
  bool Warned() {
    return Ask(state_,
               {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO COPY OLD DATA FILES TO ",
                "PATH = " + backup_ + ",", "AND THEN DELETE OLD DATA FILES FROM THE HARD DISK. ",
                "Please insert blank formatted floppy disk into drive now", "",
                "Select Yes to continue or No to stop & return to main menu"},
               5, 9, 16, 75, {"Yes", "No"}) == 1;
  }

  void InvalidPathNotice() {
    Ask(state_,
        {"***  ERROR! ***", "",
         "Pathname is invalid. PATH = " + InDirectory(backup_, "*.*", BareDrive::CurrentDirectory),
         "Correct the problem and re-run."},
        7, 9, 14, 69);
  }

  // One disk in the backup drive: its checks, its free space and, on the
  // first disk, the file list and the status window. False when the run stops.
  bool DiskRound(bool first) {
    if (drive_ == "A" || drive_ == "B") ReadDriveMapAgain(files_);
    if (!DriveAccepted() || !FreeSpaceAccepted() || !BackupDirectoryReady()) return false;
    // A copy cut short by a killed run leaves its temporary file on the disk,
    // which the programs' start-up does not look at.
    files_.RemoveStaleTemporaries(backup_);
    if (first && !ListOldFiles()) return false;
    assigned_ = 0;
    if (!first) ShowFreeBytes();
    return true;
  }

  bool DriveAccepted() {
    if (drive_.empty() || (drive_[0] >= 'A' && drive_[0] <= 'E')) return true;
    Ask(state_,
        {"***  ERROR! ***", "", "INVALID BACKUP DRIVE SPECIFICATION IN PARAMETER LIST",
         "Drive Spec. is '" + drive_ + "'.   CORRECT PROBLEM AND RE-RUN. "},
        7, 9, 13, 69);
    return false;
  }

  bool FreeSpaceAccepted() {
    const std::string disk = drive_.empty() ? std::string("\\") : drive_ + ":";
    UnderUtilityHandler(state_, [&] { free_ = static_cast<int64_t>(free_space_(files_, disk)); });
    if (free_ >= kSmallDisk) return true;
    return Ask(state_,
               {"***  NOTICE! ***", "", "Output floppy Disk has less than 320K bytes of free ",
                "space available.  Are you sure you want to use it? ",
                "Select Yes to proceed, or No to terminate w/o deleting."},
               5, 9, 14, 75, {"Yes", "No"}) == 1;
  }

  bool BackupDirectoryReady() {
    if (DirectoryExists(state_, backup_)) return true;
    Ask(state_,
        {"***  NOTICE! ***", "", "Specified Path Name on backup drive " + backup_ + " was not",
         "found.  Program will attempt to create this subdirectory."},
        7, 9, 14, 69);
    if (!IsUsableBackupName(InDirectory(backup_, "*.*", BareDrive::CurrentDirectory))) {
      InvalidPathNotice();
      return false;
    }
    return MakeBackupDirectory(state_, backup_);
  }

  bool ListOldFiles() {
    if (!DirectoryExists(state_, source_)) {
      Ask(state_,
          {"***  ERROR! ***", "   ", "Specified Path Name on Source Hard Drive ", pattern_ + " was not found.",
           "Correct the problem and re-run."},
          7, 9, 14, 69);
      return false;
    }
    if (BackupIsSource()) {
      Ask(state_,
          {"***  ERROR! ***", "", "The backup path is the data path itself. PATH = " + backup_,
           "Correct the problem and re-run."},
          7, 9, 13, 69);
      return false;
    }
    UnderUtilityHandler(state_, [&] { list_ = files_.Search(pattern_); });
    if (list_.empty()) {
      Ask(state_,
          {"***  ERROR! ***", "", "I have found the source subdirectory, but no files match.", "Path = " + pattern_,
           "Correct the problem and re-run."},
          7, 9, 13, 69);
      return false;
    }
    for (const platform::DirEntry& file : list_) latest_ = std::max(latest_, file.date.DateValue());
    if (!Confirmed()) return false;
    OpenStatusWindow();
    return true;
  }

  // Copying into the data directory itself and deleting the source would
  // lose the file.
  bool BackupIsSource() {
    bool same = false;
    UnderUtilityHandler(state_, [&] {
      std::error_code ec;
      same = std::filesystem::equivalent(files_.Resolve(source_.empty() ? "." : source_), files_.Resolve(backup_), ec);
    });
    return same;
  }

  bool Confirmed() {
    return Ask(state_,
               {"***  NOTICE! ***", "", "All files not updated with this date " + SignedText(latest_),
                "will be transferred to the backup (target) disk & ", "deleted from the hard (source) disk.",
                "Select Yes to proceed, or No to terminate w/o deleting."},
               5, 9, 14, 75, {"Yes", "No"}) == 1;
  }

  void OpenStatusWindow() {
    status_.emplace(state_.console, toolkit::WindowSpec{.top = 5,
                                                        .left = 10,
                                                        .bottom = 15,
                                                        .right = 70,
                                                        .text = {platform::ega::kBlack, platform::ega::kLightGrey},
                                                        .border = {platform::ega::kBlack, platform::ega::kLightGrey},
                                                        .title = "Copy/Del Status"});
    ShowFreeBytes();
    PrintField(*status_, 5, 3, "# Files Deleted   Filename copied   Bytes left on disk");
  }

  void ShowFreeBytes() {
    PrintField(*status_, 2, 3, "Initial Free Bytes on Disk " + drive_ + " = " + SignedText(free_));
  }

  // The file's bytes count on the current disk. A file carried over from a
  // full disk was counted and shown already; its bytes now count on the new one.
  void Assign(const platform::DirEntry& file, bool carried) {
    if (carried) {
      assigned_ = file.size;
    } else {
      assigned_ += file.size;
      ++moved_;
    }
    PrintField(*status_, 6, 8, SignedText(moved_));
    PrintField(*status_, 6, 22, file.name);
    PrintField(*status_, 6, 40, SignedText(free_ - assigned_));
    PrintField(*status_, 9, 3, ".");
  }

  bool NextDisk() {
    assigned_ = 0;
    Ask(state_,
        {"***  NOTICE! ***", "", "Current floppy Disk is full.  Remove & replace", " with a newly formatted one.", "",
         "Select OK after full disk has been replaced.", ""},
        5, 11, 13, 70);
    return DiskRound(false);
  }

  // Whether the copy of the file would land on a backup file this run has
  // written: names that differ only in case share one file on the backup
  // disk, and replacing it would lose the file copied first, which is deleted
  // from the data directory already. Such a file is refused with a notice
  // and stays where it is.
  bool ReplacesACopyOfThisRun(const std::string& name) {
    const std::string from = InDirectory(source_, name, BareDrive::CurrentDirectory);
    const std::string to = InDirectory(backup_, name, BareDrive::CurrentDirectory);
    std::optional<Copied> earlier;
    UnderUtilityHandler(state_, [&] { earlier = CopiedTo(files_.Resolve(to)); });
    if (!earlier) return false;
    Ask(state_,
        {"***  NOTICE! ***", "", "Not copied and not deleted: " + from, "its copy would replace " + earlier->to + ",",
         "copied from " + earlier->from + " in this run.", "Select OK to go on with the next file."},
        7, 9, 14, 69);
    return true;
  }

  // The copy of this run that a backup file is, if any.
  std::optional<Copied> CopiedTo(const std::filesystem::path& target) const {
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) return std::nullopt;
    for (const Copied& copy : copied_) {
      if (std::filesystem::equivalent(copy.path, target, ec)) return copy;
    }
    return std::nullopt;
  }

  // Copies the file to the backup path and deletes it from the data
  // directory once the copy reads back the same.
  void Move(const std::string& name) {
    const std::string from = InDirectory(source_, name, BareDrive::CurrentDirectory);
    const std::string to = InDirectory(backup_, name, BareDrive::CurrentDirectory);
    UnderUtilityHandler(state_, [&] {
      const std::string contents = files_.ReadAll(from);
      files_.WriteAll(to, contents);
      if (files_.ReadAll(to) != contents) Raise(ErrorCode::DeviceIoError, to);
      copied_.push_back({from, to, files_.Resolve(to)});
      files_.Delete(from);
    });
    PrintField(*status_, 9, 3, "");
  }

  MenuState& state_;
  const FreeSpaceQuery& free_space_;
  platform::Files& files_;
  const std::string source_;
  const std::string pattern_;
  const std::string backup_;
  const std::string drive_;
  std::vector<platform::DirEntry> list_;
  std::vector<Copied> copied_;
  int32_t latest_ = 0;
  int64_t free_ = 0;
  int64_t assigned_ = 0;
  int moved_ = 0;
  std::optional<toolkit::Window> status_;
};

}  // namespace

void MoveOldDataToBackup(MenuState& state, const FreeSpaceQuery& free_space) { RemoveAndCopy(state, free_space).Run(); }

void RemoveAndCopyOldData(MenuState& state) {
  MoveOldDataToBackup(state, [](const platform::Files& files, std::string_view name) { return files.FreeSpace(name); });
}

}  // namespace kes::utilities
