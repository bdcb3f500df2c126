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

bool IsAsciiLetter(char c);
char UpperAscii(char c);
std::string UpperAscii(std::string_view text);

// Whether `name` fits `pattern`: "*" is any run of characters, "?" exactly one.
// A pattern ending in ".*" also fits a name without a dot ("*.*" fits every
// name, "SP_U.*" fits "SP_U"), since such a name has an empty extension.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace kes::platform
