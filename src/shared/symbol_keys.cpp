/*
 * Turns the symbol key table into text and back, walking entries 1 to 19 in the same order, so a
 * line's position alone names its key.
 */
#include "shared/symbol_keys.h"

#include "shared/text_items.h"

namespace kes {

std::string FormatSymbolKeys(const SymbolKeys& keys) {
  std::string text;
  for (int k = 1; k <= SymbolKeys::kCount; ++k) text += keys.entry[k] + "\r\n";
  return text;
}

SymbolKeys ParseSymbolKeys(std::string_view text) {
  SymbolKeys keys;
  ItemReader reader(text);
  for (int k = 1; k <= SymbolKeys::kCount && !reader.AtEnd(); ++k) keys.entry[k] = reader.ReadText();
  return keys;
}

}  // namespace kes
