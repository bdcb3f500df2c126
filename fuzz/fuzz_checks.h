// What the targets over the text files share: the input as text, and the
// checks that stop the run when a reader breaks a property, so that the
// fuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kes::fuzz {

inline std::string_view InputText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

// Whether a text item, written back as it is, reads back as the same item. A
// comma would split it and readers skip leading blanks; texts like these come
// only from items in double quotes.
inline bool WritesBackWhole(std::string_view text) {
  return text.find(',') == std::string_view::npos && !text.starts_with(' ') && !text.starts_with('\t');
}

// The lines of a text the programs wrote: each ends in CR LF.
inline std::size_t WrittenLines(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}

}  // namespace kes::fuzz
