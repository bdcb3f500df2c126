// The MetaStock reader: a data directory holding the index "master" of its
// securities and, for the security with file number n, the data file F<n>.DAT
// of MBF singles and the text field file F<n>.DOP naming the data fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/load_result.h"
#include "data/record_file.h"

namespace kes::data {

// The index entry a lookup by symbol found, for the display of it.
struct FoundEntry {
  float file_number = 0;
  float field_count = 0;
  float first_date = 0;
  float last_date = 0;
};

struct MetaStockLoad {
  SeriesLoad load;
  std::optional<std::string> IssueName;  // the entry's security name, once an entry was taken
  std::optional<FoundEntry> looked_up;   // the entry a lookup by symbol found
};

// Reads the security named by `file_name` from the directory `data_path`. A
// name whose second character starts a number addresses the index directly
// (F12.DOP is entry 12); any other name, and F0.DOP, is looked up by its
// symbol. Faults: the symbol not in the index (NotInIndex, also for a number
// beyond it unless the name begins with "M", which is Unserved), a data file
// of fewer than 5 records (Unserved), an empty field file (NoFieldNames),
// bars that mostly lack an open and a close to fill it (MostlyZeroData, the
// bars stay), a damaged index or data file (Damaged, no bars) and a file that
// cannot be read (Unreadable).
MetaStockLoad ReadMetaStock(std::string_view file_name, std::string_view data_path, const FileSource& files);

// The fields a field file describes, one letter per line that holds a comma,
// in field order: D, O, H, L, C, V, I for the fields the chart uses (date,
// open, high, low, close, volume, open interest) and Z for any other.
std::string DataLayout(std::string_view field_file);

}  // namespace kes::data
