/*
 * Scans numbers, text items and lines out of a byte source through a movable window. A read
 * advances the shared position at_ byte by byte, with Byte loading a window whenever the offset
 * lies outside the current one. It notes where the item starts and stops as offsets, consumes the
 * separator, and only then asks View for the characters. ItemReader copies those views into
 * strings or passes them to Val, and raises an error where the cursor gives none.
 */
#include "shared/text_items.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#include "shared/errors.h"

namespace kes {

namespace {

// How much of the source a cursor asks for at a time.
constexpr std::size_t kCursorWindow = 64 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsExponent(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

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
  // The exponent counts only when a digit follows it: "5E+2" has length 4, but "5E+" has length 1
  // and reads as 5.
  if (i < text.size() && IsExponent(text[i])) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// A number that from_chars cannot give: beyond the range of a double (strtod
// gives an infinity or 0 for it), or written with the exponent letter "D".
double Strtod(std::string_view number) {
  std::string text(number);
  std::replace_if(text.begin(), text.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

// from_chars rounds as strtod does, without copying the text: a number
// without a "+" in front and without the exponent letter "D" converts in
// place.
double Val(std::string_view text) {
  // For a text of blanks alone the search gives npos; the minimum turns that into the size, so
  // remove_prefix stays within the text.
  const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
  text.remove_prefix(start);
  std::string_view number = text.substr(0, NumberLength(text));
  if (number.empty()) return 0.0;
  if (number.front() == '+') number.remove_prefix(1);
  // from_chars would stop at the "D" and give 1 for "1D3", where Strtod gives 1000.
  if (number.find_first_of("Dd") != std::string_view::npos) return Strtod(number);
  double value = 0.0;
  const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) return Strtod(number);
  return value;
}

void TextCursor::Load(uint64_t offset) {
  window_ = bytes_.Bytes(offset, kCursorWindow);
  window_at_ = offset;
}

std::string_view TextCursor::View(uint64_t from, uint64_t to) {
  // An item can begin in one window and end in a later one, so the window is reloaded from the
  // item's first byte to make it one piece. The first test also keeps the unsigned subtraction in
  // the second from wrapping round.
  if (from < window_at_ || to - window_at_ > window_.size()) {
    window_ = bytes_.Bytes(from, std::max<std::size_t>(static_cast<std::size_t>(to - from), kCursorWindow));
    window_at_ = from;
  }
  return window_.substr(static_cast<std::size_t>(from - window_at_), static_cast<std::size_t>(to - from));
}

bool TextCursor::OnlyBlanksLeft() {
  // The look ahead uses its own index, so at_ stays where it is even if the window moves.
  for (uint64_t i = at_; More(i); ++i) {
    const char c = Byte(i);
    if (!IsBlank(c) && !IsLineEnd(c)) return false;
  }
  return true;
}

bool TextCursor::AtLineEnd() { return More(at_) && IsLineEnd(Byte(at_)); }

void TextCursor::SkipLineEnd() {
  if (!More(at_)) return;
  if (Byte(at_) == '\r') {
    ++at_;
    if (More(at_) && Byte(at_) == '\n') ++at_;
  } else if (Byte(at_) == '\n') {
    ++at_;
  }
}

void TextCursor::SkipBlanks() {
  while (More(at_) && IsBlank(Byte(at_))) ++at_;
}

// Takes at most one comma or line end, so "a,,b" holds an empty item between its commas.
void TextCursor::SkipSeparatorAfterItem() {
  SkipBlanks();
  if (!More(at_)) return;
  if (Byte(at_) == ',') {
    ++at_;
  } else if (AtLineEnd()) {
    SkipLineEnd();
  }
}

std::optional<std::string_view> TextCursor::ReadLine() {
  if (AtEnd()) return std::nullopt;
  const uint64_t start = at_;
  bool padding = true;
  for (; More(at_) && !AtLineEnd(); ++at_) padding = padding && IsPadding(Byte(at_));
  // An empty or blank line also leaves padding true, but its line end keeps AtEnd false, so only
  // an unended tail is dropped.
  if (padding && AtEnd()) return std::nullopt;
  const uint64_t stop = at_;
  SkipLineEnd();
  return View(start, stop);
}

std::optional<std::string_view> TextCursor::ReadText(Quotes quotes) {
  if (AtEnd()) return std::nullopt;
  SkipBlanks();
  const auto ends_item = [this](char end) { return !More(at_) || Byte(at_) == end || AtLineEnd(); };
  uint64_t start = at_;
  uint64_t stop = at_;
  // Between quotes a comma is text, and a line end still closes an item whose second quote is
  // missing. From "a,b"x,c the item is a,b and the cursor stops at c.
  if (quotes == Quotes::Enclose && More(at_) && Byte(at_) == '"') {
    start = ++at_;
    while (!ends_item('"')) ++at_;
    stop = at_;
    if (More(at_) && Byte(at_) == '"') ++at_;
    // Anything between the closing quote and the separator is not part of it.
    while (!ends_item(',')) ++at_;
  } else {
    while (!ends_item(',')) ++at_;
    // Blanks before the separator belong to an unquoted item: "a ,b" gives "a ".
    stop = at_;
  }
  SkipSeparatorAfterItem();
  return View(start, stop);
}

std::optional<std::string_view> TextCursor::ReadNumberItem() {
  while (More(at_) && (IsBlank(Byte(at_)) || AtLineEnd())) {
    if (AtLineEnd()) {
      SkipLineEnd();
    } else {
      ++at_;
    }
  }
  if (AtEnd()) return std::nullopt;
  const uint64_t start = at_;
  while (More(at_) && Byte(at_) != ',' && !IsBlank(Byte(at_)) && !AtLineEnd()) ++at_;
  // A comma met at once gives an empty item, which Val turns into 0.
  const uint64_t stop = at_;
  SkipSeparatorAfterItem();
  return View(start, stop);
}

namespace {

// An empty item passes as a result; only an absent one raises the error.
std::string_view Required(std::optional<std::string_view> item) {
  if (!item) Raise(ErrorCode::InputPastEndOfFile);
  return *item;
}

}  // namespace

std::string ItemReader::ReadLine() { return std::string(Required(cursor_.ReadLine())); }
std::string ItemReader::ReadText(Quotes quotes) { return std::string(Required(cursor_.ReadText(quotes))); }
double ItemReader::ReadNumber() { return Val(Required(cursor_.ReadNumberItem())); }

}  // namespace kes
