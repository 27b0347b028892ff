// Mapping Unicode to code page 437 by the glyph table of the screen kit.
#include "make_data_files/cp437_encoding.h"

#include <map>
#include <stdexcept>

#include "screen/cp437.h"

namespace qv::tools {

namespace {

// The plain letters of U+00C0 to U+00FF, '*' where there is none.
constexpr std::string_view kLatin1Letters =
    "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo*ouuuuyty";

char32_t plainLetter(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF && kLatin1Letters[c - 0xC0] != '*')
    return static_cast<char32_t>(kLatin1Letters[c - 0xC0]);
  return 0;
}

const std::map<char32_t, unsigned char>& cp437Codes() {
  static const std::map<char32_t, unsigned char> codes = [] {
    std::map<char32_t, unsigned char> byGlyph;
    for (int code = 32; code < 256; ++code)
      if (code != 127)
        byGlyph.emplace(cp437ToUnicode(static_cast<unsigned char>(code)),
                        static_cast<unsigned char>(code));
    return byGlyph;
  }();
  return codes;
}

// The code points of a UTF-8 text.
std::u32string decoded(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > utf8.size())
      throw std::runtime_error("broken UTF-8: " + std::string(utf8));
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

std::string cp437Encoded(std::string_view utf8) {
  std::string out;
  for (const char32_t c : decoded(utf8)) {
    if (c < 32 || c == 127)
      throw std::runtime_error("a control character in: " + std::string(utf8));
    const auto code = cp437Codes().find(c);
    if (code != cp437Codes().end()) {
      out += static_cast<char>(code->second);
    } else if (const char32_t plain = plainLetter(c)) {
      out += static_cast<char>(plain);
    } else {
      throw std::runtime_error("no code page 437 form for a character of: " + std::string(utf8));
    }
  }
  return out;
}

std::string plainCapitals(std::string_view cp437) {
  std::string out;
  for (const char byte : cp437) {
    const auto code = static_cast<unsigned char>(byte);
    char32_t c = code < 128 ? code : cp437ToUnicode(code);
    if (const char32_t plain = plainLetter(c))
      c = plain;
    if (c >= 'a' && c <= 'z')
      c -= 'a' - 'A';
    out += c < 128 ? static_cast<char>(c) : byte;
  }
  return out;
}

}  // namespace qv::tools
