// The scan of a text price file: its lines, and where its items start, which
// the readers go to straight; checked against reading the text item by item
// with the cursor and cutting it into lines as every text file is cut, on
// tables and on random texts.
#include "data/text_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/file_bytes.h"
#include "platform/files.h"
#include "shared/text_items.h"
#include "shared/text_lines.h"
#include "support/faulty_child.h"
#include "support/temp_dir.h"

namespace kes::data {
namespace {

std::vector<ScanKernel> Kernels() {
  std::vector<ScanKernel> kernels;
  for (const ScanKernel kernel : {ScanKernel::Portable, ScanKernel::Avx2, ScanKernel::Avx512}) {
    if (Runs(kernel)) kernels.push_back(kernel);
  }
  return kernels;
}

// Every kernel this processor runs.
const std::vector<ScanKernel> kKernels = Kernels();

std::string KernelName(ScanKernel kernel) {
  switch (kernel) {
    case ScanKernel::Portable: return "portable";
    case ScanKernel::Avx2: return "AVX2";
    case ScanKernel::Avx512: return "AVX-512";
  }
  return "?";
}

// A last line without a line end is a line of its own, unless it holds
// nothing but blanks and NUL bytes (the padding at the end of some files).
TEST(TextScan, CountsEveryLineEndStyleOnceAndALastLineWithout) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    int64_t lines;
  } cases[] = {
      {""sv, 0},          {"a\r\nb\r\n"sv, 2},   {"a\nb\n"sv, 2},        {"a\rb\r"sv, 2},
      {"a\r\n\r\nb"sv, 3}, {"a\n\rb"sv, 3},       {"no end"sv, 1},       {"a\r\n\x1a" "b\r\n"sv, 1},
      {"a\r\nb\x1a"sv, 2},  {"a\r\n \t "sv, 1},   {"a\r\n\0\0"sv, 1},    {"a\r\n \0x"sv, 2},
      {" "sv, 0},
  };
  for (const ScanKernel kernel : kKernels) {
    for (const auto& c : cases) {
      SCOPED_TRACE(KernelName(kernel) + " " + ::testing::PrintToString(std::string(c.text)));
      MemoryBytes bytes(c.text);
      EXPECT_EQ(TextScan(bytes, 0, kernel).LineCount(), c.lines);
      EXPECT_EQ(static_cast<int64_t>(SplitLines(c.text).size()), c.lines);
    }
  }
}

// The offset in `text` where an item view of it starts.
uint64_t OffsetOf(std::string_view text, std::string_view item) {
  return static_cast<uint64_t>(item.data() - text.data());
}

// Where each number item of `text` from `from` on starts, read one by one.
std::vector<uint64_t> NumberItemStarts(std::string_view text, uint64_t from) {
  MemoryBytes bytes(text);
  TextCursor cursor(bytes, from);
  std::vector<uint64_t> starts;
  while (const std::optional<std::string_view> item = cursor.ReadNumberItem()) starts.push_back(OffsetOf(text, *item));
  return starts;
}

// Where each line of `text` starts.
std::vector<uint64_t> LineStarts(std::string_view text) {
  std::vector<uint64_t> starts;
  for (const std::string_view line : SplitLines(text)) starts.push_back(OffsetOf(text, line));
  return starts;
}

// A random text of the bytes that matter to the scan, with numbers between.
std::string RandomText(std::mt19937& random, std::size_t length) {
  static const std::string kBytes[] = {"1", "23", "4.5", " ", "  ", "\t", ",", ",", "\r\n", "\n", "\r",
                                       "\"", "a", std::string(1, '\0'), "\x1a", "-7", "E"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kBytes) - 1);
  std::uniform_int_distribution<int> rare(0, 40);
  std::string text;
  while (text.size() < length) {
    std::string part = kBytes[pick(random)];
    // Ctrl+Z ends the text: seldom, so that most texts run to their end.
    if (part == "\x1a" && rare(random) != 0) part = '9';
    text += part;
  }
  return text;
}

void ExpectScanAsReadOneByOne(std::string_view text, uint64_t items_from, ScanKernel kernel,
                               std::size_t window = TextScan::kWindow, TextScan::Parts parts = {}) {
  SCOPED_TRACE(KernelName(kernel) + " from " + std::to_string(items_from) + " in windows of " +
               std::to_string(window) + ", up to " + std::to_string(parts.most) + " parts of at least " +
               std::to_string(parts.least));
  MemoryBytes bytes(text);
  TextScan scan(bytes, items_from, kernel, window, parts);
  const std::vector<uint64_t> items = NumberItemStarts(text, items_from);
  ASSERT_EQ(scan.Items(), static_cast<int64_t>(items.size()));
  for (std::size_t k = 0; k < items.size(); ++k) ASSERT_EQ(scan.ItemOffset(static_cast<int64_t>(k)), items[k]) << k;
  const std::vector<uint64_t> lines = LineStarts(text);
  ASSERT_EQ(scan.LineCount(), static_cast<int64_t>(lines.size()));
  for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(scan.LineOffset(static_cast<int64_t>(k) + 1), lines[k]) << k;
}

TEST(TextScan, FindsTheItemsAndLinesTheCursorReads) {
  const char* cases[] = {
      "921030 410.5 412\r\n921102,420,,425\r\n",
      "5,,,6\n,7 , 8\n\n,\r\r,9",
      "  lead\t,tail  \r\n\"q\",x",
      "1\0322 3",  // 1, Ctrl+Z, 2 3
      ",",
      "",
      "   ",
  };
  for (const ScanKernel kernel : kKernels) {
    for (const char* text : cases) {
      SCOPED_TRACE(text);
      ExpectScanAsReadOneByOne(text, 0, kernel);
    }
  }
}

TEST(TextScan, FindsTheItemsAndLinesOfRandomTexts) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 300; ++round) {
    const std::string text = RandomText(random, static_cast<std::size_t>(round % 150 * 3));
    SCOPED_TRACE(::testing::PrintToString(text));
    // Items counted from a third of the way in, short of the end of the text.
    const uint64_t from = round % 4 == 0 ? std::min(text.size() / 3, text.find('\x1a')) : 0;
    for (const ScanKernel kernel : kKernels) {
      ExpectScanAsReadOneByOne(text, from, kernel);
      ExpectScanAsReadOneByOne(text, from, kernel, 67);  // windows that end anywhere
      // Parts that start anywhere, each counted from the bytes before it.
      ExpectScanAsReadOneByOne(text, from, kernel, 67, {.least = 1 + static_cast<std::size_t>(round) % 40, .most = 4});
    }
  }
}

// Many windows of the scan, more than it keeps the starts of: the items near
// the end are found again from a window close by, the ones before the latest
// windows from the first; windows end inside items and line ends.
TEST(TextScan, FindsItemsAcrossManyWindows) {
  std::string text;
  for (int k = 0; text.size() < 300 * 1024; ++k) text += std::to_string(k) + (k % 7 == 0 ? ",,\r\n" : " 1.5\r\n");
  const std::vector<uint64_t> items = NumberItemStarts(text, 0);
  for (const ScanKernel kernel : kKernels) {
    SCOPED_TRACE(KernelName(kernel));
    MemoryBytes bytes(text);
    TextScan scan(bytes, 0, kernel, 4093);
    ASSERT_EQ(scan.Items(), static_cast<int64_t>(items.size()));
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}, items.size() / 2, items.size() - 400, items.size() - 1}) {
      EXPECT_EQ(scan.ItemOffset(static_cast<int64_t>(k)), items[k]) << k;
    }
    const std::vector<uint64_t> lines = LineStarts(text);
    ASSERT_EQ(scan.LineCount(), static_cast<int64_t>(lines.size()));
    for (const std::size_t k : {std::size_t{0}, lines.size() / 3, lines.size() - 399, lines.size() - 1}) {
      EXPECT_EQ(scan.LineOffset(static_cast<int64_t>(k) + 1), lines[k]) << k;
    }
  }
}

// The same bytes, from a source that only one thread may read: its scan
// counts the text in one part.
class OneReader : public MemoryBytes {
 public:
  using MemoryBytes::MemoryBytes;
  std::unique_ptr<ByteSource> Another() override { return nullptr; }
};

// A file on the disk counted in four parts, each reading the file with a
// descriptor of its own, in windows that end anywhere: the counts and the
// offsets of the last items and lines are those of a count in one part.
TEST(TextScan, CountsAFileInPartsAsInOne) {
  std::string text;
  for (int k = 0; text.size() < 3 * 1024 * 1024; ++k) text += std::to_string(k) + (k % 5 == 0 ? ",,\r\n" : " 1.5 2\r\n");
  test::TempDir dir;
  dir.Write("LONG.DC", text);
  platform::MappedFile file = platform::Files(dir.path(), platform::DriveMap()).Open("LONG.DC");
  FileBytes bytes(file);
  TextScan in_parts(bytes, 0, BestScanKernel(), 100003, {.least = 1024, .most = 4});
  OneReader one_reader(text);
  TextScan in_one(one_reader, 0, BestScanKernel(), 100003);
  ASSERT_EQ(in_parts.Items(), in_one.Items());
  ASSERT_EQ(in_parts.LineCount(), in_one.LineCount());
  EXPECT_EQ(in_parts.AnyComma(), in_one.AnyComma());
  EXPECT_EQ(in_parts.ItemsDependOnTheirKind(), in_one.ItemsDependOnTheirKind());
  for (int64_t back = 1; back <= 1200; back += 7) {
    ASSERT_EQ(in_parts.ItemOffset(in_one.Items() - back), in_one.ItemOffset(in_one.Items() - back)) << back;
    ASSERT_EQ(in_parts.LineOffset(in_one.LineCount() - back), in_one.LineOffset(in_one.LineCount() - back)) << back;
  }
}

// Where no thread can be started, as at a process limit, each part is counted
// in the thread of the scan and the counts are the same.
TEST(TextScan, CountsThePartsItselfWhereNoThreadCanBeStarted) {
  std::string text;
  for (int k = 0; text.size() < 64 * 1024; ++k) text += std::to_string(k) + " 1.5,2\r\n";
  OneReader one_reader(text);
  const TextScan in_one(one_reader, 0);
  const test::ChildEnd end = test::RunWithFault(test::Fault::NoThreads, std::filesystem::temp_directory_path(), [&] {
    MemoryBytes bytes(text);
    const TextScan in_parts(bytes, 0, BestScanKernel(), 4096, {.least = 1024, .most = 4});
    return in_parts.Items() == in_one.Items() && in_parts.LineCount() == in_one.LineCount() ? 0 : 1;
  });
  EXPECT_EQ(end.signal, 0);
  EXPECT_EQ(end.number, 0) << "255: the scan let the failed start of a thread escape";
}

// Where the scan says the kind of an item does not matter, reading the items
// as text items wherever a pattern says so visits the same items as reading
// them all as numbers.
TEST(TextScan, ItemsWhoseKindDoesNotMatterReadTheSameAsText) {
  std::mt19937 random(1224);
  int texts_read_either_way = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::string text = RandomText(random, static_cast<std::size_t>(round % 60));
    MemoryBytes bytes(text);
    const TextScan scan(bytes, 0);
    if (scan.ItemsDependOnTheirKind()) continue;
    ++texts_read_either_way;
    SCOPED_TRACE(::testing::PrintToString(text));
    const std::vector<uint64_t> numbers = NumberItemStarts(text, 0);
    TextCursor cursor(bytes);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const bool as_text = (random() & 1) != 0;
      const std::optional<std::string_view> item = as_text ? cursor.ReadText() : cursor.ReadNumberItem();
      ASSERT_TRUE(item) << k;
      EXPECT_EQ(OffsetOf(text, *item), numbers[k]) << k;
    }
    EXPECT_FALSE(cursor.ReadNumberItem()) << "the text items ended earlier";
  }
  EXPECT_GT(texts_read_either_way, 100);
}

TEST(TextScan, NamesWhatMakesTheKindOfAnItemMatter) {
  const struct {
    const char* text;
    bool matters;
  } cases[] = {
      {"10/30/92,410.5,412\r\n10/31/92,411,413\r\n", false},
      {"10/30/92, 410.5 ,412 \r\n", false},
      {"10/30/92,410.5,412\r\n\r\n", true},       // an empty line
      {"10/30/92,410.5,\r\n", true},              // a line that ends in a comma
      {"10/30 92,410.5\r\n", true},               // a blank inside an item
      {"\"10/30/92\",410.5\r\n", true},           // a double quote
      {"10/30/92,410.5\r\n  ", true},             // blanks after the last line end
      {"921030 410.5 412\r\n", true},
  };
  for (const auto& c : cases) {
    MemoryBytes bytes(c.text);
    EXPECT_EQ(TextScan(bytes, 0).ItemsDependOnTheirKind(), c.matters) << ::testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace kes::data
