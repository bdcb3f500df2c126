// The screen as a picture: the framebuffer with the overlay drawn over it, in
// EGA palette indices, as both the window and kshot's PNG show it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace kes::platform {

struct Rgb {
  uint8_t r, g, b;
};

// The sixteen colours of the EGA palette with their standard RGB values.
constexpr std::array<Rgb, 16> kEgaPalette{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// 640 x 350 palette indices, row by row: the pixels with the text cursor (the
// cell's two bottom pixel rows inverted) and the mouse pointer (the cell's
// colours exclusive-or 7) drawn over them.
std::vector<uint8_t> ComposeFrame(const Screen& screen);

// Writes ComposeFrame as an indexed-colour PNG with the EGA palette. Throws
// std::runtime_error when the file cannot be written.
void WritePng(const Screen& screen, const std::filesystem::path& path);

// Writes the PNG of WritePng to a file that does not exist yet; gives false,
// touching nothing, when a file of that name exists. Throws
// std::runtime_error when the file cannot be written, leaving none behind.
bool WriteNewPng(const Screen& screen, const std::filesystem::path& path);

// The text record as text: one line per text row of the current mode, 80
// characters each, CP437 shown as UTF-8, blanks where nothing is written.
std::string TextRecordDump(const Screen& screen);

}  // namespace kes::platform
