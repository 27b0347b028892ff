// The ASCII and line-drawing stand-ins of the 256 code page 437 characters.
#include "screen/glyphs.h"

#include <string_view>

namespace qv {

namespace {
using namespace line_arm;

// ASCII look-alikes of codes 128-255 (accents dropped, lines as - | + =, blocks as #).
constexpr std::string_view kUpperHalf =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";

// ASCII look-alikes of codes 0-31.
constexpr std::string_view kControlPictures = " ***+**.oOo**!!*><|!PS-|^v><L-^v";

// The arms of the box-drawing codes 179-218, single and double lines alike.
constexpr std::uint8_t kBoxArms[218 - 179 + 1] = {
    kUp | kDown,                   // 179
    kUp | kDown | kLeft,           // 180
    kUp | kDown | kLeft,           // 181
    kUp | kDown | kLeft,           // 182
    kDown | kLeft,                 // 183
    kDown | kLeft,                 // 184
    kUp | kDown | kLeft,           // 185
    kUp | kDown,                   // 186
    kDown | kLeft,                 // 187
    kUp | kLeft,                   // 188
    kUp | kLeft,                   // 189
    kUp | kLeft,                   // 190
    kDown | kLeft,                 // 191
    kUp | kRight,                  // 192
    kUp | kLeft | kRight,          // 193
    kDown | kLeft | kRight,        // 194
    kUp | kDown | kRight,          // 195
    kLeft | kRight,                // 196
    kUp | kDown | kLeft | kRight,  // 197
    kUp | kDown | kRight,          // 198
    kUp | kDown | kRight,          // 199
    kUp | kRight,                  // 200
    kDown | kRight,                // 201
    kUp | kLeft | kRight,          // 202
    kDown | kLeft | kRight,        // 203
    kUp | kDown | kRight,          // 204
    kLeft | kRight,                // 205
    kUp | kDown | kLeft | kRight,  // 206
    kUp | kLeft | kRight,          // 207
    kUp | kLeft | kRight,          // 208
    kDown | kLeft | kRight,        // 209
    kDown | kLeft | kRight,        // 210
    kUp | kRight,                  // 211
    kUp | kRight,                  // 212
    kDown | kRight,                // 213
    kDown | kRight,                // 214
    kUp | kDown | kLeft | kRight,  // 215
    kUp | kDown | kLeft | kRight,  // 216
    kUp | kLeft,                   // 217
    kDown | kRight,                // 218
};

SpecialGlyph specialOf(unsigned char code) {
  switch (code) {
    case 4:
      return SpecialGlyph::Diamond;
    case 7:
    case 249:
    case 250:
      return SpecialGlyph::Bullet;
    case 24:
    case 30:
      return SpecialGlyph::ArrowUp;
    case 25:
    case 31:
      return SpecialGlyph::ArrowDown;
    case 26:
    case 16:
      return SpecialGlyph::ArrowRight;
    case 27:
    case 17:
      return SpecialGlyph::ArrowLeft;
    case 156:
      return SpecialGlyph::Sterling;
    case 176:
    case 177:
    case 178:
      return SpecialGlyph::Board;
    case 219:
    case 220:
    case 221:
    case 222:
    case 223:
    case 254:
      return SpecialGlyph::Block;
    case 227:
      return SpecialGlyph::Pi;
    case 241:
      return SpecialGlyph::PlusMinus;
    case 242:
      return SpecialGlyph::GreaterEqual;
    case 243:
      return SpecialGlyph::LessEqual;
    case 248:
      return SpecialGlyph::Degree;
    default:
      return SpecialGlyph::None;
  }
}
}  // namespace

static_assert(kUpperHalf.size() == 128, "one stand-in per code 128-255");
static_assert(kControlPictures.size() == 32, "one stand-in per code 0-31");

NarrowGlyph narrowGlyph(unsigned char code) {
  NarrowGlyph glyph;
  if (code >= 32 && code < 127) {
    glyph.ascii = static_cast<char>(code);
    return glyph;
  }
  if (code < 32)
    glyph.ascii = kControlPictures[code];
  if (code == 127)
    glyph.ascii = '^';
  if (code >= 128)
    glyph.ascii = kUpperHalf[code - 128];
  if (code >= 179 && code <= 218) {
    glyph.special = SpecialGlyph::Line;
    glyph.arms = kBoxArms[code - 179];
  } else {
    glyph.special = specialOf(code);
  }
  return glyph;
}

}  // namespace qv
