// A file opened for reading and seen through one window of its contents at a
// time, mapped into memory, so that reading a long file takes no more memory
// than the window in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kes::platform {

class MappedFile {
 public:
  // Takes over the open descriptor `fd` of the file `name` (the name the
  // program gave), whose size is `size`.
  MappedFile(int fd, uint64_t size, std::string name);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&&) = delete;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  uint64_t size() const { return size_; }
  // The same file with a descriptor of its own, to be read by another thread;
  // none when the process has no descriptor left.
  std::optional<MappedFile> Another() const;

  // Bytes offset..offset + length - 1 (fewer at the end of the file), valid
  // until the next call. A window is mapped afresh only when the one in use
  // does not hold them; where the file cannot be mapped they are read into a
  // buffer instead. Raises 57 (device I/O error) when they cannot be read.
  std::string_view Bytes(uint64_t offset, std::size_t length);

 private:
  bool Map(uint64_t offset, std::size_t length);
  void Read(uint64_t offset, std::size_t length);
  void Unmap();

  int fd_;
  uint64_t size_;
  std::string name_;
  const char* window_ = nullptr;  // the mapped pages, or the buffer
  uint64_t window_offset_ = 0;    // of the window's first byte in the file
  std::size_t window_length_ = 0;
  void* mapping_ = nullptr;
  std::size_t mapping_length_ = 0;
  std::string buffer_;
  bool copied_ = false;  // every window read into the buffer
};

}  // namespace kes::platform
