// The PSF reader: the two header forms, the glyph bitmaps and the Unicode tables.
#include "screenshots/psf_font.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "screen/cp437.h"

namespace qv::screenshots {

namespace {
constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf1Has512Glyphs = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;  // ends a glyph's entries
constexpr std::uint16_t kPsf1StartSequence = 0xFFFE;

constexpr std::uint8_t kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2StartSequence = 0xFE;

[[noreturn]] void fail(const std::string& why) {
  throw std::runtime_error("not a usable PSF font: " + why);
}

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::uint32_t little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Copies the glyph bitmaps that begin at `offset`; returns where the table begins.
std::size_t takeBitmaps(PsfFont& font, std::span<const std::uint8_t> bytes, std::size_t offset,
                        std::size_t bytesPerGlyph) {
  const std::size_t size = font.glyphCount * bytesPerGlyph;
  if (bytes.size() < offset + size)
    fail("the glyphs end early");
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
  return offset + size;
}

void mapCodePoint(PsfFont& font, char32_t codePoint, std::size_t glyph) {
  font.glyphOfCodePoint.try_emplace(codePoint, glyph);
}

// Version 1: 16-bit code points per glyph; sequences of combining characters are skipped.
void readPsf1Table(PsfFont& font, std::span<const std::uint8_t> table) {
  std::size_t glyph = 0;
  bool inSequence = false;
  for (std::size_t at = 0; at + 1 < table.size() && glyph < font.glyphCount; at += 2) {
    const auto entry = static_cast<std::uint16_t>(table[at] | table[at + 1] << 8);
    if (entry == kPsf1Separator) {
      ++glyph;
      inSequence = false;
    } else if (entry == kPsf1StartSequence) {
      inSequence = true;
    } else if (!inSequence) {
      mapCodePoint(font, entry, glyph);
    }
  }
}

// The code point of the UTF-8 sequence at `at`, which moves past it.
char32_t decodeUtf8(std::span<const std::uint8_t> text, std::size_t& at) {
  const std::uint8_t lead = text[at++];
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t codePoint = following == 0 ? lead : lead & (0x3F >> following);
  for (; following > 0 && at < text.size(); --following)
    codePoint = codePoint << 6 | (text[at++] & 0x3F);
  return codePoint;
}

// Version 2: UTF-8 code points per glyph; sequences of combining characters are skipped.
void readPsf2Table(PsfFont& font, std::span<const std::uint8_t> table) {
  std::size_t glyph = 0;
  bool inSequence = false;
  std::size_t at = 0;
  while (at < table.size() && glyph < font.glyphCount) {
    if (table[at] == kPsf2Separator) {
      ++at;
      ++glyph;
      inSequence = false;
    } else if (table[at] == kPsf2StartSequence) {
      ++at;
      inSequence = true;
    } else {
      const char32_t codePoint = decodeUtf8(table, at);
      if (!inSequence)
        mapCodePoint(font, codePoint, glyph);
    }
  }
}

PsfFont parsePsf1(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4)
    fail("the header ends early");
  const std::uint8_t mode = bytes[2];
  if ((mode & (kPsf1HasTable | kPsf1HasSequences)) == 0)
    fail("it has no Unicode table");
  PsfFont font;
  font.width = 8;
  font.height = bytes[3];
  font.glyphCount = (mode & kPsf1Has512Glyphs) ? 512 : 256;
  const std::size_t tableAt = takeBitmaps(font, bytes, 4, static_cast<std::size_t>(font.height));
  readPsf1Table(font, bytes.subspan(tableAt));
  return font;
}

PsfFont parsePsf2(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeaderSize = 32;
  if (bytes.size() < kHeaderSize)
    fail("the header ends early");
  const std::uint32_t headerSize = little32(bytes, 8);
  const std::uint32_t flags = little32(bytes, 12);
  if ((flags & kPsf2HasTable) == 0)
    fail("it has no Unicode table");
  PsfFont font;
  font.glyphCount = little32(bytes, 16);
  const std::size_t bytesPerGlyph = little32(bytes, 20);
  font.height = static_cast<int>(little32(bytes, 24));
  font.width = static_cast<int>(little32(bytes, 28));
  const std::size_t rowBytes = static_cast<std::size_t>(font.width + 7) / 8;
  if (font.width <= 0 || font.height <= 0 ||
      bytesPerGlyph != rowBytes * static_cast<std::size_t>(font.height))
    fail("its glyph size does not match its width and height");
  const std::size_t tableAt = takeBitmaps(font, bytes, headerSize, bytesPerGlyph);
  readPsf2Table(font, bytes.subspan(tableAt));
  return font;
}

// The whole file; zlib's reader passes a file that is not compressed through unchanged.
std::vector<std::uint8_t> uncompressedBytes(const std::filesystem::path& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr)
    throw std::runtime_error("cannot be opened");
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1 << 14];
  int got;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed)
    throw std::runtime_error("cannot be read");
  return bytes;
}
}  // namespace

PsfFont parsePsfFont(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, kPsf1Magic))
    return parsePsf1(bytes);
  if (startsWith(bytes, kPsf2Magic))
    return parsePsf2(bytes);
  fail("it begins with neither PSF header");
}

PsfFont readPsfFont(const std::filesystem::path& path) {
  try {
    return parsePsfFont(uncompressedBytes(path));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

std::optional<std::size_t> glyphFor(const PsfFont& font, char32_t codePoint) {
  const auto found = font.glyphOfCodePoint.find(codePoint);
  if (found == font.glyphOfCodePoint.end())
    return std::nullopt;
  return found->second;
}

std::size_t glyphOfCode(const PsfFont& font, std::uint8_t code) {
  for (const char32_t codePoint : {cp437ToUnicode(code), char32_t{0xFFFD}, char32_t{'?'}}) {
    if (const auto glyph = glyphFor(font, codePoint))
      return *glyph;
  }
  throw std::runtime_error("the font has no glyph for code " + std::to_string(code) +
                           " and no replacement character");
}

bool glyphPixel(const PsfFont& font, std::size_t glyph, int x, int y) {
  const std::size_t rowBytes = static_cast<std::size_t>(font.width + 7) / 8;
  const std::size_t row =
      (glyph * static_cast<std::size_t>(font.height) + static_cast<std::size_t>(y)) * rowBytes;
  const std::uint8_t bits = font.bitmaps[row + static_cast<std::size_t>(x / 8)];
  return (bits & (0x80 >> (x % 8))) != 0;
}

}  // namespace qv::screenshots
