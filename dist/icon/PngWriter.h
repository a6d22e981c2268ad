// A minimal PNG encoder for the icon files: 8-bit RGBA, no filtering, and the
// image data in stored (uncompressed) deflate blocks. Icons are small, so
// compression would save little; every PNG decoder reads stored blocks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/Classes.h"

// CRC-32 as PNG chunks use it (polynomial 0xEDB88320, initial and final inversion).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
// Adler-32, the checksum that ends a zlib stream.
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// The whole PNG file of a picture.
std::vector<std::uint8_t> EncodePng(const TIcon& picture);
// Writes the picture as a PNG file; false (with errno set) when it cannot.
bool WritePngFile(const TIcon& picture, const std::string& path);
