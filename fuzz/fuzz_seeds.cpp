// Writes the fuzz targets' starting corpus, made by the fixture writers:
// fuzz_seeds METASTOCK_FOLDER CSI_FOLDER. Each seed is a well-formed
// directory that takes the reader down one of its paths.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/fixture_writers.h"
#include "fuzz_input.h"

namespace {

namespace fs = std::filesystem;
using kes::fuzz::FuzzInput;

void WriteSeed(const fs::path& folder, const std::string& name, const FuzzInput& input) {
  fs::create_directories(folder);
  // Binary mode keeps the CR and LF bytes of keys and files as they are; an existing seed of that
  // name is replaced.
  std::ofstream out(folder / name, std::ios::binary);
  out << kes::fuzz::JoinInput(input);
}

// One row per bar, in the column order of security.fields in MetaStockSeed, which must change with
// it. Every third j has a zero open and every fourth a zero volume: j = 3 gives 920003, 0, 4, 2,
// 3.5, 300, 5. Counting from 2 keeps the low at 1 or more.
std::vector<std::vector<float>> Records(int count) {
  std::vector<std::vector<float>> rows;
  for (int j = 2; j <= count + 1; ++j) {
    const auto f = static_cast<float>(j);
    rows.push_back({920000 + f, j % 3 == 0 ? 0 : f, f + 1, f - 1, f + 0.5f, j % 4 == 0 ? 0 : 100 * f, 5});
  }
  return rows;
}

FuzzInput MetaStockSeed(std::string name, std::string keys, int bars) {
  kes::test::MetaStockSecurity security;
  security.entry.symbol = "IBM";
  security.entry.issue_name = "INTL BUS MACH";
  security.entry.first_date = 920102;
  security.entry.last_date = 921030;
  security.fields = {"DATE", "OPEN", "HIGH", "LOW", "CLOSE", "VOL", "OI"};
  security.records = Records(bars);
  kes::test::FileSet files = kes::test::MetaStockDirectory({security});
  return FuzzInput{std::move(name), std::move(keys), {files["master"], files["F1.DAT"], files["F1.DOP"]}};
}

kes::test::QMasterEntry Stock(std::string symbol, std::string factor) {
  kes::test::QMasterEntry entry;
  entry.kind = 'S';
  entry.stock = std::move(symbol);
  entry.factor = std::move(factor);
  return entry;
}

kes::test::QMasterEntry Option() {
  kes::test::QMasterEntry entry;
  entry.commodity = "SP";
  entry.strike = " 1250";
  entry.option = 'C';
  entry.part_b = "Z2";
  entry.factor = "-3";
  return entry;
}

FuzzInput CsiSeed(std::string name, std::string keys, int bars, bool end_marker) {
  std::vector<kes::test::QMasterEntry> entries{Stock("IBM", " 2"), Option(), Stock("GM", "-1")};
  // Without the marker the index ends right after the GM entry.
  if (end_marker) entries.push_back(kes::test::EndOfList());
  std::vector<kes::test::CsiRecord> records;
  for (int j = 2; j <= bars + 1; ++j) {
    // Cycles through 10100 to 10131; j = 3 gives 10103, with 10104 and 10102 as its neighbours.
    const auto raw = static_cast<uint16_t>(10100 + j % 32);
    records.push_back({static_cast<float>(920000 + j), static_cast<uint8_t>(j % 7), raw, static_cast<uint16_t>(raw + 1),
                       static_cast<uint16_t>(raw - 1), raw, static_cast<uint32_t>(j % 2 ? j : 0), 9, 77, 88});
  }
  // The order must match the part numbers in the CSI target's chooser: 0 the index, 1 the data
  // file, 2 the directory list.
  return FuzzInput{std::move(name), std::move(keys),
                   {kes::test::QMasterFile(entries), kes::test::CsiDataFile(records), "DATA\r\nOTHER\\\r\n"}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds METASTOCK_FOLDER CSI_FOLDER\n");
    return 2;
  }
  const fs::path metastock = argv[1];
  WriteSeed(metastock, "direct", MetaStockSeed("F1.DOP", "", 20));
  WriteSeed(metastock, "lookup", MetaStockSeed("IBM.DOP", "\r", 20));
  // 450 bars exceed the 400 a series may hold, so the reader cannot keep them all.
  WriteSeed(metastock, "window", MetaStockSeed("F1.DOP", "", 450));
  WriteSeed(metastock, "missing", MetaStockSeed("XYZ.DOP", "\r", 5));
  const fs::path csi = argv[2];
  WriteSeed(csi, "direct", CsiSeed("F002.DTA", "", 20, true));
  WriteSeed(csi, "scan", CsiSeed("GM.DTA", "", 20, true));
  WriteSeed(csi, "window", CsiSeed("IBM.DTA", "", 450, true));
  // No entry is named XYZ, so each directory reached asks again: three times Y walks on and N
  // stops, unless the directory list runs out first.
  WriteSeed(csi, "walk", CsiSeed("XYZ.DTA", "YYYN\r", 5, false));
  return 0;
}
