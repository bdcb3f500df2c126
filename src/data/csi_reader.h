// The CSI reader: a data directory holding the index QMASTER of up to 120
// entries and, for entry r, the data file F<r>.DTA with r written in three
// digits (F012.DTA). A symbol missing from the index can be looked for in the
// directories listed in the text file "qpath" in the daily path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/load_result.h"
#include "data/record_file.h"

namespace kes::data {

struct CsiEntry {
  int record = 0;
  std::string key;  // the name the symbol goes by from now on
  int factor = 0;   // the price conversion factor
};

enum class CsiIndexOutcome {
  Found,
  Refused,    // a file number beyond the index: fails without a word
  EndOfList,  // the end marker or the stop flag came first
  NotHere,    // not in this directory's index
};

struct CsiIndexResult {
  CsiIndexOutcome outcome = CsiIndexOutcome::NotHere;
  CsiEntry entry;
  std::optional<LoadFault> fault;  // a damaged or unreadable index
};

// Looks the symbol of `file_name` (the part before its first ".") up in the
// index of `directory`. A name F<r> with r from 2 to 120 addresses entry r
// directly; a name whose characters 2 to 4 give no number above 0 is looked
// for by a scan of the index; any other name is not here.
CsiIndexResult LookInCsiIndex(const FileSource& files, std::string_view directory, std::string_view file_name);

// The bars of an entry's data file in `directory`: the first record used lands
// in slot 0, before the first bar, and the last 400 records give the bars. A
// damaged data file, or one without a record to chart, is Damaged.
SeriesLoad ReadCsiData(const FileSource& files, std::string_view directory, const CsiEntry& entry);

// The next directory of the list "qpath" in `daily_path` to look in: the first
// entry from entry `position` on that differs from the directory `tried`
// (upper case, without trailing blanks and one trailing "\"); `position`
// moves to it. A missing list names none.
struct ListedDirectory {
  std::optional<std::string> directory;
  std::optional<LoadFault> fault;  // the list could not be read
};
ListedDirectory NextListedDirectory(const FileSource& files, std::string_view daily_path, const std::string& tried,
                                    int& position);

// The key an index entry (a QMASTER record) is known by: for commodities the
// commodity code with the contract parts or, for an option, the strike and
// option letter; for stocks the stock symbol. An entry of another kind has
// none and never matches.
std::optional<std::string> EntryKey(const Record& entry);

// A raw price of a data record as a price by the entry's conversion factor:
// factor f >= 0 divides by 10^f; f = -1 .. -4 write the last digit in eighths
// or the last two digits in 16ths, 32nds or 64ths.
float ConvertedPrice(uint16_t raw, int factor);

}  // namespace kes::data
