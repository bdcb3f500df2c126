// The screen as a picture: the framebuffer with the overlay drawn over it, in
// EGA palette indices, as both the window and kshot's PNG show it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/screen.h"

namespace kes::platform {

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
