// A file opened for reading window by window: every offset reads the bytes
// the file holds there, whatever window was in use before.
#include "platform/mapped_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "shared/errors.h"
#include "support/temp_dir.h"

namespace kes::platform {
namespace {

// Bytes that tell their offset: byte k is k % 251.
std::string Numbered(std::size_t size) {
  // 251 is prime, so a window that starts at the wrong power of two cannot show the right bytes:
  // byte 4096 is 4096 - 16 * 251 = 80, while byte 0 is 0.
  std::string text(size, '\0');
  for (std::size_t k = 0; k < size; ++k) text[k] = static_cast<char>(k % 251);
  return text;
}

TEST(MappedFile, ReadsTheBytesAtEveryOffsetInAnyOrder) {
  test::TempDir dir;
  const std::string contents = Numbered(3 * 1024 * 1024 + 123);
  dir.Write("PRICES.DC", contents);
  // The file is written as PRICES.DC and opened as prices.dc, so this also needs the name lookup
  // to ignore case.
  MappedFile file = Files(dir.path(), DriveMap()).Open("prices.dc");
  // A wrong size ends the test here, since the offsets below are derived from the length of
  // contents.
  ASSERT_EQ(file.size(), contents.size());
  // The order matters, as each read finds the window the one before it left. The second read
  // crosses offset 4096, the fourth goes back to the start, and the last lies wholly inside the 64
  // KB read before it.
  const struct {
    uint64_t offset;
    std::size_t length;
  } reads[] = {
      {0, 10},       {4095, 2},      {4096, 100000}, {5, 3},        {2 * 1024 * 1024 + 7, 1024 * 1024},
      {contents.size() - 3, 10}, {1, 0}, {123456, 64 * 1024}, {123456 + 10, 20},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(std::to_string(r.offset) + "+" + std::to_string(r.length));
    const std::string_view bytes = file.Bytes(r.offset, r.length);
    // substr cuts at the end just as Bytes must: 10 bytes asked for at size - 3 give 3.
    EXPECT_EQ(bytes, std::string_view(contents).substr(r.offset, r.length));
  }
  EXPECT_TRUE(file.Bytes(contents.size(), 5).empty());
}

TEST(MappedFile, AnEmptyFileHasNoBytes) {
  test::TempDir dir;
  dir.Write("EMPTY.DC", "");
  MappedFile file = Files(dir.path(), DriveMap()).Open("EMPTY.DC");
  EXPECT_EQ(file.size(), 0u);
  EXPECT_TRUE(file.Bytes(0, 100).empty());
}

TEST(MappedFile, OpeningRaisesTheErrorsOfReadAll) {
  test::TempDir dir;
  dir.Write("DATA/KEEP", "");
  const Files files(dir.path(), DriveMap());
  const struct {
    const char* name;
    ErrorCode code;
  } cases[] = {{"MISSING.DC", ErrorCode::FileNotFound},
               {"NOWHERE\\X.DC", ErrorCode::PathNotFound},
               {"DATA", ErrorCode::PathFileAccessError}};
  // ADD_FAILURE records the failure without leaving the loop, so the remaining names are still
  // tried when one opens.
  for (const auto& c : cases) {
    try {
      files.Open(c.name);
      ADD_FAILURE() << c.name << " opened";
    } catch (const Error& error) {
      EXPECT_EQ(error.code(), c.code) << c.name;
    }
  }
}

}  // namespace
}  // namespace kes::platform
