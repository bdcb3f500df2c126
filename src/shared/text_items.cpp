#include "shared/text_items.h"

#include <cctype>
#include <cstdlib>

#include "shared/errors.h"

namespace kes {

namespace {

constexpr char kEndOfFileMark = 26;  // Ctrl+Z, the DOS end-of-text byte

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the number at the front of `text` (after blanks), 0 if none.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  text.remove_prefix(start);
  const std::size_t length = NumberLength(text);
  if (length == 0) return 0.0;
  std::string number(text.substr(0, length));
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return std::strtod(number.c_str(), nullptr);
}

int CountLineEnds(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size() && text[i] != kEndOfFileMark; ++i) {
    if (text[i] == '\n') {
      ++count;
    } else if (text[i] == '\r') {
      ++count;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return count;
}

bool ItemReader::AtEnd() const { return pos_ >= text_.size() || text_[pos_] == kEndOfFileMark; }

bool ItemReader::OnlyBlanksLeft() const {
  for (std::size_t i = pos_; i < text_.size() && text_[i] != kEndOfFileMark; ++i) {
    if (!IsBlank(text_[i]) && text_[i] != '\r' && text_[i] != '\n') return false;
  }
  return true;
}

bool ItemReader::AtLineEnd() const { return !AtEnd() && (text_[pos_] == '\r' || text_[pos_] == '\n'); }

void ItemReader::SkipLineEnd() {
  if (AtEnd()) return;
  if (text_[pos_] == '\r') {
    ++pos_;
    if (!AtEnd() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

void ItemReader::SkipBlanks() {
  while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
}

void ItemReader::SkipSeparatorAfterItem() {
  SkipBlanks();
  if (AtEnd()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

void ItemReader::RequireMore() const {
  if (AtEnd()) Raise(ErrorCode::InputPastEndOfFile);
}

std::string ItemReader::ReadLine() {
  RequireMore();
  const std::size_t start = pos_;
  while (!AtEnd() && !AtLineEnd()) ++pos_;
  std::string line(text_.substr(start, pos_ - start));
  SkipLineEnd();
  return line;
}

std::string ItemReader::ReadText() {
  RequireMore();
  SkipBlanks();
  std::string item;
  if (!AtEnd() && text_[pos_] == '"') {
    ++pos_;
    while (!AtEnd() && text_[pos_] != '"' && !AtLineEnd()) item += text_[pos_++];
    if (!AtEnd() && text_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the separator is not part of it.
    while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
  } else {
    while (!AtEnd() && text_[pos_] != ',' && !AtLineEnd()) item += text_[pos_++];
  }
  SkipSeparatorAfterItem();
  return item;
}

double ItemReader::ReadNumber() { return Val(NextNumberItem()); }

std::string_view ItemReader::NextNumberItem() {
  while (!AtEnd() && (IsBlank(text_[pos_]) || AtLineEnd())) {
    if (AtLineEnd()) {
      SkipLineEnd();
    } else {
      ++pos_;
    }
  }
  RequireMore();
  const std::size_t start = pos_;
  while (!AtEnd() && text_[pos_] != ',' && !IsBlank(text_[pos_]) && !AtLineEnd()) ++pos_;
  const std::string_view item = text_.substr(start, pos_ - start);
  SkipSeparatorAfterItem();
  return item;
}

}  // namespace kes
