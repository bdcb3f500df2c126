// A fresh directory for one test, removed again at its end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kes::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the directory (creating folders on the way) and returns its path.
  std::filesystem::path Write(std::string_view relative, std::string_view contents) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// A file of the source tree, such as "demo/DCVALU".
std::filesystem::path SourceFile(std::string_view relative);
// The price data shared with the project: beside the repository when it is
// there, else the copy in tests/fixtures/shared-data.
std::filesystem::path SharedData(std::string_view name);

}  // namespace kes::test
