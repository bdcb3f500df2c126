/*
 * Checks the screenshot reader and the sampler on images made in memory, with no display needed.
 * BuildXwd writes a tiny file in a chosen pixel layout, and the tests expect ReadXwd to give back
 * the same colours or to throw on files it cannot handle. The last test skips the file format and
 * hands SampleScreen a stretched picture whose palette indexes are known.
 */
#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/x_display.h"

namespace kes::test {
namespace {

using platform::Rgb;

// The masks must not overlap, since BuildXwd ORs the three placed channels into one pixel value.
struct XwdLayout {
  const char* name;
  uint32_t bits_per_pixel;
  uint32_t byte_order;  // 0 least significant byte first, 1 most significant first
  uint32_t red_mask, green_mask, blue_mask;
};

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// Shifts the channel up to the mask's lowest set bit: 0xAA under 0x00FF00 moves by 8 and becomes
// 0xAA00. The mask must not be zero, as the shift would then be 32, too wide for the type.
uint32_t Place(uint8_t channel, uint32_t mask) { return (uint32_t{channel} << std::countr_zero(mask)) & mask; }

// An XWD file of a 3 x 2 image, with a window name, two colour map entries and
// two bytes of padding at the end of each line, all of which a reader must skip.
std::string BuildXwd(const XwdLayout& layout, const std::vector<Rgb>& pixels, uint32_t format = 2) {
  constexpr uint32_t kWidth = 3, kHeight = 2, kColours = 2;
  const std::string name = "probe";
  // The 25 fields take 100 bytes; "probe" and its closing zero byte make it 106.
  const uint32_t header_size = 100 + static_cast<uint32_t>(name.size()) + 1;
  const uint32_t bytes_per_pixel = layout.bits_per_pixel / 8;
  // The padding makes a line longer than its pixels, 14 bytes at 32 bits and 11 at 24, so a reader
  // must step by this field and not by width.
  const uint32_t bytes_per_line = kWidth * bytes_per_pixel + 2;
  const uint32_t fields[25] = {header_size, 7, format, 24, kWidth, kHeight, 0, layout.byte_order, 32,
                               layout.byte_order, 32, layout.bits_per_pixel, bytes_per_line, 4, layout.red_mask,
                               layout.green_mask, layout.blue_mask, 8, 256, kColours, kWidth, kHeight, 0, 0, 0};
  std::string file;
  for (uint32_t field : fields) PutBigEndian(file, field);
  file += name;
  file += '\0';
  // Each colour map entry takes 12 bytes. The filler is not zero, so reading it as pixels would
  // show up as wrong colours.
  file.append(kColours * 12, '\x7F');
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      const Rgb& c = pixels[y * kWidth + x];
      const uint32_t value = Place(c.r, layout.red_mask) | Place(c.g, layout.green_mask) | Place(c.b, layout.blue_mask);
      for (uint32_t i = 0; i < bytes_per_pixel; ++i) {
        // With the most significant byte first, four bytes use shifts 24, 16, 8, 0; otherwise 0,
        // 8, 16, 24.
        const uint32_t shift = layout.byte_order == 1 ? 8 * (bytes_per_pixel - 1 - i) : 8 * i;
        file += static_cast<char>(value >> shift & 0xFF);
      }
    }
    file.append(2, '\x55');
  }
  return file;
}

// Two rows of three, top row first. The pixel 0x12, 0x34, 0x56 has three different channels, so
// any swap of channels shows.
const std::vector<Rgb> kPixels{{0xFF, 0x00, 0x00}, {0x00, 0xAA, 0x00}, {0x00, 0x00, 0x55},
                               {0x12, 0x34, 0x56}, {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}};

TEST(XwdTest, ReadsTrueColourImagesOfEachLayout) {
  const XwdLayout layouts[] = {
      {"32 bits, least significant byte first", 32, 0, 0xFF0000, 0x00FF00, 0x0000FF},
      {"32 bits, most significant byte first", 32, 1, 0xFF0000, 0x00FF00, 0x0000FF},
      {"24 bits, least significant byte first", 24, 0, 0xFF0000, 0x00FF00, 0x0000FF},
      {"24 bits, most significant byte first", 24, 1, 0xFF0000, 0x00FF00, 0x0000FF},
      {"32 bits, blue in the high byte", 32, 0, 0x0000FF, 0x00FF00, 0xFF0000},
  };
  for (const XwdLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const Image image = ReadXwd(BuildXwd(layout, kPixels));
    // ASSERT ends the test on a wrong size, before the loop below indexes the pixels.
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    for (size_t i = 0; i < kPixels.size(); ++i) {
      const Rgb& got = image.pixels[i];
      EXPECT_TRUE(got.r == kPixels[i].r && got.g == kPixels[i].g && got.b == kPixels[i].b)
          << "pixel " << i << " reads " << int{got.r} << "," << int{got.g} << "," << int{got.b};
    }
  }
}

TEST(XwdTest, RefusesWhatItCannotRead) {
  const XwdLayout usual{"", 32, 0, 0xFF0000, 0x00FF00, 0x0000FF};
  // This file has 106 + 24 + 2 * 14 = 158 bytes. Cutting 3 takes the last line's two padding bytes
  // and one byte of its last pixel, while a cut at 60 falls within the fixed fields.
  const std::string whole = BuildXwd(usual, kPixels);
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"a file cut inside its header", whole.substr(0, 60)},
      {"a file cut inside its pixels", whole.substr(0, whole.size() - 3)},
      {"an XYPixmap image", BuildXwd(usual, kPixels, 1)},
      {"16 bits per pixel", BuildXwd({"", 16, 0, 0xF800, 0x07E0, 0x001F}, kPixels)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(ReadXwd(c.file), std::runtime_error) << c.name;
  }
}

TEST(XwdTest, SamplingReadsEachScreenPixelAtItsCentre) {
  // A 640 x 350 screen stretched to 960 x 720 at (5, 7) of a larger image:
  // screen pixel (x, y) covers image columns 1.5 x .. 1.5 x + 1.5 and rows
  // 2.06 y .. 2.06 (y + 1). Colour each screen pixel by (x + y) mod 16.
  constexpr int kLeft = 5, kTop = 7;
  Image image;
  image.width = 980;
  image.height = 740;
  // The surround is a colour outside the EGA palette, so a sample that misses the picture cannot
  // pass for a screen pixel.
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, Rgb{0x12, 0x34, 0x56});
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 960; ++x) {
      // Integer division gives columns 0 and 1 to screen pixel 0, column 2 to pixel 1, and columns
      // 3 and 4 to pixel 2. The centre of pixel 1, at 2.25, thus falls in its only column.
      const int sx = x * 640 / 960;
      const int sy = y * 350 / 720;
      image.pixels[static_cast<size_t>(y + kTop) * image.width + x + kLeft] = platform::kEgaPalette[(sx + sy) % 16];
    }
  }
  std::vector<uint8_t> expected;
  for (int sy = 0; sy < 350; ++sy) {
    for (int sx = 0; sx < 640; ++sx) expected.push_back(static_cast<uint8_t>((sx + sy) % 16));
  }
  EXPECT_EQ(DescribeDifferences(SampleScreen(image, Area{kLeft, kTop, 960, 720}), expected), "");
  // Two image columns are 1.33 screen pixels, so a sample meant for one pixel's centre lands in
  // the next, whose index differs by one. This shows that the comparison above can fail.
  const std::vector<int> off_by_one = SampleScreen(image, Area{kLeft + 2, kTop, 960, 720});
  EXPECT_NE(DescribeDifferences(off_by_one, expected), "");
}

}  // namespace
}  // namespace kes::test
