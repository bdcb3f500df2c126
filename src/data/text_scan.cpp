#include "data/text_scan.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "shared/text_lines.h"

namespace kes::data {

namespace {

constexpr std::size_t kBlock = 64;
constexpr uint64_t kWholeBlock = ~uint64_t{0};

// Bit i stands for byte i of a block of 64 bytes.
struct ByteMasks {
  uint64_t separators = 0;  // blanks, commas, line ends and Ctrl+Z
  uint64_t commas = 0;
  uint64_t crs = 0;
  uint64_t lfs = 0;
  uint64_t rare = 0;  // double quotes and Ctrl+Z, told apart byte by byte
};

ByteMasks ClassifyPortable(const char* p, std::size_t n) {
  ByteMasks m;
  for (std::size_t i = 0; i < n; ++i) {
    const uint64_t bit = uint64_t{1} << i;
    switch (p[i]) {
      case ' ':
      case '\t': m.separators |= bit; break;
      case ',': m.separators |= bit, m.commas |= bit; break;
      case '\r': m.separators |= bit, m.crs |= bit; break;
      case '\n': m.separators |= bit, m.lfs |= bit; break;
      case '"': m.rare |= bit; break;
      case kEndOfText: m.separators |= bit, m.rare |= bit; break;
      default: break;
    }
  }
  return m;
}

#if defined(__x86_64__)
__attribute__((target("avx2"), always_inline)) inline __m256i Equal(__m256i bytes, char c) {
  return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"), always_inline)) inline uint64_t Bits(__m256i mask) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(mask));
}

// One 32-byte half: its separators and line ends as masks, its commas and
// rare bytes as vectors, which are turned into masks only where they occur.
struct Half {
  uint64_t separators, crs, lfs;
  __m256i commas, rare;
};

__attribute__((target("avx2"), always_inline)) inline Half ClassifyHalf(const char* p) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i commas = Equal(bytes, ',');
  const __m256i crs = Equal(bytes, '\r');
  const __m256i lfs = Equal(bytes, '\n');
  const __m256i ends = Equal(bytes, kEndOfText);
  const __m256i blanks = _mm256_or_si256(Equal(bytes, ' '), Equal(bytes, '\t'));
  const __m256i separators =
      _mm256_or_si256(_mm256_or_si256(blanks, commas), _mm256_or_si256(_mm256_or_si256(crs, lfs), ends));
  return Half{Bits(separators), Bits(crs), Bits(lfs), commas, _mm256_or_si256(Equal(bytes, '"'), ends)};
}

__attribute__((target("avx2"), always_inline)) inline ByteMasks ClassifyAvx2(const char* p) {
  const Half low = ClassifyHalf(p);
  const Half high = ClassifyHalf(p + 32);
  ByteMasks m;
  m.separators = low.separators | high.separators << 32;
  m.crs = low.crs | high.crs << 32;
  m.lfs = low.lfs | high.lfs << 32;
  const __m256i any_comma = _mm256_or_si256(low.commas, high.commas);
  if (!_mm256_testz_si256(any_comma, any_comma)) m.commas = Bits(low.commas) | Bits(high.commas) << 32;
  const __m256i any_rare = _mm256_or_si256(low.rare, high.rare);
  if (!_mm256_testz_si256(any_rare, any_rare)) m.rare = Bits(low.rare) | Bits(high.rare) << 32;
  return m;
}

#endif

uint64_t BitAt(uint64_t bits, int index) { return bits >> index & 1; }
int LastBit(uint64_t bits) { return 63 - std::countl_zero(bits); }

// What the scan finds out about the whole text.
struct Findings {
  bool commas = false;
  bool kind_matters = false;
};

// The item starts and line ends of one block.
struct BlockBits {
  uint64_t item_starts = 0;
  uint64_t line_ends = 0;
  bool ended = false;  // the text ends in the block, after popcount(valid) bytes
  uint64_t valid = 0;
};

// One block, given the state before it, which it brings up to the end of the
// block (or of the text). Finding whether a comma follows an item, or a line
// end does, across blanks is left out where the bytes just before them settle
// it, as they nearly always do.
template <bool kCountItems>
__attribute__((always_inline)) inline BlockBits Step(const char* p, const ByteMasks& m, uint64_t valid,
                                                     TextScan::State& s, Findings& f) {
  BlockBits b;
  for (uint64_t rare = m.rare & valid; rare != 0; rare &= rare - 1) {
    const int bit = std::countr_zero(rare);
    if (p[bit] == kEndOfText) {
      valid &= (uint64_t{1} << bit) - 1;
      b.ended = true;
      break;
    }
    if (kCountItems) f.kind_matters = true;  // a double quote
  }
  b.valid = valid;
  if (valid == 0) return b;
  const uint64_t items = ~m.separators & valid;
  const uint64_t commas = m.commas & valid;
  const uint64_t crs = m.crs & valid;
  const uint64_t lfs = m.lfs & valid;
  const uint64_t blanks = m.separators & valid & ~(commas | crs | lfs);
  const uint64_t after_item_byte = items << 1 | s.item;
  b.line_ends = crs | (lfs & ~(crs << 1 | s.cr));
  b.item_starts = items & ~after_item_byte;
  if (kCountItems) {
    const uint64_t after_blank = blanks << 1 | s.blank;
    const bool check_kind = !f.kind_matters;
    if ((commas & ~after_item_byte) != 0 ||
        (check_kind && ((b.line_ends & ~after_item_byte) | (items & after_blank)) != 0)) {
      // The blanks that follow an item, up to the next byte that is not a
      // blank (adding a run's first bit to the blanks carries through the
      // run), and so the bytes whose last byte before them that is not a
      // blank belongs to an item.
      const uint64_t run_starts = blanks & (items << 1 | s.after_item);
      const uint64_t runs = (((blanks + run_starts) ^ blanks ^ run_starts) | run_starts) & blanks;
      const uint64_t after_item = (items | runs) << 1 | s.after_item;
      b.item_starts |= commas & ~after_item;
      if (check_kind) {
        f.kind_matters = ((b.line_ends & ~after_item) | (items & after_blank & after_item)) != 0;
      }
    }
    s.items += std::popcount(b.item_starts);
  }
  s.line_ends += std::popcount(b.line_ends);
  if (kCountItems) f.commas = f.commas || commas != 0;

  const int last = LastBit(valid);
  s.item = BitAt(items, last);
  s.blank = BitAt(blanks, last);
  s.cr = BitAt(crs, last);
  if (const uint64_t not_blank = valid & ~blanks; not_blank != 0) s.after_item = BitAt(items, LastBit(not_blank));
  return b;
}

// Calls visit(offset, bits, state) for the blocks of p[0..n) in order while
// it returns true, the last block short of 64 bytes classified byte by byte.
// The state and the findings are worked on in locals, which the compiler
// keeps in registers, and written back at the end.
template <bool kCountItems, class Visit>
inline void VisitPortable(const char* p, std::size_t n, TextScan::State& state, Findings& findings, Visit& visit) {
  TextScan::State s = state;
  Findings f = findings;
  for (std::size_t i = 0; i < n; i += kBlock) {
    const std::size_t length = std::min(kBlock, n - i);
    const uint64_t valid = length == kBlock ? kWholeBlock : (uint64_t{1} << length) - 1;
    if (!visit(i, Step<kCountItems>(p + i, ClassifyPortable(p + i, length), valid, s, f), s)) break;
  }
  state = s;
  findings = f;
}

#if defined(__x86_64__)
template <bool kCountItems, class Visit>
__attribute__((target("avx2"))) void VisitAvx2(const char* p, std::size_t n, TextScan::State& state,
                                              Findings& findings, Visit& visit) {
  TextScan::State s = state;
  Findings f = findings;
  std::size_t i = 0;
  bool more = true;
  for (; more && i + kBlock <= n; i += kBlock) {
    more = visit(i, Step<kCountItems>(p + i, ClassifyAvx2(p + i), kWholeBlock, s, f), s);
  }
  state = s;
  findings = f;
  if (!more) return;
  const std::size_t tail = i;
  auto shifted = [&visit, tail](std::size_t at, const BlockBits& b, const TextScan::State& after) {
    return visit(tail + at, b, after);
  };
  VisitPortable<kCountItems>(p + i, n - i, state, findings, shifted);
}
#endif

template <bool kCountItems, class Visit>
void VisitBlocks(ScanKernel kernel, const char* p, std::size_t n, TextScan::State& s, Findings& f, Visit& visit) {
#if defined(__x86_64__)
  if (kernel == ScanKernel::Avx2) return VisitAvx2<kCountItems>(p, n, s, f, visit);
#endif
  (void)kernel;
  VisitPortable<kCountItems>(p, n, s, f, visit);
}

}  // namespace

ScanKernel BestScanKernel() {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return ScanKernel::Avx2;
#endif
  return ScanKernel::Portable;
}

TextScan::TextScan(ByteSource& bytes, uint64_t items_from, ScanKernel kernel, std::size_t window)
    : bytes_(bytes),
      kernel_(kernel),
      window_(std::max(window, kBlock)),
      items_from_(std::min(items_from, bytes.size())),
      end_(bytes.size()) {
  Scan(0, items_from_, false);
  // The items are counted as if the text began at items_from.
  state_.item = state_.blank = state_.after_item = 0;
  first_ = Checkpoint{items_from_, state_};
  Scan(items_from_, end_, true);
  // A text that ends in blanks after a separator: a text item could still be
  // read there, where a number item finds the end.
  if (state_.blank != 0 && state_.after_item == 0) kind_matters_ = true;
  unended_line_ = FindUnendedLine();
}

void TextScan::Scan(uint64_t from, uint64_t to, bool count_items) {
  Findings findings{any_comma_, kind_matters_};
  for (uint64_t at = from; at < to;) {
    if (count_items) latest_[windows_++ % kLatest] = Checkpoint{at, state_};
    const std::string_view window = bytes_.Bytes(at, static_cast<std::size_t>(std::min<uint64_t>(window_, to - at)));
    if (window.empty()) break;
    bool ended = false;
    auto visit = [&](std::size_t offset, const BlockBits& b, const State&) {
      if (!b.ended) return true;
      end_ = at + offset + static_cast<uint64_t>(std::popcount(b.valid));
      ended = true;
      return false;
    };
    if (count_items) {
      VisitBlocks<true>(kernel_, window.data(), window.size(), state_, findings, visit);
    } else {
      VisitBlocks<false>(kernel_, window.data(), window.size(), state_, findings, visit);
    }
    if (ended) break;
    at += window.size();
  }
  any_comma_ = findings.commas;
  kind_matters_ = findings.kind_matters;
}

// From the end of the text back to its last line end: a byte there that is no
// padding makes a last line of its own.
bool TextScan::FindUnendedLine() {
  constexpr std::size_t kStep = 64 * 1024;
  for (uint64_t stop = end_; stop > 0;) {
    const uint64_t start = stop > kStep ? stop - kStep : 0;
    const std::string_view part = bytes_.Bytes(start, static_cast<std::size_t>(stop - start));
    for (std::size_t i = part.size(); i-- > 0;) {
      if (IsLineEnd(part[i])) return false;
      if (!IsPadding(part[i])) return true;
    }
    stop = start;
  }
  return false;
}

TextScan::Checkpoint TextScan::Before(int64_t State::*count, int64_t k) const {
  // The line ends before the first item are counted from the start.
  Checkpoint best = first_.state.*count <= k ? first_ : Checkpoint{};
  for (std::size_t i = 0; i < std::min(windows_, kLatest); ++i) {
    const Checkpoint& c = latest_[i];
    if (c.state.*count <= k && c.offset > best.offset) best = c;
  }
  return best;
}

// The offset of the byte that starts item k or ends line k (each from 0),
// scanning again from the latest window that begins before it.
uint64_t TextScan::Find(int64_t State::*count, int64_t k) {
  const Checkpoint from = Before(count, k);
  State state = from.state;
  Findings findings;
  for (uint64_t at = from.offset; at < end_;) {
    const std::string_view window = bytes_.Bytes(at, static_cast<std::size_t>(std::min<uint64_t>(window_, end_ - at)));
    if (window.empty()) break;
    std::optional<uint64_t> found;
    auto visit = [&](std::size_t offset, const BlockBits& b, const State& after) {
      if (after.*count <= k) return !b.ended;
      uint64_t bits = count == &State::items ? b.item_starts : b.line_ends;
      for (int64_t skip = k - (after.*count - std::popcount(bits)); skip > 0; --skip) bits &= bits - 1;
      found = at + offset + static_cast<uint64_t>(std::countr_zero(bits));
      return false;
    };
    VisitBlocks<true>(kernel_, window.data(), window.size(), state, findings, visit);
    if (found) return *found;
    at += window.size();
  }
  return end_;
}

uint64_t TextScan::ItemOffset(int64_t k) { return Find(&State::items, k); }

uint64_t TextScan::LineOffset(int64_t k) {
  if (k <= 1) return 0;
  const uint64_t line_end = Find(&State::line_ends, k - 2);
  const std::string_view bytes = bytes_.Bytes(line_end, 2);
  return line_end + (bytes == "\r\n" ? 2 : 1);
}

}  // namespace kes::data
