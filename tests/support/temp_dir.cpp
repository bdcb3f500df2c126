/*
 * Gives a test its own directory to write and read files in, and finds files of the source tree
 * through KES_SOURCE_DIR.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kes::test {

TempDir::TempDir() {
  // mkdtemp replaces the six X in place, so the pattern is a writable string and holds the real
  // name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrella-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view contents) const {
  // An absolute path given here would replace path_ instead of being appended to it.
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps the bytes as given, with no line-end conversion.
  std::ofstream out(file, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::string TempDir::Read(std::string_view relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (path_ / relative).string());
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::filesystem::path SourceFile(std::string_view relative) { return std::filesystem::path(KES_SOURCE_DIR) / relative; }

std::filesystem::path SharedData(std::string_view name) {
  const std::filesystem::path source(KES_SOURCE_DIR);
  const std::filesystem::path beside = source.parent_path() / "shared" / "data" / name;
  if (std::filesystem::exists(beside)) return beside;
  return source / "tests" / "fixtures" / "shared-data" / name;
}

}  // namespace kes::test
