// The binary index and data files of the MetaStock and CSI directories, seen
// as fixed-size records numbered from 1. Each file is read whole into memory
// and every access is checked against its size, so a file cut short or
// carrying a count beyond its end is reported instead of read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace kes::data {

// Where the readers take whole files from: the console's file services in the
// chart program, contents held in memory for the fuzz targets. A missing or
// unreadable file raises the numbered errors of the file services.
using FileSource = std::function<std::string(std::string_view name)>;

FileSource DiskFiles(const platform::Files& files);

// A file that cannot be what its format says: it ends inside a record it must
// hold, or it carries a count its contents contradict. The readers turn it
// into a load fault that gives `reason`.
class DamagedFile : public std::runtime_error {
 public:
  DamagedFile(std::string file, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// One record's bytes. Offsets at or past its end read as 0, so a decoder never
// reaches outside the record; an empty record reads as all zeros.
class Record {
 public:
  Record() = default;
  explicit Record(std::string_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  uint8_t Byte(std::size_t offset) const;
  // Little-endian integers.
  uint16_t Word(std::size_t offset) const;
  int16_t SignedWord(std::size_t offset) const;
  uint32_t Triple(std::size_t offset) const;
  // The MBF single in bytes offset..offset+3.
  float Mbf(std::size_t offset) const;
  // `length` bytes from `offset` as text; bytes past the end are left out.
  std::string Text(std::size_t offset, std::size_t length) const;
  // The same for a blank-padded field: trailing blanks removed.
  std::string PaddedText(std::size_t offset, std::size_t length) const;

 private:
  std::string_view bytes_;
};

// A whole file as records of `record_length` bytes. Records refer into the
// file's contents and must not outlive it.
class RecordFile {
 public:
  // record_length must be at least 1.
  RecordFile(std::string name, std::string contents, std::size_t record_length);

  const std::string& name() const { return name_; }
  // Records the file holds whole; a last record cut short does not count.
  int32_t records() const { return records_; }
  bool Holds(int64_t number) const { return number >= 1 && number <= records_; }

  // Record `number`. One the file ends inside raises DamagedFile; one that
  // starts at or past the end of the file (or a number below 1) reads as an
  // empty record.
  Record Read(int64_t number) const;
  // Record `number`, raising DamagedFile unless the file holds it whole.
  Record Require(int64_t number) const;

 private:
  bool EndsInside(int64_t number) const;

  std::string name_;
  std::string contents_;
  std::size_t record_length_;
  int32_t records_;
};

// The whole file `name` taken from `files`, as records of `record_length` bytes.
RecordFile OpenRecordFile(const FileSource& files, std::string name, std::size_t record_length);

}  // namespace kes::data
