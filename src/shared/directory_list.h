// The directory list DATA.DIR: seven combinations of price file extension,
// data directory and field order.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kes {

struct DirectoryEntry {
  std::string extension;
  std::string path;
  std::string field_order;

  bool unused() const { return extension.empty() && path.empty() && field_order.empty(); }
  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

struct DirectoryList {
  static constexpr int kCount = 7;
  // Entries 1..7 are used; slot 0 stays empty.
  std::array<DirectoryEntry, 8> entry{};

  friend bool operator==(const DirectoryList&, const DirectoryList&) = default;
};

inline constexpr std::string_view kDirectoryListFileName = "DATA.DIR";

// Seven lines of extension, ",", path, ",", field order, each ended by CR LF;
// trailing blanks of each text are not written, an unused entry is ",,".
std::string FormatDirectoryList(const DirectoryList& list);

// Each entry is the next three texts of the file (a text ends at a comma or a
// line end); reading stops at the end of the file or after seven entries.
DirectoryList ParseDirectoryList(std::string_view text);

}  // namespace kes
