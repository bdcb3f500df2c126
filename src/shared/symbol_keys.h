// The symbol key assignments, kept in the file dcsymbol: the symbols of the
// keys F1..F10 (entries 1..10) and Ctrl+F1..Ctrl+F9 (entries 11..19).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kes {

struct SymbolKeys {
  static constexpr int kCount = 19;
  // Slots 1..19 are used; slot 0 and 20 stay empty.
  std::array<std::string, 21> entry{};

  friend bool operator==(const SymbolKeys&, const SymbolKeys&) = default;
};

inline constexpr std::string_view kSymbolKeyFileName = "dcsymbol";

// Nineteen lines, entry k on line k as stored, each ended by CR LF.
std::string FormatSymbolKeys(const SymbolKeys& keys);

// Nineteen items, one per line, leading blanks skipped (a cleared key of
// blanks reads as empty); a file that ends early leaves the rest empty.
SymbolKeys ParseSymbolKeys(std::string_view text);

}  // namespace kes
