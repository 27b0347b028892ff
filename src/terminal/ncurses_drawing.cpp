// Cells as ncurses characters: DOS colours to terminal colour pairs, code page 437 to
// Unicode or to the line-drawing set.
#include "terminal/ncurses_drawing.h"

#include <curses.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/colour_roles.h"
#include "screen/cp437.h"
#include "screen/glyphs.h"
#include "terminal/ncurses_terminfo.h"

namespace qv {

namespace {
// The terminal colour of each of the eight DOS colours (the ANSI order differs).
constexpr short kTerminalColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The colour pair of a foreground and background, made when first asked for: a screen uses
// few of the 128 combinations, and many terminals have fewer pairs than that.
short pairFor(TerminalAbilities& abilities, int foreground, int background) {
  if (abilities.monochrome)
    return 0;
  if (!abilities.brightColors)
    foreground &= 7;
  short& pair = abilities.pairs[background * 16 + foreground];
  if (pair == 0 && abilities.nextPair < abilities.pairCount) {
    pair = abilities.nextPair++;
    const short colour = static_cast<short>(kTerminalColor[foreground & 7] + (foreground & 8));
    init_pair(pair, colour, kTerminalColor[background]);
  }
  // Out of pairs: the first one made, never the terminal's default colours.
  return pair != 0 ? pair : 1;
}

// Without colours a cell looks as the role of its colours says: the bars reversed as a
// whole, hot keys and all, the rest plain; a bright text is bold, as on an eight-colour
// terminal, and a blinking one blinks.
attr_t attributesOf(const TerminalAbilities& abilities, const Cell& cell) {
  attr_t attributes = A_NORMAL;
  if (abilities.monochrome &&
      monochromeLookOf(cell.foreground, cell.background) == MonochromeLook::kReversed)
    attributes |= A_REVERSE;
  if (cell.foreground >= 8 && !abilities.brightColors)
    attributes |= A_BOLD;
  if (cell.blink)
    attributes |= A_BLINK;
  return attributes;
}

chtype lineDrawing(const NarrowGlyph& glyph) {
  using namespace line_arm;
  switch (glyph.special) {
    case SpecialGlyph::Line:
      switch (glyph.arms) {
        case kUp | kDown:
          return ACS_VLINE;
        case kLeft | kRight:
          return ACS_HLINE;
        case kDown | kRight:
          return ACS_ULCORNER;
        case kDown | kLeft:
          return ACS_URCORNER;
        case kUp | kRight:
          return ACS_LLCORNER;
        case kUp | kLeft:
          return ACS_LRCORNER;
        case kUp | kDown | kLeft:
          return ACS_RTEE;
        case kUp | kDown | kRight:
          return ACS_LTEE;
        case kUp | kLeft | kRight:
          return ACS_BTEE;
        case kDown | kLeft | kRight:
          return ACS_TTEE;
        default:
          return ACS_PLUS;
      }
    case SpecialGlyph::Board:
      return ACS_CKBOARD;
    case SpecialGlyph::Block:
      return ACS_BLOCK;
    case SpecialGlyph::ArrowUp:
      return ACS_UARROW;
    case SpecialGlyph::ArrowDown:
      return ACS_DARROW;
    case SpecialGlyph::ArrowLeft:
      return ACS_LARROW;
    case SpecialGlyph::ArrowRight:
      return ACS_RARROW;
    case SpecialGlyph::Degree:
      return ACS_DEGREE;
    case SpecialGlyph::PlusMinus:
      return ACS_PLMINUS;
    case SpecialGlyph::LessEqual:
      return ACS_LEQUAL;
    case SpecialGlyph::GreaterEqual:
      return ACS_GEQUAL;
    case SpecialGlyph::Pi:
      return ACS_PI;
    case SpecialGlyph::Sterling:
      return ACS_STERLING;
    case SpecialGlyph::Bullet:
      return ACS_BULLET;
    case SpecialGlyph::Diamond:
      return ACS_DIAMOND;
    case SpecialGlyph::None:
      break;
  }
  return static_cast<chtype>(glyph.ascii);
}

// Where a cell's look is kept in `TerminalAbilities::looks`.
std::size_t lookIndex(const Cell& cell) {
  return (static_cast<std::size_t>(cell.background & 7) * 16 + (cell.foreground & 15)) * 2 +
         (cell.blink ? 1 : 0);
}

// Made once per look, not per cell: setcchar checks and packs its arguments anew at every
// call, and a screen is two thousand cells of a handful of looks.
const TerminalAbilities::Look& lookOf(TerminalAbilities& abilities, const Cell& cell) {
  TerminalAbilities::Look& look = abilities.looks[lookIndex(cell)];
  if (!look.made) {
    const attr_t attributes = attributesOf(abilities, cell);
    const short pair = pairFor(abilities, cell.foreground, cell.background);
    look.attributes = attributes | static_cast<chtype>(COLOR_PAIR(pair));
    if (abilities.unicode)
      setcchar(&look.blank, L" ", attributes, pair, nullptr);
    look.made = true;
  }
  return look;
}

// The look of each cell in turn, looked up again only where it changes: neighbouring cells
// mostly share one.
class LookCursor {
 public:
  explicit LookCursor(TerminalAbilities& abilities) : abilities_(abilities) {}

  const TerminalAbilities::Look& of(const Cell& cell) {
    const std::size_t index = lookIndex(cell);
    if (index != index_) {
      look_ = &lookOf(abilities_, cell);
      index_ = index;
    }
    return *look_;
  }

 private:
  TerminalAbilities& abilities_;
  std::size_t index_ = static_cast<std::size_t>(-1);
  const TerminalAbilities::Look* look_ = nullptr;
};

// Whether `glyph` is printable ASCII, which ncurses takes in the narrow form and stores
// without the width checks it makes of every wide character.
bool isPrintableAscii(wchar_t glyph) {
  return glyph >= L' ' && glyph < 0x7f;
}

// The cells in the narrow form, into `characters`; false, with `characters` unfinished, at
// the first glyph beyond ASCII where the locale is UTF-8.
bool toNarrow(TerminalAbilities& abilities, std::span<const Cell> cells, chtype* characters) {
  LookCursor looks(abilities);
  for (const Cell& cell : cells) {
    const chtype attributes = looks.of(cell).attributes;
    if (!abilities.unicode) {
      *characters++ = lineDrawing(narrowGlyph(cell.code)) | attributes;
      continue;
    }
    const wchar_t glyph = abilities.glyphs[cell.code];
    if (!isPrintableAscii(glyph))
      return false;
    *characters++ = static_cast<chtype>(glyph) | attributes;
  }
  return true;
}

// ncurses keeps a cchar_t's one spacing character first in `chars`, which is all a cell
// needs.
void toWide(TerminalAbilities& abilities, std::span<const Cell> cells, cchar_t* characters) {
  LookCursor looks(abilities);
  for (const Cell& cell : cells) {
    *characters = looks.of(cell).blank;
    characters->chars[0] = abilities.glyphs[cell.code];
    ++characters;
  }
}

// Each code's Unicode glyph, or its ASCII stand-in where the locale does not know the glyph
// as one column wide, which would shift the row.
std::array<wchar_t, 256> unicodeGlyphs() {
  std::array<wchar_t, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    glyphs[byte] = static_cast<wchar_t>(cp437ToUnicode(byte));
    if (::wcwidth(glyphs[byte]) != 1)
      glyphs[byte] = static_cast<wchar_t>(narrowGlyph(byte).ascii);
  }
  return glyphs;
}

// Blanks the whole terminal in black: every cell as a default Cell shows.
void eraseToBlack(TerminalAbilities& abilities) {
  bkgdset(' ' | COLOR_PAIR(pairFor(abilities, 7, 0)));
  erase();
}

// Each phrase on a line of its own, broken between words where it is wider than `width`.
std::vector<std::string> wrappedLines(const std::vector<std::string>& phrases, int width) {
  const auto room = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  for (const std::string& phrase : phrases) {
    std::string line;
    std::size_t start = 0;
    while (start < phrase.size()) {
      std::size_t end = phrase.find(' ', start);
      if (end == std::string::npos)
        end = phrase.size();
      const std::string word = phrase.substr(start, end - start);
      if (!line.empty() && line.size() + 1 + word.size() > room) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      start = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}
}  // namespace

TerminalAbilities setUpAbilities(bool unicode, bool colorsRefused) {
  TerminalAbilities abilities;
  abilities.unicode = unicode;
  if (unicode)
    abilities.glyphs = unicodeGlyphs();
  abilities.monochrome = colorsRefused || !has_colors() || terminfoNumber("colors") < 8;
  if (abilities.monochrome)
    return abilities;
  start_color();
  abilities.brightColors = COLORS >= 16;
  abilities.pairCount = std::min(COLOR_PAIRS, 32767);
  return abilities;
}

void eraseForScreen(TerminalAbilities& abilities, ScreenPlace place, int rows, int columns) {
  if (rows <= kScreenRows && columns <= kScreenColumns) {
    eraseToBlack(abilities);  // no surround: the erase itself gives the screen's black
    return;
  }
  // Pair 0 becomes the terminal's own colours from the first surround on; not before, since
  // ncurses then resets the colours after every refresh, bytes that a screen of the
  // terminal's size does without.
  if (!abilities.monochrome && !abilities.defaultColors)
    abilities.defaultColors = use_default_colors() == OK;
  bkgdset(' ' | COLOR_PAIR(0));
  erase();
  const std::array<Cell, kScreenColumns> blackRow{};
  for (int row = 1; row <= kScreenRows; ++row) drawCells(abilities, place, row, 1, blackRow);
}

void placeCursor(ScreenPlace place, int row, int column) {
  if (row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns)
    move(place.top + row - 1, place.left + column - 1);
}

void drawCells(TerminalAbilities& abilities, ScreenPlace place, int row, int column,
               std::span<const Cell> cells) {
  const std::span<const Cell> drawn =
      cells.first(std::min<std::size_t>(cells.size(), kScreenColumns));
  const int count = static_cast<int>(drawn.size());
  std::array<chtype, kScreenColumns> narrow;
  if (toNarrow(abilities, drawn, narrow.data())) {
    mvaddchnstr(place.top + row - 1, place.left + column - 1, narrow.data(), count);
    return;
  }
  std::array<cchar_t, kScreenColumns> wide;
  toWide(abilities, drawn, wide.data());
  mvadd_wchnstr(place.top + row - 1, place.left + column - 1, wide.data(), count);
}

void drawSizeMessage(TerminalAbilities& abilities, int rows, int columns) {
  eraseToBlack(abilities);
  const std::string needed = std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows);
  const std::vector<std::string> lines = wrappedLines(
      {"The screen needs " + needed + ";",
       "this terminal is " + std::to_string(columns) + " x " + std::to_string(rows) + ";",
       "enlarge the window to " + needed + ", or press Ctrl-C to quit."},
      columns);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (rows - count) / 2);
  for (int i = 0; i < count && top + i < rows; ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    const int shown = std::min<int>(static_cast<int>(text.size()), columns);
    mvaddnstr(top + i, (columns - shown) / 2, text.c_str(), shown);
  }
}

}  // namespace qv
