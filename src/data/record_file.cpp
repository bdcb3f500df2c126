/*
 * Cuts a file held in memory into numbered records and decodes their fields. OpenRecordFile
 * fetches the contents, and Read and Require hand out views into them. The multi-byte decoders go
 * through Byte, whose bounds check therefore covers them too.
 */
#include "data/record_file.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/mbf.h"

namespace kes::data {

FileSource DiskFiles(const platform::Files& files) {
  // The returned function keeps a reference, so `files` must outlive it.
  return [&files](std::string_view name) { return files.ReadAll(name); };
}

DamagedFile::DamagedFile(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

uint8_t Record::Byte(std::size_t offset) const {
  return offset < bytes_.size() ? static_cast<uint8_t>(bytes_[offset]) : 0;
}

uint16_t Record::Word(std::size_t offset) const {
  // The low byte comes first: bytes 34 12 (hex) give 0x1234, and a lone last byte 34 gives 0x0034.
  return static_cast<uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
}

int16_t Record::SignedWord(std::size_t offset) const { return static_cast<int16_t>(Word(offset)); }

uint32_t Record::Triple(std::size_t offset) const { return Word(offset) | uint32_t{Byte(offset + 2)} << 16; }

float Record::Mbf(std::size_t offset) const {
  return MbfToSingle({Byte(offset), Byte(offset + 1), Byte(offset + 2), Byte(offset + 3)});
}

std::string Record::Text(std::size_t offset, std::size_t length) const {
  // substr throws for an offset beyond the end, but shortens a length that reaches past it.
  if (offset >= bytes_.size()) return {};
  return std::string(bytes_.substr(offset, length));
}

std::string Record::PaddedText(std::size_t offset, std::size_t length) const {
  std::string text = Text(offset, length);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

RecordFile::RecordFile(std::string name, std::string contents, std::size_t record_length)
    : name_(std::move(name)), contents_(std::move(contents)), record_length_(record_length) {
  // The division drops a partial record: 100 bytes in records of 32 give 3 records, with 4 bytes
  // left over.
  const std::size_t whole = contents_.size() / record_length_;
  records_ = static_cast<int32_t>(std::min<std::size_t>(whole, std::numeric_limits<int32_t>::max()));
}

Record RecordFile::Read(int64_t number) const {
  if (Holds(number)) {
    return Record(std::string_view(contents_).substr(static_cast<std::size_t>(number - 1) * record_length_,
                                                     record_length_));
  }
  // With those 100 bytes, Read(4) throws while Read(5) returns an empty record.
  if (EndsInside(number)) throw DamagedFile(name_, "It ends inside record " + std::to_string(number) + ".");
  return Record();
}

Record RecordFile::Require(int64_t number) const {
  // A record cut short goes to Read too, which throws the more exact reason.
  if (Holds(number) || EndsInside(number)) return Read(number);
  throw DamagedFile(name_, "It ends before record " + std::to_string(number) + ".");
}

bool RecordFile::EndsInside(int64_t number) const {
  // Widening before adding 1 avoids overflow at the largest record count.
  return number == int64_t{records_} + 1 && contents_.size() % record_length_ != 0;
}

RecordFile OpenRecordFile(const FileSource& files, std::string name, std::size_t record_length) {
  std::string contents = files(name);
  return RecordFile(std::move(name), std::move(contents), record_length);
}

}  // namespace kes::data
