// Reading numbers and items from text the way every file reader of the system
// does it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kes {

// The leading number of a text: blanks skipped, then an optional sign, digits,
// a decimal point and an exponent ("E" or "D", optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text with no
// number in front gives 0. "5/" is 5, "-.5x" is -0.5, "" and "abc" are 0.
double Val(std::string_view text);

// The number of lines of a text: CR LF, LF alone and CR alone each end one
// line, so a file written with Linux line ends counts like its DOS twin. The
// DOS end-of-text byte (Ctrl+Z) ends the text, as it ends ItemReader's.
int CountLineEnds(std::string_view text);

// Sequential reading of a text file as comma- or line-separated items.
//
// Text items skip leading blanks and end at a comma or a line end (an empty
// line is an empty item); a text item may be enclosed in double quotes.
// Number items also skip line ends before them and end at a comma, a blank or
// a line end. The separator after an item is consumed, so after the last item
// of the last line the reader is at its end. Reading past the end raises
// error 62 (input past end of file).
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  bool AtEnd() const;
  // True when nothing but blanks and line ends is left, so no item can follow.
  bool OnlyBlanksLeft() const;
  std::string ReadLine();
  std::string ReadText();
  double ReadNumber();
  float ReadSingle() { return static_cast<float>(ReadNumber()); }
  // Passes over a number item as ReadNumber would, without converting it.
  void SkipNumber() { NextNumberItem(); }

  // Back to the first character (reopening the file).
  void Rewind() { pos_ = 0; }

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  void SkipSeparatorAfterItem();
  void RequireMore() const;
  std::string_view NextNumberItem();

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace kes
