// make_glyph_file FONT.psf OUTPUT: writes the page's glyph file, 16 bytes for each of the
// 256 code page 437 codes in code order, from an uncompressed PSF1 console font.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "font/psf_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_glyph_file FONT.psf OUTPUT\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
      throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string psf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const qv::web::Cp437Glyphs glyphs = qv::web::cp437GlyphsOf(psf);
    std::ofstream out(argv[2], std::ios::binary);
    for (const qv::web::Glyph& glyph : glyphs) {
      out.write(reinterpret_cast<const char*>(glyph.data()), glyph.size());
    }
    if (!out)
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "make_glyph_file: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
