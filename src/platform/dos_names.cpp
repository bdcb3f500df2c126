/*
 * Takes names apart, joins them to directories and matches them against patterns, as text alone:
 * the disk is not consulted, and "." and ".." come out as ordinary parts. Case folding goes
 * through one ASCII-only helper, so bytes above 127 must be equal to match. No state is kept
 * between calls.
 */
#include "platform/dos_names.h"

#include "shared/errors.h"

namespace kes::platform {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool SameLetter(char pattern, char name) { return pattern == '?' || UpperAscii(pattern) == UpperAscii(name); }

// Matches with backtracking to the last "*" only, which is enough because a
// later "*" can absorb anything an earlier one would have taken.
bool Glob(std::string_view pattern, std::string_view name) {
  size_t p = 0;
  size_t n = 0;
  size_t star = std::string_view::npos;
  size_t star_n = 0;
  while (n < name.size()) {
    // Tested before the letters, since a name on disk may itself contain "*", which would
    // otherwise use up the wildcard.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (p < pattern.size() && SameLetter(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // The star takes one more character and matching resumes behind it: "*B" on "ABB" first
      // stops at the middle B, then retries and ends on the last.
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

NameParts SplitName(std::string_view name) {
  const std::string_view given = name;
  if (name.empty() || name.find('\0') != std::string_view::npos) Raise(ErrorCode::BadFileName, std::string(given));
  NameParts result;
  const size_t colon = name.find(':');
  if (colon != std::string_view::npos) {
    if (colon != 1 || !IsAsciiLetter(name[0]) || name.find(':', 2) != std::string_view::npos) {
      Raise(ErrorCode::BadFileName, std::string(given));
    }
    result.drive = UpperAscii(name[0]);
    name.remove_prefix(2);
  }
  if (!name.empty() && IsSeparator(name.front())) {
    result.start = name.front() == '/' && result.drive == '\0' ? NameStart::LinuxRoot : NameStart::DriveRoot;
  }
  // When this is false there is at least one part, so a caller may take the last one unchecked.
  result.ends_at_folder = name.empty() || IsSeparator(name.back());
  size_t begin = 0;
  while (begin < name.size()) {
    size_t end = begin;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end > begin) result.parts.emplace_back(name.substr(begin, end - begin));
    begin = end + 1;
  }
  return result;
}

std::string InDirectory(std::string_view directory, std::string_view name, BareDrive drive) {
  if (directory.empty()) return std::string(name);
  const char last = directory.back();
  const bool separated = last == '\\' || (last == ':' && drive == BareDrive::CurrentDirectory);
  return std::string(directory) + (separated ? "" : "\\") + std::string(name);
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (Glob(pattern, name)) return true;
  // "SP_U.*" is retried as "SP_U". The dot test keeps "*X.*" from fitting "A.X", which the
  // shortened "*X" would accept.
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         Glob(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace kes::platform
