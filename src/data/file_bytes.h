// A price file of the platform's file services as the text readers read it.
#pragma once

#include <memory>
#include <optional>

#include "platform/mapped_file.h"
#include "shared/byte_source.h"

namespace kes::data {

class FileBytes : public ByteSource {
 public:
  explicit FileBytes(platform::MappedFile& file) : file_(&file) {}
  uint64_t size() const override { return file_->size(); }
  std::string_view Bytes(uint64_t offset, std::size_t length) override { return file_->Bytes(offset, length); }
  std::unique_ptr<ByteSource> Another() override {
    std::optional<platform::MappedFile> another = file_->Another();
    if (!another) return nullptr;
    return std::unique_ptr<ByteSource>(new FileBytes(std::move(*another)));
  }

 private:
  explicit FileBytes(platform::MappedFile&& file) : own_(std::move(file)), file_(&*own_) {}

  std::optional<platform::MappedFile> own_;  // for another reader of the file
  platform::MappedFile* file_;
};

}  // namespace kes::data
