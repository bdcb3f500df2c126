#include "platform/font.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/cp437.h"

namespace kes::platform {

namespace {

constexpr char kFontFolder[] = "/usr/share/consolefonts/";
constexpr char kPackageNote[] = " (the screen fonts come from the Debian package console-setup-linux)";

[[noreturn]] void Refuse(const std::string& path, const std::string& problem) {
  throw FontUnavailable("screen font " + path + ": " + problem + kPackageNote);
}

// The whole file, inflated when it is gzip-compressed (gzread passes a plain
// file through unchanged).
std::vector<uint8_t> ReadFontFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw FontUnavailable("screen font " + path +
                          " not found; install the Debian package console-setup-linux");
  }
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) Refuse(path, "cannot be opened");
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 16384> chunk;
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  // gzclose reports a compressed stream that ends early as Z_BUF_ERROR.
  const int closed = gzclose(file);
  if (got < 0 || closed != Z_OK) Refuse(path, "compressed data is truncated or corrupt");
  return bytes;
}

// Bounds-checked reading of the font's bytes; every shortfall refuses the font.
class FontReader {
 public:
  FontReader(const std::string& path, std::span<const uint8_t> bytes) : path_(path), bytes_(bytes) {}

  [[noreturn]] void Fail(const std::string& problem) const { Refuse(path_, problem); }

  size_t position() const { return position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  void SeekTo(uint64_t position) {
    if (position > bytes_.size()) Fail("file is truncated");
    position_ = static_cast<size_t>(position);
  }

  std::span<const uint8_t> Take(uint64_t count) {
    if (count > bytes_.size() - position_) Fail("file is truncated");
    const auto taken = bytes_.subspan(position_, static_cast<size_t>(count));
    position_ += taken.size();
    return taken;
  }

  uint8_t U8() { return Take(1)[0]; }

  uint16_t U16() {
    const auto b = Take(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }

  uint32_t U32() {
    const auto b = Take(4);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
  }

 private:
  const std::string& path_;
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

// What a PSF file holds once read: glyph bitmaps of one byte per row, and
// which glyph draws each Unicode character.
struct PsfContents {
  int height = 0;
  size_t glyph_count = 0;
  std::span<const uint8_t> bitmaps;
  std::unordered_map<char32_t, size_t> glyph_of;
};

void CheckHeight(FontReader& in, uint64_t height) {
  if (height == 0 || height > Font::kMaxHeight) {
    in.Fail("glyphs are " + std::to_string(height) + " rows high; 1 to " +
            std::to_string(Font::kMaxHeight) + " are supported");
  }
}

// PSF1: magic 36 04, a mode byte, and the glyph height (= bytes per glyph).
// Mode bit 0x01 means 512 glyphs instead of 256; bit 0x02 means a Unicode table
// follows the glyphs: for each glyph, 16-bit little-endian characters, then
// 0xFFFE before combining sequences, then 0xFFFF.
PsfContents ReadPsf1(FontReader& in) {
  constexpr uint8_t kMode512 = 0x01;
  constexpr uint8_t kModeHasTable = 0x02;
  constexpr uint16_t kSequenceStart = 0xFFFE;
  constexpr uint16_t kGlyphEnd = 0xFFFF;

  in.SeekTo(2);
  const uint8_t mode = in.U8();
  const uint8_t height = in.U8();
  CheckHeight(in, height);
  if (!(mode & kModeHasTable)) in.Fail("has no Unicode table to place its glyphs by code page 437");

  PsfContents font;
  font.height = height;
  font.glyph_count = (mode & kMode512) ? 512 : 256;
  font.bitmaps = in.Take(uint64_t{font.glyph_count} * height);
  for (size_t glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (uint16_t entry = in.U16(); entry != kGlyphEnd; entry = in.U16()) {
      if (entry == kSequenceStart) {
        in_sequences = true;
      } else if (!in_sequences) {
        font.glyph_of.emplace(entry, glyph);
      }
    }
  }
  return font;
}

// One UTF-8 character of a PSF2 Unicode table whose lead byte is `lead`.
char32_t ReadUtf8(FontReader& in, uint8_t lead) {
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    in.Fail("Unicode table holds invalid UTF-8");
  }
  for (; extra > 0; --extra) {
    const uint8_t next = in.U8();
    if ((next & 0xC0) != 0x80) in.Fail("Unicode table holds invalid UTF-8");
    c = c << 6 | (next & 0x3F);
  }
  return c;
}

// PSF2: a little-endian header of eight 32-bit fields (magic 72 B5 4A 86,
// version, header size, flags, glyph count, bytes per glyph, height, width),
// the glyphs from the header size on, then, when flag bit 0 is set, a Unicode
// table: for each glyph UTF-8 characters, 0xFE before combining sequences, 0xFF.
PsfContents ReadPsf2(FontReader& in) {
  constexpr uint32_t kFlagHasTable = 0x01;
  constexpr uint8_t kSequenceStart = 0xFE;
  constexpr uint8_t kGlyphEnd = 0xFF;

  in.SeekTo(8);
  const uint32_t header_size = in.U32();
  const uint32_t flags = in.U32();
  const uint32_t glyph_count = in.U32();
  const uint32_t glyph_size = in.U32();
  const uint32_t height = in.U32();
  const uint32_t width = in.U32();
  if (width != Font::kWidth) {
    in.Fail("glyphs are " + std::to_string(width) + " pixels wide; only 8 is supported");
  }
  CheckHeight(in, height);
  if (glyph_size != height) in.Fail("glyph size does not match its height");
  if (!(flags & kFlagHasTable)) in.Fail("has no Unicode table to place its glyphs by code page 437");
  if (header_size < in.position()) in.Fail("header size is too small");

  PsfContents font;
  font.height = static_cast<int>(height);
  font.glyph_count = glyph_count;
  in.SeekTo(header_size);
  font.bitmaps = in.Take(uint64_t{glyph_count} * glyph_size);
  for (size_t glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequences = false;
    for (uint8_t lead = in.U8(); lead != kGlyphEnd; lead = in.U8()) {
      if (lead == kSequenceStart) {
        in_sequences = true;
        continue;
      }
      const char32_t c = ReadUtf8(in, lead);
      if (!in_sequences) font.glyph_of.emplace(c, glyph);
    }
  }
  return font;
}

PsfContents ReadPsf(FontReader& in, std::span<const uint8_t> bytes) {
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) return ReadPsf1(in);
  if (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A && bytes[3] == 0x86) {
    return ReadPsf2(in);
  }
  in.Fail("not a PSF font");
}

}  // namespace

Font Font::Load(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFontFile(path);
  FontReader in(path, bytes);
  const PsfContents psf = ReadPsf(in, bytes);

  Font font;
  font.height_ = psf.height;
  for (int code = 0; code < 256; ++code) {
    if (code == 0 || code == ' ') continue;
    const auto found = psf.glyph_of.find(Cp437ToUnicode(static_cast<uint8_t>(code)));
    if (found == psf.glyph_of.end()) continue;
    const auto rows = psf.bitmaps.subspan(found->second * psf.height, psf.height);
    std::copy(rows.begin(), rows.end(), font.glyphs_[code].begin());
    font.inked_[code] = std::any_of(rows.begin(), rows.end(), [](uint8_t bits) { return bits != 0; });
  }
  return font;
}

const Font& Font::Cell8() {
  static const Font font = Load(std::string(kFontFolder) + "Uni2-VGA8.psf.gz");
  return font;
}

const Font& Font::Cell14() {
  static const Font font = Load(std::string(kFontFolder) + "Uni2-VGA14.psf.gz");
  return font;
}

}  // namespace kes::platform
