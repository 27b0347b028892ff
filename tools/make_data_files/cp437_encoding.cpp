// Mapping Unicode to code page 437 by the codec of the screen kit.
#include "make_data_files/cp437_encoding.h"

#include <optional>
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

// The code page 437 byte of a printable character, 0 where the code page has none: the
// pictures of the control codes are no text.
unsigned char textCodeOf(char32_t c) {
  const unsigned char code = cp437CodeOf(c);
  return code >= 32 && code != 127 ? code : 0;
}

}  // namespace

std::string cp437Encoded(std::string_view utf8) {
  std::string out;
  const std::optional<std::u32string> characters = utf8Decoded(utf8);
  if (!characters)
    throw std::runtime_error("broken UTF-8: " + std::string(utf8));
  for (const char32_t c : *characters) {
    if (c < 32 || c == 127)
      throw std::runtime_error("a control character in: " + std::string(utf8));
    if (const unsigned char code = textCodeOf(c)) {
      out += static_cast<char>(code);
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
