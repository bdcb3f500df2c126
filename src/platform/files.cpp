#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include "platform/dos_names.h"
#include "shared/errors.h"

namespace kes::platform {

namespace fs = std::filesystem;

namespace {

// A path without "." or ".." parts and without a trailing separator, so that
// folders compare part by part.
fs::path Normalized(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

bool IsDirectory(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

ErrorCode CodeOfErrno(int error, const fs::path& path) {
  switch (error) {
    case ENOENT:
      return IsDirectory(path.parent_path()) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound;
    case ENOTDIR:
      return ErrorCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorCode::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::DiskFull;
    case EMFILE:
    case ENFILE:
      return ErrorCode::TooManyFiles;
    case EIO:
      return ErrorCode::DeviceIoError;
    case EEXIST:
      return ErrorCode::FileAlreadyExists;
    case ENAMETOOLONG:
      return ErrorCode::BadFileName;
    case EXDEV:
      return ErrorCode::RenameAcrossDisks;
    default:
      return ErrorCode::PathFileAccessError;
  }
}

// Raises the error number for a failed call on `path`, which the program knows as `name`.
[[noreturn]] void RaiseErrno(int error, const fs::path& path, std::string_view name) {
  Raise(CodeOfErrno(error, path), std::string(name));
}

// The entry of `folder` that `part` names: the exact spelling when it exists,
// otherwise the first name in byte order that differs only in case, otherwise
// `part` itself.
std::string SpellingOnDisk(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(folder / part, ec))) return part;
  const std::string upper = UpperAscii(part);
  std::optional<std::string> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (UpperAscii(name) == upper && (!found || name < *found)) found = std::move(name);
  }
  return found.value_or(part);
}

fs::path Walk(fs::path folder, std::span<const std::string> parts) {
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      folder = folder.parent_path();
    } else {
      folder /= SpellingOnDisk(folder, part);
    }
  }
  return folder;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release() { return std::exchange(fd_, -1); }
  // Closing a written file can be the first report of a failed write, so the
  // result matters.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

mode_t CurrentUmask() {
  // umask can only be read by setting it; the most restrictive mask is set for
  // the moment between, so a file created meanwhile is never too open.
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return mask;
}

// The mode a replaced file keeps, or the mode a new file gets.
mode_t ModeFor(const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

// The temporary file of a rewrite is named "." + the target's name + this mark
// + six letters or digits, a name no user or other program gives a file.
constexpr std::string_view kTemporaryMark = ".kestrella-";
constexpr std::size_t kRandomLetters = 6;
static_assert(Files::kLongestRewrittenName + 1 + kTemporaryMark.size() + kRandomLetters == NAME_MAX);

bool IsTemporaryName(std::string_view name) {
  const std::size_t tail = kTemporaryMark.size() + kRandomLetters;
  if (name.size() <= 1 + tail || name[0] != '.') return false;
  const std::string_view random = name.substr(name.size() - kRandomLetters);
  return name.substr(name.size() - tail, kTemporaryMark.size()) == kTemporaryMark &&
         std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A hidden file beside the target that takes the new contents and is renamed
// over the target by Commit; it is removed if anything fails before that. It
// is locked from its creation until the rename, so that another program
// clearing away stale temporary files meanwhile leaves it alone; a process
// that is killed loses the lock and leaves the file to the next clearing.
class Replacement {
 public:
  Replacement(fs::path target, std::string_view name) : target_(std::move(target)), name_(name) {
    while (!CreateLocked()) {
    }
  }
  ~Replacement() {
    if (!committed_) ::unlink(temp_.c_str());
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  void Write(std::string_view contents) {
    while (!contents.empty()) {
      const ssize_t written = ::write(fd_.get(), contents.data(), contents.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Fail();
      contents.remove_prefix(static_cast<size_t>(written));
    }
  }

  // The lock outlives the closing of the written descriptor through the
  // duplicate that shares it, until the rename is done.
  void Commit() {
    const Descriptor lock(::dup(fd_.get()));
    if (!lock.valid() || ::fchmod(fd_.get(), ModeFor(target_)) != 0 || ::fsync(fd_.get()) != 0 || !fd_.Close()) Fail();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail();
    committed_ = true;
  }

 private:
  // False when the file was cleared away as stale before the lock was taken.
  // A file system without locks leaves the file unlocked; clearing then
  // leaves it alone as well, since it removes only files it has locked.
  bool CreateLocked() {
    temp_ = (target_.parent_path() / ('.' + target_.filename().string() + std::string(kTemporaryMark) +
                                      std::string(kRandomLetters, 'X')))
                .string();
    fd_ = Descriptor(::mkostemp(temp_.data(), O_CLOEXEC));
    if (!fd_.valid()) Fail();
    ::flock(fd_.get(), LOCK_EX);
    struct stat info {};
    return ::fstat(fd_.get(), &info) != 0 || info.st_nlink > 0;
  }

  [[noreturn]] void Fail() const { RaiseErrno(errno, target_, name_); }

  fs::path target_;
  std::string name_;
  std::string temp_;
  Descriptor fd_;
  bool committed_ = false;
};

// Removes a temporary file that no rewrite holds. The name is checked to be
// the file locked, since only a rewrite holding the lock renames its file.
void RemoveIfStale(const fs::path& path) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat held {};
  if (!fd.valid() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) return;
  ::unlink(path.c_str());
}

// The file a rewrite replaces: a symbolic link is followed to the file it
// names, which need not exist yet, so that the link stays and what it points
// to takes the new contents.
fs::path LinkTarget(fs::path path, std::string_view name) {
  constexpr int kMostLinks = 40;  // the kernel's own limit for one name
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code ec;
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) return path;
    path = path.parent_path() / link;
  }
  RaiseErrno(ELOOP, path, name);
}

DirEntry EntryOf(const std::string& name, const struct stat& info) {
  struct tm local {};
  ::localtime_r(&info.st_mtime, &local);
  DirEntry entry;
  entry.name = name;
  entry.size = info.st_size;
  entry.date = CalendarDate::OfLocalTime(local);
  entry.time = Time{local.tm_hour, local.tm_min, local.tm_sec};
  entry.directory = S_ISDIR(info.st_mode);
  entry.hidden = name.starts_with('.');
  entry.read_only = (info.st_mode & S_IWUSR) == 0;
  return entry;
}

// How many parts of `path` lie within `folder`, or -1 when `path` is outside it.
int Depth(const fs::path& folder, const fs::path& path) {
  if (std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first != folder.end()) return -1;
  return static_cast<int>(std::distance(folder.begin(), folder.end()));
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The folder a split name starts from. A drive letter stands for the drive's
// folder whether a separator follows it or not.
fs::path StartFolder(const NameParts& name, const fs::path& current_dir, const DriveMap& drives,
                     std::string_view given) {
  if (name.start == NameStart::LinuxRoot) return "/";
  if (name.drive == '\0' && name.start == NameStart::Relative) return current_dir;
  const char drive = name.drive == '\0' ? drives.DriveOf(current_dir) : name.drive;
  fs::path folder = drives.Folder(drive);
  if (folder.empty()) Raise(ErrorCode::DiskNotReady, std::string(given));
  return folder;
}

}  // namespace

DriveMap::DriveMap() { Map('C', "/"); }

DriveMap DriveMap::Load(const fs::path& folder) {
  DriveMap drives;
  std::ifstream file(folder / SpellingOnDisk(folder, "DRIVES"));
  std::string line;
  while (std::getline(file, line)) {
    const std::string_view text = Trimmed(line);
    if (text.size() < 3 || text[1] != ':' || !IsAsciiLetter(text[0])) continue;
    const std::string_view target = Trimmed(text.substr(2));
    if (target.empty()) continue;
    drives.Map(text[0], folder / fs::path(target));
  }
  return drives;
}

void DriveMap::Map(char letter, fs::path folder) { folders_[UpperAscii(letter)] = Normalized(folder); }

fs::path DriveMap::Folder(char letter) const {
  const auto found = folders_.find(UpperAscii(letter));
  return found == folders_.end() ? fs::path() : found->second;
}

char DriveMap::DriveOf(const fs::path& path) const {
  const fs::path normal = Normalized(path);
  char best = 'C';
  int best_depth = -1;
  for (const auto& [letter, folder] : folders_) {
    const int depth = Depth(folder, normal);
    if (depth > best_depth) {
      best = letter;
      best_depth = depth;
    }
  }
  return best;
}

Files::Files(fs::path current_dir, DriveMap drives)
    : current_dir_(Normalized(current_dir)), drives_(std::move(drives)) {}

fs::path Files::Resolve(std::string_view name) const {
  const NameParts parts = SplitName(name);
  return Walk(StartFolder(parts, current_dir_, drives_, name), parts.parts);
}

bool Files::Exists(std::string_view name) const { return Probe(name) >= 0; }

int64_t Files::Probe(std::string_view name) const {
  struct stat info {};
  if (::stat(Resolve(name).c_str(), &info) != 0) return -1;
  return info.st_size;
}

std::string Files::ReadAll(std::string_view name) const {
  const fs::path path = Resolve(name);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) RaiseErrno(errno, path, name);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) RaiseErrno(errno, path, name);
  if (S_ISDIR(info.st_mode)) Raise(ErrorCode::PathFileAccessError, std::string(name));
  std::string contents;
  contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseErrno(errno, path, name);
    if (got == 0) return contents;
    contents.append(buffer, static_cast<size_t>(got));
  }
}

MappedFile Files::Open(std::string_view name) const {
  const fs::path path = Resolve(name);
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) RaiseErrno(errno, path, name);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) RaiseErrno(errno, path, name);
  if (S_ISDIR(info.st_mode)) Raise(ErrorCode::PathFileAccessError, std::string(name));
  return MappedFile(fd.Release(), static_cast<uint64_t>(info.st_size), std::string(name));
}

void Files::WriteAll(std::string_view name, std::string_view contents) const {
  Replacement replacement(LinkTarget(Resolve(name), name), name);
  replacement.Write(contents);
  replacement.Commit();
}

void Files::Delete(std::string_view name) const {
  const fs::path path = Resolve(name);
  if (::unlink(path.c_str()) != 0) RaiseErrno(errno, path, name);
}

void Files::Rename(std::string_view from, std::string_view to) const {
  const fs::path source = Resolve(from);
  const fs::path target = Resolve(to);
  struct stat info {};
  if (::lstat(source.c_str(), &info) != 0) RaiseErrno(errno, source, from);
  if (::lstat(target.c_str(), &info) == 0) Raise(ErrorCode::FileAlreadyExists, std::string(to));
  if (::rename(source.c_str(), target.c_str()) != 0) RaiseErrno(errno, target, to);
}

void Files::Copy(std::string_view from, std::string_view to) const { WriteAll(to, ReadAll(from)); }

void Files::MakeDir(std::string_view name) const {
  const fs::path path = Resolve(name);
  if (::mkdir(path.c_str(), 0777) == 0) return;
  if (errno == EEXIST) Raise(ErrorCode::PathFileAccessError, std::string(name));
  RaiseErrno(errno, path, name);
}

std::vector<DirEntry> Files::Search(std::string_view pattern, bool with_directories) const {
  NameParts parts = SplitName(pattern);
  std::string mask = "*";
  if (!parts.ends_at_folder) {
    mask = parts.parts.back();
    parts.parts.pop_back();
  }
  const fs::path folder = Walk(StartFolder(parts, current_dir_, drives_, pattern), parts.parts);
  std::vector<DirEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    struct stat info {};
    if (!MatchesPattern(mask, name) || ::stat(it->path().c_str(), &info) != 0) continue;
    // Only files and folders: reading a pipe or a device found by a pattern could hang.
    if (S_ISREG(info.st_mode) || (with_directories && S_ISDIR(info.st_mode))) entries.push_back(EntryOf(name, info));
  }
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    RaiseErrno(ec.value(), folder, pattern);
  }
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
    const std::string upper_a = UpperAscii(a.name);
    const std::string upper_b = UpperAscii(b.name);
    return upper_a != upper_b ? upper_a < upper_b : a.name < b.name;
  });
  return entries;
}

void Files::RemoveStaleTemporaries(std::string_view folder) const {
  fs::path path = current_dir_;
  try {
    if (!folder.empty()) path = Resolve(folder);
  } catch (const Error&) {
    // A drive that is not ready, or a name the system cannot take, holds
    // nothing that can be cleared now.
    return;
  }
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporaryName(it->path().filename().string())) RemoveIfStale(it->path());
  }
}

uint64_t Files::FreeSpace(std::string_view name) const {
  // A name that does not exist yet is on the file system of its nearest existing folder.
  fs::path path = Resolve(name);
  struct statvfs info {};
  while (::statvfs(path.c_str(), &info) != 0) {
    if ((errno != ENOENT && errno != ENOTDIR) || path == path.parent_path()) RaiseErrno(errno, path, name);
    path = path.parent_path();
  }
  return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace kes::platform
