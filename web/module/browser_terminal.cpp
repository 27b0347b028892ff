// The browser terminal's calls into the page, and the packing of the grid for it.
#include "module/browser_terminal.h"

#include <emscripten.h>

#include <array>
#include <cstdint>

#include "screen/cp437.h"
#include "screen/text_console.h"

// The page's side. Each forwards to Module.page, which main.js sets before the run.
// clang-format off
EM_JS(void, qv_page_code_page, (const char* glyphs), {
  Module.page.codePage(UTF8ToString(glyphs));
});
EM_JS(void, qv_page_present, (const std::uint8_t* cells, int count, int row, int column), {
  Module.page.present(HEAPU8.slice(cells, cells + count), row, column);
});
EM_ASYNC_JS(int, qv_page_wait_for_key, (double milliseconds), {
  return (await Module.page.waitForKey(milliseconds)) ? 1 : 0;
});
EM_JS(int, qv_page_take_key, (), {
  return Module.page.takeKey();
});
EM_JS(void, qv_page_tone, (double frequency, double seconds), {
  Module.page.tone(frequency, seconds);
});
// clang-format on

namespace qv {

namespace {
constexpr double kBellFrequency = 896;
constexpr double kBellSeconds = 31.0 / 64;

// What qv_page_take_key answers: no key, or an extended key as 256 plus its scan code.
constexpr int kNoKey = -1;
constexpr int kExtendedKey = 256;

// Four bytes a cell, row by row: code, foreground, background, blink.
constexpr int kBytesPerCell = 4;
using PackedGrid = std::array<std::uint8_t, kScreenRows * kScreenColumns * kBytesPerCell>;

PackedGrid packed(const CellGrid& grid) {
  PackedGrid bytes{};
  std::size_t at = 0;
  for (const Cell& cell : grid.cells) {
    bytes[at++] = cell.code;
    bytes[at++] = cell.foreground;
    bytes[at++] = cell.background;
    bytes[at++] = cell.blink ? 1 : 0;
  }
  return bytes;
}
}  // namespace

BrowserTerminal::BrowserTerminal() {
  std::string glyphs;
  for (int code = 0; code < 256; ++code) {
    glyphs += utf8Encoded(cp437ToUnicode(static_cast<unsigned char>(code)));
  }
  qv_page_code_page(glyphs.c_str());
}

void BrowserTerminal::present(const CellGrid& grid, CursorPosition cursor) {
  const PackedGrid bytes = packed(grid);
  qv_page_present(bytes.data(), static_cast<int>(bytes.size()), cursor.row, cursor.column);
}

bool BrowserTerminal::waitForKey(std::chrono::milliseconds timeout) {
  return qv_page_wait_for_key(static_cast<double>(timeout.count())) != 0;
}

std::string BrowserTerminal::takeKey() {
  const int next = qv_page_take_key();
  if (next == kNoKey)
    return {};
  if (next >= kExtendedKey)
    return key::extended(static_cast<unsigned char>(next - kExtendedKey));
  return std::string(1, static_cast<char>(next));
}

void BrowserTerminal::tone(double frequency, double ticks) {
  qv_page_tone(frequency, ticks / kClockTicksPerSecond);
}

void BrowserTerminal::bell() {
  qv_page_tone(kBellFrequency, kBellSeconds);
}

}  // namespace qv
