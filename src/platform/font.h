// The screen fonts: 8-pixel-wide glyphs of code page 437, 8 pixels high for the
// 43-row screens and 14 pixels high for the 25-row text screen. They come from
// the PSF console fonts of Debian's console-setup-linux package.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kes::platform {

// A font file that cannot be found or read; the message names the file and the
// package that provides it.
class FontUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Font {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kMaxHeight = 16;

  // The two screen fonts, loaded on first use from /usr/share/consolefonts
  // (Uni2-VGA8.psf.gz and Uni2-VGA14.psf.gz). Throws FontUnavailable.
  static const Font& Cell8();
  static const Font& Cell14();

  // Loads a gzip-compressed or plain PSF1/PSF2 font and arranges its glyphs by
  // CP437 code through the font's Unicode table. Throws FontUnavailable.
  static Font Load(const std::string& path);

  int height() const { return height_; }

  // Row `row` (0 = top) of the glyph of `code`; bit 7 is the leftmost pixel.
  uint8_t Row(uint8_t code, int row) const { return glyphs_[code][row]; }

  // Whether the glyph of `code` sets no pixel at all (as the blank does).
  bool Blank(uint8_t code) const { return !inked_[code]; }

 private:
  int height_ = 0;
  std::array<std::array<uint8_t, kMaxHeight>, 256> glyphs_{};
  // Whether each glyph sets any pixel, found once when the font is loaded: a
  // chart's text is about four tenths blanks, each painted as paper alone.
  std::array<bool, 256> inked_{};
};

}  // namespace kes::platform
