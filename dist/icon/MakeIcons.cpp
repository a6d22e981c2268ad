// Build-time tool: draws the program's icon at each size asked for and writes
// <directory>/<N>x<N>/apps/<name>.png, the layout of the hicolor icon theme.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "dist/icon/PngWriter.h"
#include "window/MainIcon.h"

// Sizes are handled in argument order and the first failure ends the run, so icons already written
// for earlier sizes stay on disk. The exit status is 2 for bad arguments and 1 when a folder or
// file cannot be made.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s NAME DIRECTORY SIZE...\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const std::filesystem::path directory = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character it cannot use, so "48px" parses as 48 and only the
    // end check turns it away; a number too big for int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > 1024) {
      std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = directory / (side + "x" + side) / "apps";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path file = folder / (name + ".png");
    // A folder error is tested first, so nothing is drawn then and the message comes from made,
    // not errno.
    if (made || !WritePngFile(DrawMainIcon(size), file.string())) {
      std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], file.c_str(),
                   made ? made.message().c_str() : std::strerror(errno));
      return 1;
    }
  }
  return 0;
}
