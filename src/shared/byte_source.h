// The contents of a file as its readers see them: bytes asked for by their
// offset, a window at a time, from a file or from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kes {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t size() const = 0;
  // Bytes offset..offset + length - 1 (fewer at the end), valid until the
  // next call.
  virtual std::string_view Bytes(uint64_t offset, std::size_t length) = 0;
  // Another source of the same bytes, which another thread may read while
  // this one is read; none where the bytes cannot be read twice at once.
  virtual std::unique_ptr<ByteSource> Another() { return nullptr; }
};

// Contents held in memory.
class MemoryBytes : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view contents) : contents_(contents) {}
  uint64_t size() const override { return contents_.size(); }
  std::string_view Bytes(uint64_t offset, std::size_t length) override {
    return offset >= contents_.size() ? std::string_view() : contents_.substr(offset, length);
  }
  std::unique_ptr<ByteSource> Another() override { return std::make_unique<MemoryBytes>(contents_); }

 private:
  std::string_view contents_;
};

}  // namespace kes
