// make_glyph_file FONT OUTPUT: writes the page's glyph file from a PSF console font
// (plain or gzip-compressed).
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "font/page_glyphs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_glyph_file FONT OUTPUT\n";
    return 2;
  }
  try {
    const std::vector<std::uint8_t> glyphs =
        qv::web::pageGlyphFile(qv::screenshots::readPsfFont(argv[1]));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(glyphs.data()),
              static_cast<std::streamsize>(glyphs.size()));
    if (!out)
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "make_glyph_file: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
