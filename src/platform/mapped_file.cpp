/*
 * Serves byte ranges of an open file through one current window, either a private read-only
 * mapping or a buffer. Bytes answers from the window when it covers the range; otherwise Map
 * replaces it, and Read fills the buffer when mapping fails or the object came from Another.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "shared/errors.h"

namespace kes::platform {

namespace {

uint64_t PageSize() {
  static const auto page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

}  // namespace

MappedFile::MappedFile(int fd, uint64_t size, std::string name) : fd_(fd), size_(size), name_(std::move(name)) {}

MappedFile::~MappedFile() {
  Unmap();
  if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor and mapping, so its destructor neither closes nor unmaps what
// the new object now owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      name_(std::move(other.name_)),
      window_(std::exchange(other.window_, nullptr)),
      window_offset_(other.window_offset_),
      window_length_(std::exchange(other.window_length_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mapping_length_(std::exchange(other.mapping_length_, 0)),
      buffer_(std::move(other.buffer_)),
      copied_(other.copied_) {}

std::optional<MappedFile> MappedFile::Another() const {
  // The duplicate shares its file position with fd_, but pread and mmap take explicit offsets and
  // do not use it.
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  MappedFile another(fd, size_, name_);
  another.copied_ = true;
  return another;
}

std::string_view MappedFile::Bytes(uint64_t offset, std::size_t length) {
  if (offset >= size_) return {};
  // Clamping to the bytes left in the file keeps offset + length within size_, so the sums below
  // cannot wrap.
  length = static_cast<std::size_t>(std::min<uint64_t>(length, size_ - offset));
  const bool held = window_ != nullptr && offset >= window_offset_ &&
                    offset + length <= window_offset_ + window_length_;
  if (!held && (copied_ || !Map(offset, length))) Read(offset, length);
  return std::string_view(window_ + (offset - window_offset_), length);
}

// The pages are read in when they are mapped (MAP_POPULATE), which costs less
// than taking a fault on each of them as they are read.
bool MappedFile::Map(uint64_t offset, std::size_t length) {
  Unmap();
  // mmap needs a page-aligned offset. With 4096-byte pages, offset 5000 and length 100 give start
  // 4096 and span 1004, and Bytes then skips 904 bytes.
  const uint64_t start = offset - offset % PageSize();
  const auto span = static_cast<std::size_t>(offset + length - start);
  void* pages = ::mmap(nullptr, span, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, static_cast<off_t>(start));
  if (pages == MAP_FAILED) return false;
  mapping_ = pages;
  mapping_length_ = span;
  window_ = static_cast<const char*>(pages);
  window_offset_ = start;
  window_length_ = span;
  return true;
}

void MappedFile::Read(uint64_t offset, std::size_t length) {
  buffer_.resize(length);
  for (std::size_t got = 0; got < length;) {
    const ssize_t n = ::pread(fd_, buffer_.data() + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before `length` bytes came, so retrying would loop forever.
    if (n <= 0) Raise(ErrorCode::DeviceIoError, name_);
    got += static_cast<std::size_t>(n);
  }
  window_ = buffer_.data();
  window_offset_ = offset;
  window_length_ = length;
}

void MappedFile::Unmap() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapping_length_);
  mapping_ = nullptr;
  mapping_length_ = 0;
  window_ = nullptr;
  window_length_ = 0;
}

}  // namespace kes::platform
