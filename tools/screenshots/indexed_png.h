// Pictures of a few colours, written as palette PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace qv::screenshots {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture whose pixels are indices into a palette, rows top down.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height

  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Writes `image` with `palette` (at most 256 colours) as a PNG file; the file holds nothing
// that changes from one run to the next. Throws std::runtime_error when it cannot.
void writeIndexedPng(const IndexedImage& image, std::span<const Rgb> palette,
                     const std::filesystem::path& path);

}  // namespace qv::screenshots
