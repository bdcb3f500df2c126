// One pass over a text price file that finds its line ends and where its
// items start, so that a reader can go straight to the records it keeps.
//
// The items counted are number items (TextCursor::ReadNumberItem): runs of
// bytes other than blanks, commas and line ends, and a comma that follows
// no item (after nothing but blanks since the last comma or line end) is an
// empty item of its own. Read as text items instead (ReadText), the same
// bytes may hold other items: a line end after a comma or another line end is
// an empty text item, a blank between two bytes of an item does not end a
// text item, and a text item in double quotes may hold commas. A file that
// has none of these reads the same items either way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "shared/byte_source.h"

namespace kes::data {

// How the bytes are classified: 64 at a time with the AVX-512 instructions
// or 32 at a time with the AVX2 ones where the processor has them, else one
// at a time.
enum class ScanKernel { Portable, Avx2, Avx512 };
// Whether this processor runs the kernel.
bool Runs(ScanKernel kernel);
ScanKernel BestScanKernel();

class TextScan {
 public:
  // What the scan knows at an offset of the text: the counts before it and
  // what the bytes just before it were.
  struct State {
    int64_t line_ends = 0;
    int64_t items = 0;
    uint64_t after_item = 0;  // 1: the last byte before that is not a blank belongs to an item
    uint64_t item = 0;        // 1: the byte before belongs to an item
    uint64_t blank = 0;       // 1: the byte before is a blank
    uint64_t cr = 0;          // 1: the byte before is a carriage return
  };

  // Where a window of the scan began, and the state there.
  struct Checkpoint {
    uint64_t offset = 0;
    State state;
  };

  // How much of the file the scan asks for at a time: what it keeps in memory.
  static constexpr std::size_t kWindow = 2 * 1024 * 1024;

  // How a long text is counted: in parts at once, a thread each, where its
  // bytes can be read by several threads (ByteSource::Another), at most
  // `most` parts and none shorter than `least` bytes. Each part reads windows
  // of window / parts bytes, so that the scan keeps no more in memory than it
  // does in one part.
  struct Parts {
    std::size_t least = 4 * 1024 * 1024;
    std::size_t most = 1;
  };
  // A part for each processor this process may run on, up to 8; one part
  // where it may run on fewer than 4, since the parts read their bytes by
  // copying, which there costs more than the parts save.
  static Parts PartsHere();

  // Scans `bytes` to its end or to its first Ctrl+Z (the DOS end-of-text
  // byte, which ends the text), a window of `window` bytes at a time,
  // counting items from `items_from` on as if the text began there.
  TextScan(ByteSource& bytes, uint64_t items_from, ScanKernel kernel = BestScanKernel(),
           std::size_t window = kWindow, Parts parts = PartsHere());

  // Where the text ends: the first Ctrl+Z, else the end of the bytes.
  uint64_t end() const { return end_; }
  // The lines, as every text file's lines are counted (shared/text_lines.h):
  // the lines SplitLines gives, counted without taking them apart.
  int64_t LineCount() const { return state_.line_ends + (unended_line_ ? 1 : 0); }
  // Whether a comma stands in the text from items_from on.
  bool AnyComma() const { return any_comma_; }
  int64_t Items() const { return state_.items; }
  // Whether the items from items_from on could be other items when read as
  // text (see above).
  bool ItemsDependOnTheirKind() const { return kind_matters_; }

  // The offset of item `k` (from 0, below Items()).
  uint64_t ItemOffset(int64_t k);
  // The offset where line `k` (from 1, at most LineCount()) starts.
  uint64_t LineOffset(int64_t k);

 private:
  // Where a window of the scan began: the first one always, and the latest
  // ones, from which a record near the end is found again.
  static constexpr std::size_t kLatest = 16;
  // What the scan of a part of the text finds, its counts from the part's
  // start.
  struct Part;

  Part ScanPart(ByteSource& bytes, uint64_t from, uint64_t to, std::size_t window, const State& carries,
                bool count_items) const;
  void Add(const Part& part);
  std::vector<std::unique_ptr<ByteSource>> PartSources(uint64_t length, Parts parts);
  void CountItems(uint64_t from, uint64_t to, Parts parts);
  State CarriesAt(uint64_t offset);
  bool FindUnendedLine();
  Checkpoint Before(int64_t State::*count, int64_t k) const;
  uint64_t Find(int64_t State::*count, int64_t k);

  ByteSource& bytes_;
  ScanKernel kernel_;
  std::size_t window_;
  uint64_t items_from_;
  uint64_t end_;
  State state_;
  bool any_comma_ = false;
  bool kind_matters_ = false;
  bool unended_line_ = false;
  Checkpoint first_;
  std::array<Checkpoint, kLatest> latest_{};
  std::size_t windows_ = 0;
};

}  // namespace kes::data
