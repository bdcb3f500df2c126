/*
 * Checks how PSF screen fonts are loaded and how code page 437 codes map to Unicode and UTF-8. The
 * installed fonts are judged by properties of their glyphs, such as a full block with no gaps, not
 * by exact bitmaps. The other load tests build small PSF1 and PSF2 files in memory from one shared
 * glyph list, write them to a temporary directory and pass the path to Font::Load. Input that must
 * be refused comes from cutting those bytes short, changing one builder argument or overwriting
 * one byte.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/temp_dir.h"

namespace kes::platform {
namespace {

// ---- The real screen fonts ----

int BitsSet(const Font& font, uint8_t code) {
  // A row is one byte with one bit per pixel, so the sum is the number of lit pixels, from 0 to 8
  // times the height.
  int bits = 0;
  for (int row = 0; row < font.height(); ++row) bits += __builtin_popcount(font.Row(code, row));
  return bits;
}

struct RealFont {
  const char* name;
  // A function pointer, so the table holds no font: loading waits until a test calls it, not
  // static initialisation.
  const Font& (*get)();
  int height;
};

const RealFont kRealFonts[] = {
    {"Uni2-VGA8", &Font::Cell8, 8},
    {"Uni2-VGA14", &Font::Cell14, 14},
};

TEST(ScreenFonts, GlyphsSitAtTheirCodePage437Codes) {
  for (const RealFont& real : kRealFonts) {
    SCOPED_TRACE(real.name);
    const Font& font = real.get();
    ASSERT_EQ(font.height(), real.height);

    EXPECT_GT(BitsSet(font, 'A'), 0);
    // Single rows of two letters may well be equal, so one differing row anywhere is enough.
    bool a_differs_from_b = false;
    for (int row = 0; row < font.height(); ++row) a_differs_from_b |= font.Row('A', row) != font.Row('B', row);
    EXPECT_TRUE(a_differs_from_b);

    EXPECT_EQ(BitsSet(font, ' '), 0);
    EXPECT_EQ(BitsSet(font, 0), 0);

    for (int row = 0; row < font.height(); ++row) EXPECT_EQ(font.Row(219, row), 0xFF) << "full block, row " << row;

    // The middle dot: a small mark away from the top and bottom quarters.
    EXPECT_GT(BitsSet(font, 250), 0);
    EXPECT_LE(BitsSet(font, 250), 6);
    for (int row = 0; row < font.height(); ++row) {
      // Integer division sets the blank bands: at height 8 they are rows 0-1 and 6-7, at height 14
      // rows 0-2 and 11-13.
      if (row < font.height() / 4 || row >= font.height() - font.height() / 4) {
        EXPECT_EQ(font.Row(250, row), 0) << "middle dot, row " << row;
      }
    }

    // The row that holds the line depends on the font, so any row will do, but all eight pixels
    // must be lit for neighbouring cells to join up.
    bool full_line = false;
    for (int row = 0; row < font.height(); ++row) full_line |= font.Row(196, row) == 0xFF;
    EXPECT_TRUE(full_line) << "box drawing horizontal line";
  }
}

// ---- Synthetic PSF files ----

void AppendUtf8(std::string& out, char32_t c) {
  // Handles characters up to U+FFFF, as there is no four-byte branch. U+00DF becomes C3 9F and
  // U+2588 becomes E2 96 88.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendU16(std::string& out, uint32_t v) {
  // Low byte first, and bits above 16 are dropped: 0x2588 is written as 88 25.
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}

void AppendU32(std::string& out, uint32_t v) {
  AppendU16(out, v & 0xFFFF);
  AppendU16(out, v >> 16);
}

// A glyph of identical rows, the characters it draws, and a combining
// sequence it also draws (whose first character is not drawn by it alone).
struct SyntheticGlyph {
  uint8_t bits;
  std::u32string chars;
  std::u32string sequence;
};

// Below the 16-row limit, so a test can also ask for a row beneath the glyph.
constexpr int kSyntheticHeight = 6;

// The position in this list is the glyph index in both file formats. The three bit patterns
// differ, so a glyph put at the wrong code shows up at once. The first glyph's sequence starts
// with B, which belongs to the second glyph.
const std::vector<SyntheticGlyph> kSyntheticGlyphs = {
    {0x81, U"A", U"B\u0301"},
    {0x42, U"B", U""},
    {0xFF, U"\u2588\u00DF ", U""},  // full block and sharp s; a mapped space stays blank
};

// The defaults describe a valid font, so a test names only the field it wants to spoil.
struct Psf2Options {
  uint32_t width = 8;
  uint32_t flags = 0x01;
  uint32_t height = kSyntheticHeight;
};

std::string Psf2Bytes(const Psf2Options& options = {}) {
  // Rows are padded to whole bytes: 6 rows of 8 pixels take 6 bytes, 6 rows of 9 pixels take 12.
  // The size follows the options, so a font with an odd width or height still has a consistent
  // header and the right amount of data.
  const uint32_t glyph_size = options.height * ((options.width + 7) / 8);
  std::string out = "\x72\xB5\x4A\x86";
  // Seven little-endian fields after the four magic bytes make the 32-byte header that the second
  // field announces.
  for (uint32_t field : {0u, 32u, options.flags, static_cast<uint32_t>(kSyntheticGlyphs.size()), glyph_size,
                         options.height, options.width}) {
    AppendU32(out, field);
  }
  for (const SyntheticGlyph& glyph : kSyntheticGlyphs) out.append(glyph_size, static_cast<char>(glyph.bits));
  // The Unicode table follows all the bitmaps, one entry per glyph. FE opens a sequence and FF
  // closes the entry; neither byte occurs in UTF-8. The first entry is 41 FE 42 CC 81 FF.
  for (const SyntheticGlyph& glyph : kSyntheticGlyphs) {
    for (char32_t c : glyph.chars) AppendUtf8(out, c);
    if (!glyph.sequence.empty()) {
      out += '\xFE';
      for (char32_t c : glyph.sequence) AppendUtf8(out, c);
    }
    out += '\xFF';
  }
  return out;
}

// PSF1 always holds 256 (or 512) glyphs; those past the synthetic ones are
// empty and draw no character.
std::string Psf1Bytes(uint8_t mode = 0x02, uint8_t height = kSyntheticHeight) {
  std::string out = "\x36\x04";
  out += static_cast<char>(mode);
  out += static_cast<char>(height);
  for (size_t glyph = 0; glyph < 256; ++glyph) {
    const uint8_t bits = glyph < kSyntheticGlyphs.size() ? kSyntheticGlyphs[glyph].bits : 0;
    out.append(height, static_cast<char>(bits));
  }
  // Here the table uses 16-bit units. Glyphs without characters still need their FFFF, because
  // entries are matched to glyphs by counting. The first entry is 0041 FFFE 0042 0301 FFFF.
  for (size_t glyph = 0; glyph < 256; ++glyph) {
    if (glyph < kSyntheticGlyphs.size()) {
      for (char32_t c : kSyntheticGlyphs[glyph].chars) AppendU16(out, c);
      if (!kSyntheticGlyphs[glyph].sequence.empty()) {
        AppendU16(out, 0xFFFE);
        for (char32_t c : kSyntheticGlyphs[glyph].sequence) AppendU16(out, c);
      }
    }
    AppendU16(out, 0xFFFF);
  }
  return out;
}

struct SyntheticFile {
  const char* name;
  std::string bytes;
};

std::vector<SyntheticFile> ValidSyntheticFiles() { return {{"psf1", Psf1Bytes()}, {"psf2", Psf2Bytes()}}; }

TEST(FontLoad, PlacesSyntheticGlyphsByTheirUnicodeCharacters) {
  for (const SyntheticFile& file : ValidSyntheticFiles()) {
    SCOPED_TRACE(file.name);
    const test::TempDir dir;
    const Font font = Font::Load(dir.Write(file.name, file.bytes));
    ASSERT_EQ(font.height(), kSyntheticHeight);
    for (int row = 0; row < kSyntheticHeight; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(font.Row('A', row), 0x81);
      EXPECT_EQ(font.Row('B', row), 0x42) << "a sequence's first character took the glyph";
      EXPECT_EQ(font.Row(219, row), 0xFF);
      // Codes 219 and 0xE1 share the third glyph, since its table entry lists both U+2588 and
      // U+00DF.
      EXPECT_EQ(font.Row(0xE1, row), 0xFF);
      EXPECT_EQ(font.Row(' ', row), 0);
      EXPECT_EQ(font.Row(0, row), 0);
      EXPECT_EQ(font.Row('C', row), 0) << "a character the font lacks";
    }
    EXPECT_EQ(font.Row('A', kSyntheticHeight), 0) << "rows below the glyph height";
  }
}

// Tries each prefix from the empty file to one byte short. Both formats end with a table
// terminator, so even losing the last byte leaves an entry open.
TEST(FontLoad, RefusesEveryTruncationOfAFont) {
  const test::TempDir dir;
  for (const SyntheticFile& file : ValidSyntheticFiles()) {
    for (size_t length = 0; length < file.bytes.size(); ++length) {
      const std::string path = dir.Write("truncated", file.bytes.substr(0, length));
      EXPECT_THROW(Font::Load(path), FontUnavailable) << file.name << " cut to " << length << " bytes";
    }
  }
}

TEST(FontLoad, RefusesMalformedFonts) {
  std::string bad_utf8 = Psf2Bytes();
  // The file ends in C3 9F 20 FF. This overwrites the 9F, giving C3 C3 20 FF.
  bad_utf8[bad_utf8.size() - 3] = '\xC3';  // a lead byte followed by a non-continuation byte
  const SyntheticFile cases[] = {
      {"not a font", "hello, world"},
      {"glyphs 9 pixels wide", Psf2Bytes({.width = 9})},
      {"glyphs 4 pixels wide", Psf2Bytes({.width = 4})},
      {"psf2 without Unicode table", Psf2Bytes({.flags = 0})},
      {"psf2 taller than 16 rows", Psf2Bytes({.height = 17})},
      {"psf2 of height 0", Psf2Bytes({.height = 0})},
      {"psf2 invalid UTF-8", bad_utf8},
      {"psf1 without Unicode table", Psf1Bytes(0x00)},
      {"psf1 taller than 16 rows", Psf1Bytes(0x02, 17)},
  };
  const test::TempDir dir;
  for (const SyntheticFile& bad : cases) {
    EXPECT_THROW(Font::Load(dir.Write("malformed", bad.bytes)), FontUnavailable) << bad.name;
  }
}

TEST(FontLoad, RefusesTruncatedCompressedFont) {
  std::ifstream real("/usr/share/consolefonts/Uni2-VGA8.psf.gz", std::ios::binary);
  const std::string compressed{std::istreambuf_iterator<char>(real), {}};
  // If the installed font can't be read the string is empty, and half of nothing would be refused
  // for the wrong reason.
  ASSERT_GT(compressed.size(), 100u);
  const test::TempDir dir;
  const std::string path = dir.Write("half.psf.gz", compressed.substr(0, compressed.size() / 2));
  EXPECT_THROW(Font::Load(path), FontUnavailable);
}

TEST(FontLoad, MissingFileNamesItAndThePackage) {
  const test::TempDir dir;
  // The path is only composed, never written, so the load has nothing to open.
  const std::string path = (dir.path() / "Uni2-VGA8.psf.gz").string();
  try {
    Font::Load(path);
    // FAIL records the failure and returns, so the catch block below does not run for it.
    FAIL() << "loaded a missing font";
  } catch (const FontUnavailable& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("console-setup-linux"), std::string::npos) << message;
  }
}

// ---- Code page 437 ----

TEST(CodePage437, MapsCodesToTheScreenFontCharacters) {
  struct Case {
    uint8_t code;
    char32_t unicode;
    const char* utf8;
  };
  // Code 0 maps to a space, not to U+0000, and the codes below 32 map to their pictures, not to
  // control characters.
  const Case cases[] = {
      {0, U' ', " "},           {1, U'\u263A', "☺"},   {31, U'\u25BC', "▼"},
      {'A', U'A', "A"},         {127, U'\u2302', "⌂"}, {0x80, U'\u00C7', "Ç"},
      {179, U'\u2502', "│"},    {196, U'\u2500', "─"}, {219, U'\u2588', "█"},
      {0xE1, U'\u00DF', "ß"},   {250, U'\u00B7', "·"}, {254, U'\u25A0', "■"},
      {255, U'\u00A0', "\u00A0"},
  };
  for (const Case& c : cases) {
    // int{} makes the code print as a number; a uint8_t would print as a character.
    EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << "code " << int{c.code};
    EXPECT_EQ(Cp437ToUtf8(c.code), c.utf8) << "code " << int{c.code};
  }
}

TEST(CodePage437, EveryCodeComesBackFromItsCharacter) {
  // Starts at 1 because code 0 shares the space with code 32, and a character can come back as
  // only one code. The counter is an int, as a uint8_t would wrap before reaching 256.
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code))), code) << "code " << code;
  }
}

TEST(CodePage437, CharactersOutsideTheCodePageHaveNoCode) {
  // U+0000 has no code although code 0 exists, and a newline is not code 10, which stands for a
  // picture. U+25B6 only resembles the code page's triangle U+25BA, and U+1F600 does not fit in 16
  // bits.
  for (char32_t c : {U'\0', U'\n', U'\u20AC', U'\u25B6', U'\U0001F600'}) {
    EXPECT_EQ(UnicodeToCp437(c), std::nullopt) << "U+" << std::hex << static_cast<uint32_t>(c);
  }
}

}  // namespace
}  // namespace kes::platform
