// Writers of the binary files the MetaStock and CSI readers take: MBF singles,
// the MetaStock index "master" with its F<n>.DAT data and F<n>.DOP field
// files, and the CSI index QMASTER with its F###.DTA data files. Tests and the
// fuzz targets' seed corpus build their fixtures with them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kes::test {

// File name -> contents, for a directory or a fuzz input.
using FileSet = std::map<std::string, std::string>;

// The MBF bytes of a single: 0, or a normal value whose IEEE exponent leaves
// room for the MBF bias (magnitudes from about 1.2E-38 to 4.2E+37).
std::array<uint8_t, 4> ToMbf(float value);
std::string MbfBytes(float value);

// `value` as `bytes` little-endian bytes.
std::string LittleEndian(uint32_t value, int bytes);
// `text` cut or blank-padded to `width`.
std::string Padded(std::string_view text, std::size_t width);
// Overwrites bytes of `file` from `offset` on.
void PutBytes(std::string& file, std::size_t offset, std::string_view bytes);

// --- MetaStock --------------------------------------------------------------

inline constexpr std::size_t kMasterRecordLength = 53;

struct MasterEntry {
  uint8_t file_number = 1;
  uint8_t field_count = 6;
  std::string issue_name;  // blank padded to 16
  std::string symbol;      // blank padded to 16
  float first_date = 0;
  float last_date = 0;
};

// Record 1 counts the entries; entry j is record j + 1.
std::string MasterFile(const std::vector<MasterEntry>& entries);

// Record 1 holds the last record number (records.size() + 1); then one record
// of `field_count` MBF singles per row (missing values 0, extra ones dropped).
std::string MetaStockDataFile(int field_count, const std::vector<std::vector<float>>& records);

// One line per field: the name in double quotes, a comma, its position.
std::string FieldFile(const std::vector<std::string>& field_names);

struct MetaStockSecurity {
  MasterEntry entry;  // its field count is taken from `fields`
  std::vector<std::string> fields{"DATE", "OPEN", "HIGH", "LOW", "CLOSE", "VOL"};
  std::vector<std::vector<float>> records;
};

// "master" and, per security with file number n, F<n>.DAT and F<n>.DOP.
FileSet MetaStockDirectory(const std::vector<MetaStockSecurity>& securities);

// --- CSI --------------------------------------------------------------------

inline constexpr std::size_t kQMasterRecordLength = 64;
inline constexpr std::size_t kCsiRecordLength = 32;

struct QMasterEntry {
  std::string number = "   1";  // entry number text; "9999" ends the list
  char kind = 'C';              // C commodity, S stock
  std::string commodity;        // 2 characters
  char part_a = ' ';
  std::string part_b = "  ";
  std::string part_c = "  ";
  std::string factor = " 0";  // conversion factor text, 2 characters
  char option = 'N';          // N: not an option
  std::string strike;         // 5 characters
  std::string stock;          // 6 characters
  bool stop = false;          // the stop flag "1"
};

QMasterEntry EndOfList();

// Entry r is record r.
std::string QMasterFile(const std::vector<QMasterEntry>& entries);

struct CsiRecord {
  float date = 0;
  uint8_t kind = 0;  // above 5: skipped
  uint16_t open = 0, high = 0, low = 0, close = 0;
  uint32_t volume = 0, interest = 0, volume2 = 0, interest2 = 0;  // 24-bit
};

// Record 1 holds the record count K = records.size() + 1 as an MBF single.
std::string CsiDataFile(const std::vector<CsiRecord>& records);

// F, the entry number in three digits, .DTA.
std::string CsiDataFileName(int entry);

}  // namespace kes::test
