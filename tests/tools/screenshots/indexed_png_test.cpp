// The PNG writer, read back through libpng.
#include "screenshots/indexed_png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

namespace qv::screenshots {
namespace {

TEST(IndexedPng, ReadsBackAsWritten) {
  IndexedImage image;
  image.width = 3;
  image.height = 2;
  image.pixels = {0, 1, 2, 2, 1, 0};
  const Rgb palette[] = {{0, 0, 0}, {0xAA, 0x55, 0x00}, {0xFF, 0xFF, 0xFF}};
  const auto path = std::filesystem::temp_directory_path() /
                    ("indexed_png_test_" + std::to_string(::getpid()) + ".png");
  writeIndexedPng(image, palette, path);

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&read, path.c_str()), 0) << read.message;
  EXPECT_EQ(read.width, 3u);
  EXPECT_EQ(read.height, 2u);
  EXPECT_NE(read.format & PNG_FORMAT_FLAG_COLORMAP, 0u) << "written with a palette";
  read.format = PNG_FORMAT_RGB;
  std::vector<Rgb> pixels(6);
  ASSERT_NE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr), 0) << read.message;
  std::filesystem::remove(path);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    EXPECT_EQ(pixels[i], palette[image.pixels[i]]) << "pixel " << i;
}

}  // namespace
}  // namespace qv::screenshots
