/*
 * Trims a text to its lines, splits it and joins lines again; splitting is left to TextCursor, so
 * both follow one set of line rules.
 */
#include "shared/text_lines.h"

#include <algorithm>

#include "shared/text_items.h"

namespace kes {

std::string_view TextOfLines(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, std::min(bytes.find(kEndOfText), bytes.size()));
  const auto last = std::find_if(text.rbegin(), text.rend(), [](char c) { return !IsPadding(c); });
  if (last == text.rend()) return {};
  // A last line that holds more than padding keeps its blanks.
  if (!IsLineEnd(*last)) return text;
  // The distance to rend counts the characters up to and including the last line end: "a\r\n"
  // followed by two blanks keeps 3 of its 5.
  return text.substr(0, static_cast<std::size_t>(text.rend() - last));
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  MemoryBytes source(bytes);
  TextCursor cursor(source);
  std::vector<std::string_view> lines;
  while (const std::optional<std::string_view> line = cursor.ReadLine()) lines.push_back(*line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kes
