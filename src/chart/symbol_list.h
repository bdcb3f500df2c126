// The names of the price files found in the data directory, with a current
// record that the first/last/next/previous keys move. Kept in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace kes::chart {

class SymbolList {
 public:
  // Lists the names matching `pattern` (DataPath + "\*." + DataExtension): for
  // every name with a "." at position 2 or later, the part before it, padded
  // with blanks or cut to 8 characters. The current record becomes 0.
  void Build(const platform::Files& files, const std::string& pattern);

  int32_t count() const { return static_cast<int32_t>(names_.size()); }
  int32_t current() const { return current_; }
  // Whether the current record is one of the list (record 0 before the first
  // step, or any record of an empty list, is none).
  bool OnRecord() const { return current_ >= 1 && current_ <= count(); }
  // The last name read (8 characters; empty before the first read).
  const std::string& name() const { return name_; }

  void First();
  void Last();
  // At the last record nothing is read and the name stays.
  void Next();
  // At the first record nothing is read and the name stays.
  void Previous();

 private:
  void Read();

  std::vector<std::string> names_;
  int32_t current_ = 0;
  std::string name_;
};

}  // namespace kes::chart
