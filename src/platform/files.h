// The file services of the programs over the Linux file system. Names are
// given the way the programs store them: upper case, backslashes, an optional
// drive letter, "*" and "?" patterns in the last part. They are resolved part
// by part, matching existing names without regard to case, against the current
// directory for relative names. Failures raise the programs' error numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"
#include "platform/mapped_file.h"

namespace kes::platform {

struct DirEntry {
  std::string name;  // as it is spelt on disk
  int64_t size = 0;
  CalendarDate date;  // last change, local time
  Time time;
  bool directory = false;
  bool hidden = false;  // the name starts with "."
  bool read_only = false;
};

// Drive letters and the folders they stand for. C: is "/" unless mapped
// otherwise; every other letter must be mapped, or using it raises error 71
// (disk not ready), as an empty floppy drive would.
class DriveMap {
 public:
  DriveMap();
  // Reads the file "DRIVES" in `folder` if there is one: lines of a letter, a
  // colon and a folder ("A: /media/floppy"; a relative folder counts from
  // `folder`); blank lines and lines starting with "#" are skipped.
  static DriveMap Load(const std::filesystem::path& folder);
  void Map(char letter, std::filesystem::path folder);
  // The folder of a drive letter, or empty when the letter is not mapped.
  std::filesystem::path Folder(char letter) const;
  // The drive whose folder holds `path` most closely; 'C' when none does.
  char DriveOf(const std::filesystem::path& path) const;

 private:
  std::map<char, std::filesystem::path> folders_;
};

class Files {
 public:
  Files(std::filesystem::path current_dir, DriveMap drives);

  const std::filesystem::path& current_dir() const { return current_dir_; }
  const DriveMap& drives() const { return drives_; }

  // The Linux path of a name. Existing parts are matched without regard to
  // case; parts that do not exist keep the spelling given. A leading "\" is the
  // root of the current drive, a leading "/" the Linux root; a drive letter
  // stands for its drive's folder, with or without a separator after it
  // ("A:" and "A:FILE" too). Raises 64 (bad file name) for an empty name, a NUL
  // byte or a misplaced colon, and 71 for an unmapped drive.
  std::filesystem::path Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // The size of a file or directory of that name, or -1 when there is none.
  int64_t Probe(std::string_view name) const;

  // The whole contents of a file. Raises 53 (file not found), 76 (path not
  // found), 70 (permission denied) or 57 (device I/O error).
  std::string ReadAll(std::string_view name) const;
  // The file opened for reading window by window, with the errors of ReadAll.
  MappedFile Open(std::string_view name) const;

  // The longest file name WriteAll can rewrite: its temporary file's name, "."
  // + the name + ".kestrella-" + six letters, must stay within the 255 bytes
  // of a Linux file name.
  static constexpr std::size_t kLongestRewrittenName = 255 - 18;

  // Replaces the file's contents safely: writes a temporary file beside it and
  // renames it over the old one, so a failure leaves the old file as it was.
  // A symbolic link stays: the file it points to is replaced. Raises 76, 61
  // (disk full), 70 or 57.
  void WriteAll(std::string_view name, std::string_view contents) const;

  // Removes the temporary files of rewrites cut short (by a killed process,
  // a lost power supply) from a folder, the current directory when the name is
  // empty: only files named as WriteAll names them, and only those no rewrite
  // still holds, so a second program at work in the folder loses nothing. A
  // folder that cannot be reached or read is left as it is.
  void RemoveStaleTemporaries(std::string_view folder) const;

  // Raises 53 when there is no such file.
  void Delete(std::string_view name) const;
  // Raises 53 when `from` is missing and 58 (file already exists) when `to` exists.
  void Rename(std::string_view from, std::string_view to) const;
  // Copies a file (the copy is written as WriteAll writes).
  void Copy(std::string_view from, std::string_view to) const;
  // Raises 75 (path/file access error) when it exists, 76 when its parent is missing.
  void MakeDir(std::string_view name) const;

  // The entries of a directory that match the pattern of the name's last part,
  // without regard to case ("*" any run of characters, "?" one character,
  // "*.*" everything), sorted by name. Directories are listed only when asked
  // for; "." and ".." never, nor anything that is neither a file nor a
  // directory. A directory that does not exist has no entries; one that cannot
  // be read raises 70. A name ending in a separator lists the whole directory.
  std::vector<DirEntry> Search(std::string_view pattern, bool with_directories = false) const;

  // Bytes free on the file system that holds the name (a drive such as "A:"
  // or any path). Raises 71 for an unmapped drive.
  uint64_t FreeSpace(std::string_view name) const;

 private:
  std::filesystem::path current_dir_;
  DriveMap drives_;
};

}  // namespace kes::platform
