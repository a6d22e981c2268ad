// The icon files the build draws: valid PNG that an independent decoder
// (ImageMagick, over libpng and zlib) reads back to exactly the picture
// DrawMainIcon gives at that size.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dist/icon/PngWriter.h"
#include "window/MainIcon.h"

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct Checksums {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::uint32_t crc, adler;
};

// Reference values from zlib's crc32() and adler32().
TEST(PngChecksums, MatchZlib) {
  const std::string_view fox = "The quick brown fox jumps over the lazy dog";
  const Checksums cases[] = {
      {"empty", {}, 0x00000000, 0x00000001},
      {"123456789", {Bytes("123456789").begin(), Bytes("123456789").end()}, 0xCBF43926, 0x091E01DE},
      {"fox", {Bytes(fox).begin(), Bytes(fox).end()}, 0x414FA339, 0x5BDC0FDA},
      // Long enough for both Adler-32 sums to wrap round their modulus many times.
      {"100000 x 0xFF", std::vector<std::uint8_t>(100000, 0xFF), 0x68C6CEC4, 0x149A302C},
  };
  for (const Checksums& c : cases) {
    EXPECT_EQ(Crc32(c.bytes), c.crc) << c.name;
    EXPECT_EQ(Adler32(c.bytes), c.adler) << c.name;
  }
}

// Runs a command and returns its standard output; the exit status goes to status.
std::vector<std::uint8_t> RunCommand(const std::string& command, int& status) {
  std::vector<std::uint8_t> out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  std::array<std::uint8_t, 65536> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  }
  status = pclose(pipe);
  return out;
}

// The pixels of a PNG file as ImageMagick decodes them, 8-bit RGBA rows from the top.
// Warnings count as failures: libpng reports bad checksums through them.
std::vector<std::uint8_t> DecodeRgba(const std::filesystem::path& png, int& status) {
  return RunCommand("convert -regard-warnings 'PNG:" + png.string() + "' -depth 8 RGBA:- 2>/dev/null", status);
}

std::string Identify(const std::filesystem::path& png) {
  int status = 0;
  const std::vector<std::uint8_t> out = RunCommand("identify -format '%m %wx%h' '" + png.string() + "' 2>&1", status);
  return std::string(out.begin(), out.end()) + (status == 0 ? "" : " (failed)");
}

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("vantunum_icon_test_" + name);
}

// Pictures for the encoder: odd sizes, transparent and half-transparent pixels,
// and one whose image data needs more than one stored block (65535 bytes).
TIcon Pattern(int width, int height) {
  TIcon picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
  for (std::size_t i = 0; i < picture.Rgba.size(); ++i) picture.Rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  // Keep fully transparent pixels' colours: a decoder must not touch them.
  if (!picture.Rgba.empty()) picture.Rgba[3] = 0;
  return picture;
}

TEST(PngWriter, DecodesToTheSamePixels) {
  const TIcon pictures[] = {Pattern(1, 1), Pattern(3, 2), Pattern(17, 5), Pattern(181, 97), Pattern(300, 300)};
  for (const TIcon& picture : pictures) {
    const std::string size = std::to_string(picture.Width) + "x" + std::to_string(picture.Height);
    const std::filesystem::path file = TempFile(size + ".png");
    ASSERT_TRUE(WritePngFile(picture, file.string())) << file;
    EXPECT_EQ(Identify(file), "PNG " + size);
    int status = 0;
    const std::vector<std::uint8_t> decoded = DecodeRgba(file, status);
    EXPECT_EQ(status, 0) << size;
    EXPECT_TRUE(decoded == picture.Rgba) << size << ": the decoded pixels differ";
    std::filesystem::remove(file);
  }
}

TEST(PngWriter, CorruptChecksumsAreRefusedByTheDecoder) {
  // Shows that the round trip above checks both checksums the writer computes.
  const std::vector<std::uint8_t> png = EncodePng(Pattern(8, 8));
  const std::size_t iendAt = png.size() - 12;
  constexpr std::size_t kIdatTypeAt = 8 + 25 + 4;  // after the signature, IHDR and IDAT's length
  struct Fault {
    const char* name;
    std::size_t at;
    bool fixIdatCrc;  // recompute IDAT's CRC, so only the Adler-32 is wrong
  };
  const Fault faults[] = {
      {"IHDR CRC", 8 + 8 + 13, false},                       // signature, length and type, 13 data bytes
      {"Adler-32 of the image data", iendAt - 4 - 1, true},  // its last byte, before IDAT's CRC
  };
  for (const Fault& fault : faults) {
    std::vector<std::uint8_t> bad = png;
    bad[fault.at] ^= 0x01;
    if (fault.fixIdatCrc) {
      const std::uint32_t crc = Crc32(std::span(bad).subspan(kIdatTypeAt, iendAt - 4 - kIdatTypeAt));
      for (int i = 0; i < 4; ++i)
        bad[iendAt - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    const std::filesystem::path file = TempFile("corrupt.png");
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bad.data(), 1, bad.size(), out);
    std::fclose(out);
    int status = 0;
    DecodeRgba(file, status);
    EXPECT_NE(status, 0) << fault.name << " corrupted, yet the file decoded";
    std::filesystem::remove(file);
  }
}

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Where the build drew the icons, in the hicolor theme's layout.
std::filesystem::path IconFile(int size) {
  const std::string side = std::to_string(size);
  return std::filesystem::path(VANTUNUM_ICON_DIR) / (side + "x" + side) / "apps" / VANTUNUM_APP_ID ".png";
}

TEST(Icons, EverySizeIsTheIconDrawnAtThatSize) {
  for (const int size : kIconSizes) {
    const std::filesystem::path file = IconFile(size);
    const std::string side = std::to_string(size);
    EXPECT_EQ(Identify(file), "PNG " + side + "x" + side) << file;
    int status = 0;
    const std::vector<std::uint8_t> decoded = DecodeRgba(file, status);
    ASSERT_EQ(status, 0) << file;
    EXPECT_TRUE(decoded == DrawMainIcon(size).Rgba) << file << " is not DrawMainIcon(" << size << ")";
  }
}

// The window's icon is drawn by the compiler (constexpr), the files' at run time: the
// same picture.
TEST(Icons, TheWindowsIconIsTheIconDrawnAt32) {
  const TIcon& window = MainIcon32();
  EXPECT_EQ(window.Width, 32);
  EXPECT_EQ(window.Height, 32);
  EXPECT_TRUE(window.Rgba == DrawMainIcon(32).Rgba) << "MainIcon32() is not DrawMainIcon(32)";
}

TEST(Icons, SmallSizesAreNotTheLargestResized) {
  // A plain resize of the 256 picture (ImageMagick's default filter) gives other
  // pixels than drawing at the size: the edges and bars fall elsewhere.
  for (const int size : kIconSizes) {
    if (size == 256) continue;
    const std::string side = std::to_string(size);
    int status = 0;
    const std::vector<std::uint8_t> resized = RunCommand(
        "convert 'PNG:" + IconFile(256).string() + "' -resize " + side + "x" + side + " -depth 8 RGBA:-", status);
    ASSERT_EQ(status, 0);
    const std::vector<std::uint8_t> drawn = DecodeRgba(IconFile(size), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(resized.size(), drawn.size()) << size;
    int differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differing += std::abs(drawn[i] - resized[i]) > 8 ? 1 : 0;
    EXPECT_GT(differing, 0) << size << ": the drawn icon is the 256 picture resized";
  }
}

}  // namespace
