/*
 * Decodes a PNG with libpng and turns each pixel into the index of the EGA colour that equals it
 * exactly.
 */
#include "support/screen_png.h"

#include <png.h>

#include <stdexcept>

#include "platform/frame.h"

namespace kes::test {

std::vector<uint8_t> ReadScreenPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file.string());
  // Makes libpng convert whatever the file stores to three bytes a pixel, which the loop's step of
  // 3 relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) || image.width != 640 || image.height != 350) {
    throw std::runtime_error("not a 640 x 350 screen: " + file.string());
  }
  std::vector<uint8_t> frame;
  for (size_t i = 0; i < rgb.size(); i += 3) {
    uint8_t index = 255;
    for (uint8_t c = 0; c < platform::kEgaPalette.size(); ++c) {
      const platform::Rgb& p = platform::kEgaPalette[c];
      if (p.r == rgb[i] && p.g == rgb[i + 1] && p.b == rgb[i + 2]) index = c;
    }
    frame.push_back(index);
  }
  return frame;
}

}  // namespace kes::test
