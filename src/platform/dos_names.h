// The parts of a name as the programs write it ("C:\DATA\SP_U.DC",
// "..\ASC\*.PRN") and the matching of "*" and "?" patterns against names on
// disk. Letters compare without regard to case; only ASCII letters have a case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kes::platform {

enum class NameStart {
  Relative,   // from the current directory, or from the folder of the drive given
  DriveRoot,  // "\..." or "C:\...": the root of the drive
  LinuxRoot,  // "/...": the root of the Linux file system
};

struct NameParts {
  char drive = '\0';  // the letter given, in upper case; '\0' when none
  NameStart start = NameStart::Relative;
  std::vector<std::string> parts;  // between separators, empty parts dropped
  bool ends_at_folder = false;     // no last part: "A:", "\", "DATA\"
};

// Splits a name at "\" and "/". Raises 64 (bad file name) for an empty name, a
// NUL byte, or a colon anywhere but after a leading drive letter.
NameParts SplitName(std::string_view name);

// What a directory that ends in a drive's colon ("A:") stands for when a name
// is put in it. On this platform both are the drive's folder, since a drive
// keeps no current directory of its own; they differ in the name shown.
enum class BareDrive {
  Root,              // "A:" + "\" + name: data directories, named as directory + "\" + file
  CurrentDirectory,  // "A:" + name: the disk in the drive, as the utilities name it
};

// `name` in `directory`, joined with "\". An empty directory is the current
// one (the name alone), a directory that already ends in "\" gets no second
// one, and one that ends in ":" gets one only for BareDrive::Root.
std::string InDirectory(std::string_view directory, std::string_view name, BareDrive drive);

bool IsAsciiLetter(char c);
char UpperAscii(char c);
std::string UpperAscii(std::string_view text);

// Whether `name` fits `pattern`: "*" is any run of characters, "?" exactly one.
// A pattern ending in ".*" also fits a name without a dot ("*.*" fits every
// name, "SP_U.*" fits "SP_U"), since such a name has an empty extension.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace kes::platform
