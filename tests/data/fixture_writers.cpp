/*
 * Builds binary price files in strings. The writers of fixed-length records allocate the whole
 * file filled with zeros or blanks, then overwrite fields at set offsets with PutBytes, so bytes
 * that no field covers keep the filler. Numbers pass through ToMbf or LittleEndian and text
 * through Padded, which keeps each field to its width. MetaStockDirectory joins the master, data
 * and field writers into one set of files, while the CSI index and data files are built by
 * separate calls.
 */
#include "fixture_writers.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace kes::test {

// Rearranges the IEEE bits without rounding: the exponent moves to the last byte, raised by 2, and
// the sign takes the top bit of the third byte, above the fraction. So 1 becomes 00 00 00 81 and
// -2.5 becomes 00 00 A0 82 in hex.
std::array<uint8_t, 4> ToMbf(float value) {
  if (value == 0.0f) return {0, 0, 0, 0};
  const auto bits = std::bit_cast<uint32_t>(value);
  const uint32_t exponent = bits >> 23 & 0xFF;
  // Exponent 0 here means a subnormal, which has no implied leading bit. Above 253, adding 2 would
  // overflow the exponent byte; this also refuses infinities and NaN.
  if (exponent == 0 || exponent > 253) throw std::invalid_argument("no MBF single for this value");
  const uint32_t fraction = bits & 0x7FFFFF;
  return {static_cast<uint8_t>(fraction), static_cast<uint8_t>(fraction >> 8),
          static_cast<uint8_t>((bits >> 24 & 0x80) | fraction >> 16), static_cast<uint8_t>(exponent + 2)};
}

std::string MbfBytes(float value) {
  const std::array<uint8_t, 4> bytes = ToMbf(value);
  return std::string(bytes.begin(), bytes.end());
}

std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  // Higher bytes that do not fit are dropped, and `bytes` may be at most 4, since a shift by 32 is
  // undefined.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void PutBytes(std::string& file, std::size_t offset, std::string_view bytes) {
  // A write past the end first grows the file with zero bytes, so the replacement below always
  // overwrites and never shifts what follows.
  if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
  file.replace(offset, bytes.size(), bytes);
}

std::string MasterFile(const std::vector<MasterEntry>& entries) {
  std::string file(kMasterRecordLength * (entries.size() + 1), '\0');
  PutBytes(file, 0, LittleEndian(static_cast<uint32_t>(entries.size()), 2));
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const MasterEntry& e = entries[j];
    const std::size_t at = kMasterRecordLength * (j + 1);
    PutBytes(file, at, LittleEndian(e.file_number, 1));
    // The length of a data record in bytes, 24 for six fields, matching the stride
    // MetaStockDataFile uses.
    PutBytes(file, at + 3, LittleEndian(4u * e.field_count, 1));
    PutBytes(file, at + 4, LittleEndian(e.field_count, 1));
    PutBytes(file, at + 7, Padded(e.issue_name, 16));
    PutBytes(file, at + 25, MbfBytes(e.first_date));
    PutBytes(file, at + 29, MbfBytes(e.last_date));
    PutBytes(file, at + 36, Padded(e.symbol, 16));
  }
  return file;
}

std::string MetaStockDataFile(int field_count, const std::vector<std::vector<float>>& records) {
  const std::size_t length = 4 * static_cast<std::size_t>(field_count);
  std::string file(length * (records.size() + 1), '\0');
  PutBytes(file, 2, LittleEndian(static_cast<uint32_t>(records.size() + 1), 2));
  for (std::size_t r = 0; r < records.size(); ++r) {
    // A short row leaves its remaining fields as zero bytes, which is how ToMbf writes 0.
    const std::size_t count = std::min(records[r].size(), static_cast<std::size_t>(field_count));
    for (std::size_t k = 0; k < count; ++k) PutBytes(file, length * (r + 1) + 4 * k, MbfBytes(records[r][k]));
  }
  return file;
}

std::string FieldFile(const std::vector<std::string>& field_names) {
  std::string file;
  for (std::size_t k = 0; k < field_names.size(); ++k) {
    file += "\"" + field_names[k] + "\"," + std::to_string(k + 1) + "\r\n";
  }
  return file;
}

FileSet MetaStockDirectory(const std::vector<MetaStockSecurity>& securities) {
  FileSet files;
  std::vector<MasterEntry> entries;
  for (const MetaStockSecurity& security : securities) {
    MasterEntry entry = security.entry;
    // Set on the copy, so the master and the data file agree on the field count whatever the
    // caller's entry says.
    entry.field_count = static_cast<uint8_t>(security.fields.size());
    entries.push_back(entry);
    const std::string stem = 'F' + std::to_string(entry.file_number);
    // File numbers should differ: a repeated one replaces the earlier security's files while both
    // entries stay in the master.
    files[stem + ".DAT"] = MetaStockDataFile(entry.field_count, security.records);
    files[stem + ".DOP"] = FieldFile(security.fields);
  }
  files["master"] = MasterFile(entries);
  return files;
}

QMasterEntry EndOfList() {
  QMasterEntry end;
  end.number = "9999";
  end.kind = ' ';
  return end;
}

std::string QMasterFile(const std::vector<QMasterEntry>& entries) {
  // Blank filler, and no leading count record as in the master: the first entry starts at offset
  // 0.
  std::string file(kQMasterRecordLength * entries.size(), ' ');
  for (std::size_t r = 0; r < entries.size(); ++r) {
    const QMasterEntry& e = entries[r];
    const std::size_t at = kQMasterRecordLength * r;
    PutBytes(file, at, Padded(e.number, 4));
    PutBytes(file, at + 24, std::string(1, e.part_a));
    PutBytes(file, at + 25, Padded(e.part_b, 2));
    PutBytes(file, at + 27, Padded(e.part_c, 2));
    PutBytes(file, at + 29, Padded(e.factor, 2));
    PutBytes(file, at + 36, Padded(e.commodity, 2));
    PutBytes(file, at + 38, std::string(1, e.kind));
    PutBytes(file, at + 39, std::string(1, e.option));
    PutBytes(file, at + 40, Padded(e.strike, 5));
    PutBytes(file, at + 45, Padded(e.stock, 6));
    PutBytes(file, at + 51, e.stop ? "1" : "0");
  }
  return file;
}

std::string CsiDataFile(const std::vector<CsiRecord>& records) {
  std::string file(kCsiRecordLength * (records.size() + 1), '\0');
  PutBytes(file, 4, MbfBytes(static_cast<float>(records.size() + 1)));
  for (std::size_t r = 0; r < records.size(); ++r) {
    const CsiRecord& c = records[r];
    const std::size_t at = kCsiRecordLength * (r + 1);
    PutBytes(file, at, MbfBytes(c.date));
    PutBytes(file, at + 4, LittleEndian(c.kind, 1));
    PutBytes(file, at + 5, LittleEndian(c.open, 2));
    PutBytes(file, at + 7, LittleEndian(c.high, 2));
    PutBytes(file, at + 9, LittleEndian(c.low, 2));
    PutBytes(file, at + 11, LittleEndian(c.close, 2));
    // Volumes and interests take three bytes each, so values from 16777216 up lose their high
    // byte. Bytes 13 to 16 and 29 to 31 of the record stay zero.
    PutBytes(file, at + 17, LittleEndian(c.volume, 3));
    PutBytes(file, at + 20, LittleEndian(c.interest, 3));
    PutBytes(file, at + 23, LittleEndian(c.volume2, 3));
    PutBytes(file, at + 26, LittleEndian(c.interest2, 3));
  }
  return file;
}

std::string CsiDataFileName(int entry) {
  std::string digits = std::to_string(entry);
  // The test also keeps the unsigned subtraction from wrapping; entry 7 gives F007.DTA and entry
  // 1000 gives F1000.DTA.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "F" + digits + ".DTA";
}

}  // namespace kes::test
