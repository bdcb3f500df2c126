/*
 * Converts the directory list to and from its text, taking the three texts of each entry in the
 * same order both ways.
 */
#include "shared/directory_list.h"

#include "shared/text_items.h"

namespace kes {

namespace {

// Works on its own copy, so the entry keeps its blanks; leading blanks are written out.
std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string FormatDirectoryList(const DirectoryList& list) {
  std::string text;
  for (int i = 1; i <= DirectoryList::kCount; ++i) {
    const DirectoryEntry& e = list.entry[i];
    text += WithoutTrailingBlanks(e.extension) + "," + WithoutTrailingBlanks(e.path) + "," +
            WithoutTrailingBlanks(e.field_order) + "\r\n";
  }
  return text;
}

DirectoryList ParseDirectoryList(std::string_view text) {
  DirectoryList list;
  ItemReader reader(text);
  // A text that ends early leaves the remaining entries, or the rest of the current one, empty.
  for (int i = 1; i <= DirectoryList::kCount && !reader.AtEnd(); ++i) {
    DirectoryEntry& e = list.entry[i];
    e.extension = reader.ReadText(Quotes::Kept);
    if (!reader.AtEnd()) e.path = reader.ReadText(Quotes::Kept);
    if (!reader.AtEnd()) e.field_order = reader.ReadText(Quotes::Kept);
  }
  return list;
}

}  // namespace kes
