// Build-time tool: draws the program's icon at the sizes a Windows icon carries
// and writes them into one .ico file: 32-bit pictures with alpha and a mask for
// the small sizes, PNG for the 256-pixel one (as Windows icons store it).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dist/icon/PngWriter.h"
#include "window/MainIcon.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 256};

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// An icon image as a device-independent bitmap: the header (twice the height, for
// the colour rows and the mask rows), the colour rows bottom-up in BGRA, then the
// one-bit mask rows, each padded to four bytes. A pixel is masked out where it is
// fully transparent.
std::vector<std::uint8_t> EncodeDib(const TIcon& picture) {
  std::vector<std::uint8_t> out;
  const int width = picture.Width, height = picture.Height;
  const int maskStride = ((width + 31) / 32) * 4;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height * 2));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, static_cast<std::uint32_t>(width * height * 4 + maskStride * height));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette: unused
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* rgba = &picture.Rgba[static_cast<size_t>((y * width + x) * 4)];
      out.insert(out.end(), {rgba[2], rgba[1], rgba[0], rgba[3]});
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<size_t>(maskStride), 0);
    for (int x = 0; x < width; ++x) {
      if (picture.Rgba[static_cast<size_t>((y * width + x) * 4 + 3)] == 0) {
        row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.ico\n", argv[0]);
    return 2;
  }
  std::vector<std::vector<std::uint8_t>> images;
  for (const int size : kSizes) {
    const TIcon picture = DrawMainIcon(size);
    images.push_back(size >= 256 ? EncodePng(picture) : EncodeDib(picture));
  }

  // The directory: a header, one 16-byte entry per image, then the images.
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, static_cast<unsigned>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int size = kSizes[i];
    file.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));  // 0 stands for 256
    file.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);   // planes
    Put16(file, 32);  // bits per pixel
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());

  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], std::strerror(errno));
    return 1;
  }
  return 0;
}
