// MetaStock and CSI directories whose records are numbered, so that a slot
// shows which record it came from, for the tests of the readers and of the
// chart program's load; and files held in memory by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "fixture_writers.h"
#include "text_price_load.h"

namespace kes::data {

// Files of the set by name (a directory before the last "\" is ignored); any
// other name is missing (file not found).
FileSource MemoryFiles(const test::FileSet& set);

// --- MetaStock --------------------------------------------------------------

using MetaStockRows = std::vector<std::vector<float>>;

// Data records 2..last in the field order DATE OPEN HIGH LOW CLOSE VOL:
// record j has date j.
MetaStockRows NumberedMetaStockRecords(int last);
// What record j of NumberedMetaStockRecords loads as (no interest field: 1).
Bar NumberedMetaStockBar(int j);

// A security of file number `file_number`, issue name "ISSUE <file_number>",
// dated 900102 to 921030.
test::MetaStockSecurity Security(uint8_t file_number, std::string symbol, MetaStockRows records);

// Three securities: IBM (file 7), GM (file 3) and F0 (file 12, the last entry).
test::FileSet ThreeSecurities();

// --- CSI --------------------------------------------------------------------

test::QMasterEntry Stock(std::string symbol, std::string factor = " 0");
test::QMasterEntry Future(std::string commodity, char part_a, std::string part_b, std::string part_c);
test::QMasterEntry Option(std::string commodity, std::string strike, char letter, std::string part_b);

// Data records 2..last: record j has date j and, with factor 0, the raw
// prices as prices.
std::vector<test::CsiRecord> NumberedCsiRecords(int last);
// What record j of NumberedCsiRecords loads as.
Bar NumberedCsiBar(int j);

// The stock symbol of entry r: AAA, BBB, ... (no digits, so the name is
// looked for by a scan).
std::string Symbol(int r);

enum class Ending { Marker, None };

// Entries 1..count of the stocks AAA, BBB, ..., with or without the end
// marker after them; every entry has a data file of ten records. Without the
// marker a scan for another symbol runs off the end of the index.
test::FileSet Stocks(int count, Ending ending = Ending::Marker);

}  // namespace kes::data
