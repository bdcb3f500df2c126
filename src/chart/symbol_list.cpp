/*
 * Builds a list of symbol names from a directory search and steps through it by a record number
 * that counts from 1, with 0 right after building. Each move that changes the number also
 * refreshes the current name.
 */
#include "chart/symbol_list.h"

namespace kes::chart {

namespace {

constexpr std::size_t kRecordLength = 8;

}  // namespace

void SymbolList::Build(const platform::Files& files, const std::string& pattern) {
  names_.clear();
  for (const platform::DirEntry& entry : files.Search(pattern)) {
    const std::size_t dot = entry.name.find('.');
    if (dot == std::string::npos || dot < 1) continue;
    std::string name = entry.name.substr(0, dot);
    // Cuts or pads the name to the record length: "ABC" gets five blanks.
    name.resize(kRecordLength, ' ');
    names_.push_back(name);
  }
  current_ = 0;
}

void SymbolList::Read() {
  // A record outside the list reads as blanks, as a record file does past its end.
  if (OnRecord()) {
    name_ = names_[current_ - 1];
  } else {
    name_ = std::string(kRecordLength, ' ');
  }
}

void SymbolList::First() {
  current_ = 1;
  Read();
}

void SymbolList::Last() {
  current_ = count();
  Read();
}

void SymbolList::Next() {
  if (current_ + 1 > count()) return;
  ++current_;
  Read();
}

void SymbolList::Previous() {
  if (current_ - 1 <= 0) return;
  --current_;
  Read();
}

}  // namespace kes::chart
