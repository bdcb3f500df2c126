// Reading numbers and items from text the way every file reader of the system
// does it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/byte_source.h"
#include "shared/text_lines.h"

namespace kes {

// The leading number of a text: blanks skipped, then an optional sign, digits,
// a decimal point and an exponent ("E" or "D", optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text with no
// number in front gives 0. "5/" is 5, "-.5x" is -0.5, "" and "abc" are 0.
double Val(std::string_view text);

// A text read item by item from a byte source, a window of it at a time.
//
// Text items skip leading blanks and end at a comma or a line end (an empty
// line is an empty item); a text item may be enclosed in double quotes.
// Number items also skip line ends before them and end at a comma, a blank or
// a line end. The separator after an item is consumed, so after the last item
// of the last line the cursor is at its end. Lines end and the text ends as
// every text file's do (shared/text_lines.h); the padding after the last line
// end is no line, though a number or text item may still be read from it.
//
// Items and lines come as views of the source, valid until the next call;
// none comes when the text has ended.
//
// Records that never write their texts in quotes (DCVALU, DATA.DIR) read
// them with Quotes::Kept: a double quote is then a character like any other,
// and a text typed with one does not run over the fields after it.
enum class Quotes { Enclose, Kept };

class TextCursor {
 public:
  explicit TextCursor(ByteSource& bytes, uint64_t offset = 0) : bytes_(bytes), size_(bytes.size()), at_(offset) {}

  uint64_t offset() const { return at_; }
  void MoveTo(uint64_t offset) { at_ = offset; }

  bool AtEnd() { return !More(at_); }
  // True when nothing but blanks and line ends is left, so no item can follow.
  bool OnlyBlanksLeft();
  std::optional<std::string_view> ReadLine();
  std::optional<std::string_view> ReadText(Quotes quotes = Quotes::Enclose);
  std::optional<std::string_view> ReadNumberItem();

 private:
  bool More(uint64_t offset) { return offset < size_ && Byte(offset) != kEndOfText; }
  char Byte(uint64_t offset) {
    // An offset before the window wraps round to one past its end.
    if (offset - window_at_ >= window_.size()) Load(offset);
    return window_[offset - window_at_];
  }
  void Load(uint64_t offset);
  bool AtLineEnd();
  void SkipLineEnd();
  void SkipBlanks();
  void SkipSeparatorAfterItem();
  std::string_view View(uint64_t from, uint64_t to);

  ByteSource& bytes_;
  uint64_t size_;
  uint64_t at_;
  std::string_view window_;
  uint64_t window_at_ = 0;
};

// The items of a text held whole in memory, for the small files of settings
// and lists: the text of its lines, so the padding after its last line end
// holds no item either. Reading past the end raises error 62 (input past end
// of file).
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : bytes_(TextOfLines(text)), cursor_(bytes_) {}
  ItemReader(const ItemReader&) = delete;
  ItemReader& operator=(const ItemReader&) = delete;

  bool AtEnd() { return cursor_.AtEnd(); }
  bool OnlyBlanksLeft() { return cursor_.OnlyBlanksLeft(); }
  std::string ReadLine();
  std::string ReadText(Quotes quotes = Quotes::Enclose);
  double ReadNumber();
  float ReadSingle() { return static_cast<float>(ReadNumber()); }

  // Back to the first character (reopening the file).
  void Rewind() { cursor_.MoveTo(0); }

 private:
  MemoryBytes bytes_;
  TextCursor cursor_;
};

}  // namespace kes
