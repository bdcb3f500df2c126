// The text of an alert box: its lines, each closed by the line separator "|"
// (so an empty line between two others is "||").
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kes::menu {

inline std::string AlertText(std::span<const std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '|';
  }
  return text;
}

inline std::string AlertText(std::initializer_list<std::string_view> lines) {
  return AlertText(std::span(lines.begin(), lines.size()));
}

}  // namespace kes::menu
