// A price file of the platform's file services as the text readers read it.
#pragma once

#include "platform/mapped_file.h"
#include "shared/byte_source.h"

namespace kes::data {

class FileBytes : public ByteSource {
 public:
  explicit FileBytes(platform::MappedFile& file) : file_(file) {}
  uint64_t size() const override { return file_.size(); }
  std::string_view Bytes(uint64_t offset, std::size_t length) override { return file_.Bytes(offset, length); }

 private:
  platform::MappedFile& file_;
};

}  // namespace kes::data
