#include "platform/frame.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/cp437.h"

namespace kes::platform {

namespace {

// Exclusive-ors the pixel rows first_row..last_row (0 = the cell's top) of
// text cell (row, col) with `mask`; a cell off the grid is left alone.
void XorCellRows(const Screen& screen, std::vector<uint8_t>& frame, int row, int col, int first_row, int last_row,
                 uint8_t mask) {
  if (row < 1 || row > screen.rows() || col < 1 || col > Screen::kColumns) return;
  const int top = (row - 1) * screen.cell_height();
  const int left = (col - 1) * Font::kWidth;
  for (int y = top + first_row; y <= top + last_row; ++y) {
    for (int x = left; x < left + Font::kWidth; ++x) frame[y * Screen::kWidth + x] ^= mask;
  }
}

// libpng reports errors by longjmp; only trivially destructible objects live
// in this function, so the jump leaks nothing.
bool WritePaletteImage(std::FILE* file, const uint8_t* pixels) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, Screen::kWidth, Screen::kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, kEgaPalette.size()> palette;
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = {kEgaPalette[i].r, kEgaPalette[i].g, kEgaPalette[i].b};
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < Screen::kHeight; ++y) png_write_row(png, pixels + y * Screen::kWidth);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Writes the screen's PNG into the file and closes it; whether both went well.
bool WritePngFile(const Screen& screen, std::FILE* file) {
  const std::vector<uint8_t> frame = ComposeFrame(screen);
  const bool written = WritePaletteImage(file, frame.data());
  // fclose flushes; a full disk shows only here.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

std::vector<uint8_t> ComposeFrame(const Screen& screen) {
  const auto pixels = screen.pixels();
  std::vector<uint8_t> frame(pixels.begin(), pixels.end());
  const Overlay& overlay = screen.overlay();
  const int last_row = screen.cell_height() - 1;
  if (overlay.caret_visible) {
    XorCellRows(screen, frame, overlay.caret_row, overlay.caret_col, last_row - 1, last_row, 0x0F);
  }
  if (overlay.pointer_visible) {
    XorCellRows(screen, frame, overlay.pointer_row, overlay.pointer_col, 0, last_row, 0x07);
  }
  return frame;
}

void WritePng(const Screen& screen, const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot create " + path.string());
  if (!WritePngFile(screen, file)) throw std::runtime_error("cannot write " + path.string());
}

bool WriteNewPng(const Screen& screen, const std::filesystem::path& path) {
  // "x": created here or not at all, so no file is ever written over.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (file == nullptr && errno == EEXIST) return false;
  if (file == nullptr) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
  if (!WritePngFile(screen, file)) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    throw std::runtime_error("cannot write " + path.string());
  }
  return true;
}

std::string TextRecordDump(const Screen& screen) {
  std::string dump;
  for (int row = 1; row <= screen.rows(); ++row) {
    // Code 0 is a blank in the code page, so an empty cell shows as a space.
    for (char ch : screen.RowText(row)) dump += Cp437ToUtf8(static_cast<uint8_t>(ch));
    dump += '\n';
  }
  return dump;
}

}  // namespace kes::platform
