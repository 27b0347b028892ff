// Console fonts in the PSF formats (versions 1 and 2, plain or gzip-compressed) with the
// Unicode table that says which glyph shows which character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace qv::screenshots {

struct PsfFont {
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::size_t glyphCount = 0;
  // Every glyph's rows, top down; a row is (width + 7) / 8 bytes, its leftmost pixel the
  // highest bit of the first byte.
  std::vector<std::uint8_t> bitmaps;
  // The first glyph the Unicode table gives for each code point.
  std::unordered_map<char32_t, std::size_t> glyphOfCodePoint;
};

// Reads a font from the bytes of a PSF file; throws std::runtime_error when they are not
// one or the font has no Unicode table.
PsfFont parsePsfFont(std::span<const std::uint8_t> bytes);

// Reads the font file at `path`, uncompressing it when it is gzip-compressed.
PsfFont readPsfFont(const std::filesystem::path& path);

// The glyph that shows `codePoint`, if the font has one.
std::optional<std::size_t> glyphFor(const PsfFont& font, char32_t codePoint);

// The glyph that shows code page 437 code `code`: its character's, else the replacement
// character's, else '?'. Throws std::runtime_error when the font has none of them.
std::size_t glyphOfCode(const PsfFont& font, std::uint8_t code);

// Whether pixel (`x`, `y`) of `glyph` is set; (0, 0) is the top left.
bool glyphPixel(const PsfFont& font, std::size_t glyph, int x, int y);

}  // namespace qv::screenshots
