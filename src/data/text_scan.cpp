#include "data/text_scan.h"

#include <sched.h>

#include <algorithm>
#include <bit>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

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

__attribute__((target("avx2"))) inline ByteMasks ClassifyAvx2(const char* p) {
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

__attribute__((target("avx512bw"), always_inline)) inline uint64_t EqualBits(__m512i bytes, char c) {
  return _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(c));
}

// A whole block in one register, each kind of byte straight into a mask.
__attribute__((target("avx512bw"))) inline ByteMasks ClassifyAvx512(const char* p) {
  const __m512i bytes = _mm512_loadu_si512(p);
  ByteMasks m;
  m.commas = EqualBits(bytes, ',');
  m.crs = EqualBits(bytes, '\r');
  m.lfs = EqualBits(bytes, '\n');
  const uint64_t ends = EqualBits(bytes, kEndOfText);
  m.separators = EqualBits(bytes, ' ') | EqualBits(bytes, '\t') | m.commas | m.crs | m.lfs | ends;
  m.rare = EqualBits(bytes, '"') | ends;
  return m;
}

#endif

// Blanks, tabs and Ctrl+Z: the separators that are neither commas nor line ends.
uint64_t BlanksOf(const ByteMasks& m) { return m.separators & ~(m.commas | m.crs | m.lfs); }

// The last byte of from..stop - 1 for which stops(byte) holds, read back from
// stop a step at a time; none where no byte there does.
template <class Stops>
std::optional<char> LastByteWhere(ByteSource& bytes, uint64_t from, uint64_t stop, Stops stops) {
  constexpr std::size_t kStep = 64 * 1024;
  while (stop > from) {
    const uint64_t start = std::max(from, stop > kStep ? stop - kStep : 0);
    const std::string_view part = bytes.Bytes(start, static_cast<std::size_t>(stop - start));
    for (std::size_t i = part.size(); i-- > 0;) {
      if (stops(part[i])) return part[i];
    }
    stop = start;
  }
  return std::nullopt;
}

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

// The bytes of a block by their part in the items and lines, given the state
// before it.
struct BlockParts {
  uint64_t items, commas, crs, blanks;
  uint64_t after_item_byte;  // bytes just after a byte of an item
  BlockBits bits;
};

__attribute__((always_inline)) inline BlockParts PartsOf(const ByteMasks& m, uint64_t valid,
                                                         const TextScan::State& s) {
  BlockParts parts;
  parts.items = ~m.separators & valid;
  parts.commas = m.commas & valid;
  parts.crs = m.crs & valid;
  const uint64_t lfs = m.lfs & valid;
  parts.blanks = BlanksOf(m) & valid;
  parts.after_item_byte = parts.items << 1 | s.item;
  parts.bits.line_ends = parts.crs | (lfs & ~(parts.crs << 1 | s.cr));
  parts.bits.item_starts = parts.items & ~parts.after_item_byte;
  parts.bits.valid = valid;
  return parts;
}

// The bytes of a block that the bytes just before them do not settle, where
// the runs of blanks before them are to be looked at: a comma that follows no
// item, and (while the kind of the items is still to be checked, where
// check_kind is all ones) a line end or an item that follows a separator.
__attribute__((always_inline)) inline uint64_t PastBlanks(const BlockParts& parts, const TextScan::State& s,
                                                          uint64_t check_kind) {
  const uint64_t after_blank = parts.blanks << 1 | s.blank;
  return (parts.commas & ~parts.after_item_byte) |
         (check_kind & ((parts.bits.line_ends & ~parts.after_item_byte) | (parts.items & after_blank)));
}

uint64_t KindCheck(const Findings& f) { return f.kind_matters ? 0 : ~uint64_t{0}; }

// Adds the block's items and line ends to the state and brings what it knows
// of the bytes before up to the end of the block.
template <bool kCountItems>
__attribute__((always_inline)) inline void Advance(const BlockParts& parts, TextScan::State& s, Findings& f) {
  if (kCountItems) {
    s.items += std::popcount(parts.bits.item_starts);
    f.commas = f.commas || parts.commas != 0;
  }
  s.line_ends += std::popcount(parts.bits.line_ends);
  const int last = LastBit(parts.bits.valid);
  s.item = BitAt(parts.items, last);
  s.blank = BitAt(parts.blanks, last);
  s.cr = BitAt(parts.crs, last);
  if (const uint64_t not_blank = parts.bits.valid & ~parts.blanks; not_blank != 0) {
    s.after_item = BitAt(parts.items, LastBit(not_blank));
  }
}

// One block, given the state before it, which it brings up to the end of the
// block (or of the text).
template <bool kCountItems>
__attribute__((always_inline)) inline BlockBits Step(const char* p, const ByteMasks& m, uint64_t valid,
                                                     TextScan::State& s, Findings& f) {
  bool ended = false;
  for (uint64_t rare = m.rare & valid; rare != 0; rare &= rare - 1) {
    const int bit = std::countr_zero(rare);
    if (p[bit] == kEndOfText) {
      valid &= (uint64_t{1} << bit) - 1;
      ended = true;
      break;
    }
    if (kCountItems) f.kind_matters = true;  // a double quote
  }
  if (valid == 0) return BlockBits{.ended = ended};
  BlockParts parts = PartsOf(m, valid, s);
  parts.bits.ended = ended;
  if (kCountItems && PastBlanks(parts, s, KindCheck(f)) != 0) {
    // The blanks that follow an item, up to the next byte that is not a
    // blank (adding a run's first bit to the blanks carries through the
    // run), and so the bytes whose last byte before them that is not a
    // blank belongs to an item.
    const uint64_t items = parts.items, blanks = parts.blanks;
    const uint64_t run_starts = blanks & (items << 1 | s.after_item);
    const uint64_t runs = (((blanks + run_starts) ^ blanks ^ run_starts) | run_starts) & blanks;
    const uint64_t after_item = (items | runs) << 1 | s.after_item;
    parts.bits.item_starts |= parts.commas & ~after_item;
    if (!f.kind_matters) {
      const uint64_t after_blank = blanks << 1 | s.blank;
      f.kind_matters = ((parts.bits.line_ends & ~after_item) | (items & after_blank & after_item)) != 0;
    }
  }
  Advance<kCountItems>(parts, s, f);
  return parts.bits;
}

// Counts a whole block as Step does where it holds no double quote or Ctrl+Z
// and nothing past blanks, which is nearly every block; returns false, having
// changed nothing, for the others.
__attribute__((always_inline)) inline bool CountUsualBlock(const ByteMasks& m, uint64_t check_kind,
                                                           TextScan::State& s, Findings& f) {
  const BlockParts parts = PartsOf(m, kWholeBlock, s);
  if ((m.rare | PastBlanks(parts, s, check_kind)) != 0) return false;
  Advance<true>(parts, s, f);
  return true;
}

// What reads the blocks: visit(offset, bits, state) for each block in order
// while it returns true. A visitor that only counts (kCountsAlone) is not
// called for the usual blocks, which the wide kernels count by themselves.
template <class Visit>
concept CountsAlone = Visit::kCountsAlone;

// The blocks of p[0..n), the last one short of 64 bytes classified byte by
// byte. The state and the findings are worked on in locals, which the
// compiler keeps in registers, and written back at the end.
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

// The visitor of the pass that counts: it looks for where the text ends.
struct EndOfText {
  static constexpr bool kCountsAlone = true;
  std::optional<std::size_t> end;
  bool operator()(std::size_t offset, const BlockBits& b, const TextScan::State&) {
    if (b.ended) end = offset + static_cast<std::size_t>(std::popcount(b.valid));
    return !b.ended;
  }
};

#if defined(__x86_64__)
// Counts the usual blocks from p + i on, as long as they come; returns the
// offset of the first block that is not usual (or of the bytes after the
// last whole block). A function of its own, so that its registers hold the
// counts and the classes of bytes through the loop.
template <ByteMasks (*kClassify)(const char*)>
inline std::size_t CountUsualBlocks(const char* p, std::size_t n, std::size_t i, TextScan::State& state,
                                    Findings& findings) {
  TextScan::State s = state;
  Findings f = findings;
  const uint64_t check_kind = KindCheck(f);
  while (i + kBlock <= n && CountUsualBlock(kClassify(p + i), check_kind, s, f)) i += kBlock;
  state = s;
  findings = f;
  return i;
}

using CountUsual = std::size_t (*)(const char*, std::size_t, std::size_t, TextScan::State&, Findings&);

// The whole blocks classified by kClassify (and counted by kCountUsual while
// they are usual, for a visitor that counts alone), the bytes after them by
// the portable kernel.
template <ByteMasks (*kClassify)(const char*), CountUsual kCountUsual, bool kCountItems, class Visit>
inline void VisitWide(const char* p, std::size_t n, TextScan::State& state, Findings& findings, Visit& visit) {
  TextScan::State s = state;
  Findings f = findings;
  std::size_t i = 0;
  bool more = true;
  while (more && i + kBlock <= n) {
    if constexpr (kCountItems && CountsAlone<Visit>) {
      i = kCountUsual(p, n, i, s, f);
      if (i + kBlock > n) break;
    }
    more = visit(i, Step<kCountItems>(p + i, kClassify(p + i), kWholeBlock, s, f), s);
    i += kBlock;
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

// Everything a wide kernel calls is compiled into it, for its instructions.
__attribute__((target("avx2"), flatten, noinline)) std::size_t CountUsualAvx2(const char* p, std::size_t n,
                                                                             std::size_t i, TextScan::State& s,
                                                                             Findings& f) {
  return CountUsualBlocks<ClassifyAvx2>(p, n, i, s, f);
}

__attribute__((target("avx512bw"), flatten, noinline)) std::size_t CountUsualAvx512(const char* p, std::size_t n,
                                                                                   std::size_t i,
                                                                                   TextScan::State& s, Findings& f) {
  return CountUsualBlocks<ClassifyAvx512>(p, n, i, s, f);
}

template <bool kCountItems, class Visit>
__attribute__((target("avx2"), flatten)) void VisitAvx2(const char* p, std::size_t n, TextScan::State& s,
                                                       Findings& f, Visit& visit) {
  VisitWide<ClassifyAvx2, CountUsualAvx2, kCountItems>(p, n, s, f, visit);
}

template <bool kCountItems, class Visit>
__attribute__((target("avx512bw"), flatten)) void VisitAvx512(const char* p, std::size_t n, TextScan::State& s,
                                                             Findings& f, Visit& visit) {
  VisitWide<ClassifyAvx512, CountUsualAvx512, kCountItems>(p, n, s, f, visit);
}
#endif

template <bool kCountItems, class Visit>
void VisitBlocks(ScanKernel kernel, const char* p, std::size_t n, TextScan::State& s, Findings& f, Visit& visit) {
#if defined(__x86_64__)
  if (kernel == ScanKernel::Avx512) return VisitAvx512<kCountItems>(p, n, s, f, visit);
  if (kernel == ScanKernel::Avx2) return VisitAvx2<kCountItems>(p, n, s, f, visit);
#endif
  (void)kernel;
  VisitPortable<kCountItems>(p, n, s, f, visit);
}

// The processors this process may run on (fewer than the machine has under
// taskset or a container's cpuset).
std::size_t ProcessorsToRunOn() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return std::thread::hardware_concurrency();
  return static_cast<std::size_t>(CPU_COUNT(&set));
}

}  // namespace

bool Runs(ScanKernel kernel) {
#if defined(__x86_64__)
  switch (kernel) {
    case ScanKernel::Portable: return true;
    case ScanKernel::Avx2: return __builtin_cpu_supports("avx2");
    case ScanKernel::Avx512: return __builtin_cpu_supports("avx512bw");
  }
#endif
  return kernel == ScanKernel::Portable;
}

ScanKernel BestScanKernel() {
  static const ScanKernel best = Runs(ScanKernel::Avx512) ? ScanKernel::Avx512
                                 : Runs(ScanKernel::Avx2) ? ScanKernel::Avx2
                                                          : ScanKernel::Portable;
  return best;
}

TextScan::Parts TextScan::PartsHere() {
  static const std::size_t processors = ProcessorsToRunOn();
  return Parts{.most = processors < 4 ? 1 : std::min<std::size_t>(processors, 8)};
}

struct TextScan::Part {
  State state;
  Findings findings;
  std::array<Checkpoint, kLatest> latest{};
  std::size_t windows = 0;
  std::optional<uint64_t> end;  // where a Ctrl+Z in it ends the text
};

TextScan::TextScan(ByteSource& bytes, uint64_t items_from, ScanKernel kernel, std::size_t window, Parts parts)
    : bytes_(bytes),
      kernel_(kernel),
      window_(std::max(window, kBlock)),
      items_from_(std::min(items_from, bytes.size())),
      end_(bytes.size()) {
  Add(ScanPart(bytes_, 0, items_from_, window_, State{}, false));
  // The items are counted as if the text began at items_from.
  state_.item = state_.blank = state_.after_item = 0;
  first_ = Checkpoint{items_from_, state_};
  if (end_ > items_from_) CountItems(items_from_, end_, parts);
  // A text that ends in blanks after a separator: a text item could still be
  // read there, where a number item finds the end.
  if (state_.blank != 0 && state_.after_item == 0) kind_matters_ = true;
  unended_line_ = FindUnendedLine();
}

TextScan::Part TextScan::ScanPart(ByteSource& bytes, uint64_t from, uint64_t to, std::size_t window,
                                  const State& carries, bool count_items) const {
  Part part;
  part.state = carries;
  for (uint64_t at = from; at < to;) {
    if (count_items) part.latest[part.windows++ % kLatest] = Checkpoint{at, part.state};
    const std::string_view bytes_at = bytes.Bytes(at, static_cast<std::size_t>(std::min<uint64_t>(window, to - at)));
    if (bytes_at.empty()) break;
    EndOfText visit;
    if (count_items) {
      VisitBlocks<true>(kernel_, bytes_at.data(), bytes_at.size(), part.state, part.findings, visit);
    } else {
      VisitBlocks<false>(kernel_, bytes_at.data(), bytes_at.size(), part.state, part.findings, visit);
    }
    if (visit.end) {
      part.end = at + *visit.end;
      break;
    }
    at += bytes_at.size();
  }
  return part;
}

// Takes in the part that follows the text taken in so far.
void TextScan::Add(const Part& part) {
  for (std::size_t i = part.windows - std::min(part.windows, kLatest); i < part.windows; ++i) {
    Checkpoint checkpoint = part.latest[i % kLatest];
    checkpoint.state.line_ends += state_.line_ends;
    checkpoint.state.items += state_.items;
    latest_[windows_++ % kLatest] = checkpoint;
  }
  const int64_t line_ends = state_.line_ends + part.state.line_ends;
  const int64_t items = state_.items + part.state.items;
  state_ = part.state;
  state_.line_ends = line_ends;
  state_.items = items;
  any_comma_ = any_comma_ || part.findings.commas;
  kind_matters_ = kind_matters_ || part.findings.kind_matters;
  if (part.end) end_ = *part.end;
}

// A source of the bytes for each part of a text of `length` bytes, none for a
// text counted in one part.
std::vector<std::unique_ptr<ByteSource>> TextScan::PartSources(uint64_t length, Parts parts_wanted) {
  const uint64_t parts = std::min<uint64_t>(parts_wanted.most, length / std::max<std::size_t>(parts_wanted.least, 1));
  std::vector<std::unique_ptr<ByteSource>> sources;
  while (parts > 1 && sources.size() < parts) {
    std::unique_ptr<ByteSource> source = bytes_.Another();
    if (!source) break;
    sources.push_back(std::move(source));
  }
  if (sources.size() < 2) sources.clear();
  return sources;
}

// Counts from..to in parts at once, each part from the state that the bytes
// before it give; the parts are taken in in order, up to the one where the
// text ends, and so is the first error a part met before that.
void TextScan::CountItems(uint64_t from, uint64_t to, Parts parts_wanted) {
  std::vector<std::unique_ptr<ByteSource>> sources = PartSources(to - from, parts_wanted);
  const std::size_t parts = std::max<std::size_t>(sources.size(), 1);
  std::vector<uint64_t> starts(parts + 1, to);
  std::vector<State> carries(parts);
  State counted_from = state_;
  counted_from.line_ends = counted_from.items = 0;
  carries[0] = counted_from;
  for (std::size_t k = 0; k < parts; ++k) {
    starts[k] = from + (to - from) / parts * k;
    if (k > 0) carries[k] = CarriesAt(starts[k]);
  }
  const std::size_t window = std::max(window_ / parts, kBlock);
  std::vector<Part> scanned(parts);
  std::vector<std::exception_ptr> errors(parts);
  const auto scan = [&](ByteSource& bytes, std::size_t k) {
    try {
      scanned[k] = ScanPart(bytes, starts[k], starts[k + 1], window, carries[k], true);
    } catch (...) {
      errors[k] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    for (std::size_t k = 1; k < parts; ++k) {
      try {
        threads.emplace_back(scan, std::ref(*sources[k]), k);
      } catch (const std::system_error&) {
        scan(*sources[k], k);  // no thread to be had (a process limit): the part is counted here
      }
    }
    scan(sources.empty() ? bytes_ : *sources[0], 0);
  }
  for (std::size_t k = 0; k < parts; ++k) {
    if (errors[k]) std::rethrow_exception(errors[k]);
    Add(scanned[k]);
    if (scanned[k].end) break;
  }
}

// The state at `offset`, past items_from, as the bytes before it give it,
// with no counts.
TextScan::State TextScan::CarriesAt(uint64_t offset) {
  const auto masks_of = [](char byte) { return ClassifyPortable(&byte, 1); };
  State carries;
  const ByteMasks before = masks_of(bytes_.Bytes(offset - 1, 1)[0]);
  carries.item = ~before.separators & 1;
  carries.blank = BlanksOf(before) & 1;
  carries.cr = before.crs & 1;
  // The last byte before that is not a blank, back to items_from.
  const std::optional<char> not_blank =
      LastByteWhere(bytes_, items_from_, offset, [&](char byte) { return (BlanksOf(masks_of(byte)) & 1) == 0; });
  if (not_blank) carries.after_item = ~masks_of(*not_blank).separators & 1;
  return carries;
}

// From the end of the text back to its last line end: a byte there that is no
// padding makes a last line of its own.
bool TextScan::FindUnendedLine() {
  const std::optional<char> last =
      LastByteWhere(bytes_, 0, end_, [](char byte) { return IsLineEnd(byte) || !IsPadding(byte); });
  return last && !IsLineEnd(*last);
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
