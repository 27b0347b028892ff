// The PNG writer, through libpng's simplified interface, which reports failures in the
// image record instead of jumping out of the caller.
#include "screenshots/indexed_png.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace qv::screenshots {

void writeIndexedPng(const IndexedImage& image, std::span<const Rgb> palette,
                     const std::filesystem::path& path) {
  if (palette.empty() || palette.size() > 256 ||
      image.pixels.size() != static_cast<std::size_t>(image.width * image.height))
    throw std::invalid_argument("writeIndexedPng: the image does not fit its palette or size");
  static_assert(sizeof(Rgb) == 3, "the palette is handed to libpng as packed RGB triples");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(palette.size());
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(),
                                               image.width, palette.data()) != 0;
  const std::string why = png.message;
  png_image_free(&png);
  if (!written)
    throw std::runtime_error(path.string() + ": cannot write the PNG file: " + why);
}

}  // namespace qv::screenshots
