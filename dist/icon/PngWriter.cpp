/*
 * Turns an RGBA picture into a complete PNG in memory, then writes it out in one call. EncodePng
 * lays out the rows, StoredZlib wraps them as a zlib stream, and PutChunk frames each part. Two
 * checksums cover different bytes: Adler-32 the unwrapped rows, CRC-32 each chunk's type and data.
 */
#include "dist/icon/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Bits are taken lowest first, matching the reflected polynomial. For n = 128 seven shifts
    // leave 1, and the eighth step yields 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr auto kCrcTable = MakeCrcTable();

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 24));
  out.push_back(static_cast<std::uint8_t>(value >> 16));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

// Appends one chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  // An offset, not an iterator, because the inserts below may reallocate the buffer.
  const std::size_t typeAt = out.size();
  // The array's fifth char is the terminating null, which must stay out of the chunk.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream holding the bytes in stored deflate blocks of at most 65535 bytes.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> raw) {
  constexpr std::size_t kMaxBlock = 65535;
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32K window; header checksum fits
  std::size_t at = 0;
  // The body runs at least once, so empty input still gets a final block of length 0. 70000 bytes
  // become a block of 65535 with flag 0, then one of 4465 with flag 1.
  do {
    const std::size_t length = std::min(kMaxBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    const auto len = static_cast<std::uint16_t>(length);
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.push_back(static_cast<std::uint8_t>(len & 0xFF));
    out.push_back(static_cast<std::uint8_t>(len >> 8));
    out.push_back(static_cast<std::uint8_t>(nlen & 0xFF));
    out.push_back(static_cast<std::uint8_t>(nlen >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  PutBigEndian32(out, Adler32(raw));
  return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kMod = 65521;
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : bytes) {
    // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half of the
    // result.
    a = (a + byte) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

// Rgba must hold at least Width * Height * 4 bytes, top row first; this is not checked here.
std::vector<std::uint8_t> EncodePng(const TIcon& picture) {
  const auto width = static_cast<std::size_t>(picture.Width);
  const auto height = static_cast<std::size_t>(picture.Height);
  const std::size_t stride = width * 4;

  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(picture.Width));
  PutBigEndian32(header, static_cast<std::uint32_t>(picture.Height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

  // Each row starts with its filter type: 0, none.
  std::vector<std::uint8_t> raw;
  // One extra byte per row for the filter type: a 16x16 picture takes 16 * 65 = 1040 bytes.
  raw.reserve(height * (stride + 1));
  for (std::size_t y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = picture.Rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePngFile(const TIcon& picture, const std::string& path) {
  const std::vector<std::uint8_t> png = EncodePng(picture);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose stands first so that the file is closed even after a short write; its result counts
  // because buffered bytes may fail only when flushed.
  return std::fclose(file) == 0 && written;
}
