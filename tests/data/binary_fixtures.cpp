/*
 * Builds MetaStock and CSI directories in memory, together with the bars a reader should return
 * for them. Prices and dates are computed from the record number j, so a bar out of place shows at
 * once. Each record builder has a matching bar function that repeats its arithmetic in the field
 * order of Bar, and the two must change together. Numbering starts at 2, so a set up to last holds
 * last - 1 records. MemoryFiles then serves a finished set by file name.
 */
#include "binary_fixtures.h"

#include <utility>

#include "shared/errors.h"

namespace kes::data {

// The returned source keeps its own copy of the set and may outlive the argument. Everything up to
// the last backslash is dropped, so a file is found whatever directory is asked for; the error
// carries the full name.
FileSource MemoryFiles(const test::FileSet& set) {
  return [set](std::string_view name) {
    const std::size_t slash = name.rfind('\\');
    const auto found = set.find(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
    if (found == set.end()) Raise(ErrorCode::FileNotFound, std::string(name));
    return found->second;
  };
}

MetaStockRows NumberedMetaStockRecords(int last) {
  MetaStockRows rows;
  for (int j = 2; j <= last; ++j) {
    const auto f = static_cast<float>(j);
    rows.push_back({f, f, f + 1, f - 1, f + 0.5f, 10 * f});
  }
  return rows;
}

// Record 4 is stored as 4, 4, 5, 3, 4.5, 40 and expected as 4, 4.5, 5, 3, 4, 40, 1: the close
// moves to second place and the open to fifth.
Bar NumberedMetaStockBar(int j) {
  const auto f = static_cast<float>(j);
  return Bar{f, f + 0.5f, f + 1, f - 1, f, 10 * f, 1};
}

test::MetaStockSecurity Security(uint8_t file_number, std::string symbol, MetaStockRows records) {
  test::MetaStockSecurity security;
  security.entry.file_number = file_number;
  security.entry.symbol = std::move(symbol);
  security.entry.issue_name = "ISSUE " + std::to_string(file_number);
  security.entry.first_date = 900102;
  security.entry.last_date = 921030;
  security.records = std::move(records);
  return security;
}

// File numbers are out of order and the lengths differ (9, 19 and 29 records), so a reader that
// opens the wrong file gives a wrong count.
test::FileSet ThreeSecurities() {
  return test::MetaStockDirectory({Security(7, "IBM", NumberedMetaStockRecords(10)),
                                   Security(3, "GM", NumberedMetaStockRecords(20)),
                                   Security(12, "F0", NumberedMetaStockRecords(30))});
}

test::QMasterEntry Stock(std::string symbol, std::string factor) {
  test::QMasterEntry entry;
  entry.kind = 'S';
  entry.stock = std::move(symbol);
  entry.factor = std::move(factor);
  return entry;
}

test::QMasterEntry Future(std::string commodity, char part_a, std::string part_b, std::string part_c) {
  test::QMasterEntry entry;
  entry.commodity = std::move(commodity);
  entry.part_a = part_a;
  entry.part_b = std::move(part_b);
  entry.part_c = std::move(part_c);
  return entry;
}

test::QMasterEntry Option(std::string commodity, std::string strike, char letter, std::string part_b) {
  test::QMasterEntry entry;
  entry.commodity = std::move(commodity);
  entry.strike = std::move(strike);
  entry.option = letter;
  entry.part_b = std::move(part_b);
  return entry;
}

std::vector<test::CsiRecord> NumberedCsiRecords(int last) {
  std::vector<test::CsiRecord> records;
  for (int j = 2; j <= last; ++j) {
    // Prices are 16-bit, so raw + 5 fits only up to j = 6553. The casts are needed because braces
    // refuse a narrowing from int.
    const auto raw = static_cast<uint16_t>(10 * j);
    records.push_back(test::CsiRecord{static_cast<float>(j), 0, raw, static_cast<uint16_t>(raw + 5),
                                      static_cast<uint16_t>(raw - 5), static_cast<uint16_t>(raw + 2),
                                      static_cast<uint32_t>(j), static_cast<uint32_t>(2 * j)});
  }
  return records;
}

Bar NumberedCsiBar(int j) {
  const auto f = static_cast<float>(10 * j);
  return Bar{static_cast<float>(j), f + 2, f + 5, f - 5, f, static_cast<float>(j), static_cast<float>(2 * j)};
}

// 1 gives "AAA" and 26 gives "ZZZ"; a larger r leaves the letters.
std::string Symbol(int r) { return std::string(3, static_cast<char>('A' + r - 1)); }

test::FileSet Stocks(int count, Ending ending) {
  test::FileSet files;
  std::vector<test::QMasterEntry> entries;
  for (int r = 1; r <= count; ++r) {
    entries.push_back(Stock(Symbol(r)));
    // Entry r of QMASTER belongs to data file r, so entries must be added in this order.
    files[test::CsiDataFileName(r)] = test::CsiDataFile(NumberedCsiRecords(10));
  }
  if (ending == Ending::Marker) entries.push_back(test::EndOfList());
  files["QMASTER"] = test::QMasterFile(entries);
  return files;
}

}  // namespace kes::data
