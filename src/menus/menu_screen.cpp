// The menu screen of the current level: panel, title, rule, captions, items, status row,
// and the highlight bar drawn over one item.
#include "menus/menu_screen.h"

#include <string>
#include <string_view>

#include "menus/built_in_menu.h"
#include "screen/frame.h"
#include "session/session.h"

namespace qv {

namespace {
constexpr FrameBox kMenuFrame{ColourRole::kPanel, 4, 22, 12, 55, 69};
constexpr char kUpperHalfBlock = static_cast<char>(223);
constexpr char kUpArrow = 24;
constexpr char kDownArrow = 25;
constexpr char kRightArrow = 26;
constexpr char kLeftArrow = 27;
constexpr double kClickFrequency = 125;
constexpr double kClickTicks = 0.1;

struct ItemColors {
  ColourRole key;
  ColourRole caption;
};

constexpr ItemColors kNormalItem{ColourRole::kPanelKey, ColourRole::kPanel};
constexpr ItemColors kHighlightedItem{ColourRole::kHighlightKey, ColourRole::kHighlightBar};

void drawItem(Session& session, int item, const ItemColors& colors) {
  TextConsole& console = session.console;
  const MenuItem& entry = session.menu.items[item];
  const std::string_view label = fixedView(entry.label);
  console.moveCursor(entry.row, entry.column);
  console.setColors(colors.key);
  console.writeText(label.substr(0, kMenuKeyPartLength));
  console.setColors(colors.caption);
  console.writeText(label.substr(kMenuKeyPartLength));
}

void drawCaptions(TextConsole& console, MenuLevel level) {
  for (const MenuCaption& caption : menuCaptions()) {
    if (caption.level != level)
      continue;
    console.moveCursor(5, caption.column);
    console.writeText(caption.text);
  }
}

// "Use <keys> and press Enter; or press a <choice>, to choose a selection", the key names
// in yellow.
void drawStatusRow(TextConsole& console, MenuLevel level) {
  const bool league = level == MenuLevel::League;
  const std::string arrows = league ? std::string{kLeftArrow, kUpArrow, kDownArrow, kRightArrow}
                                    : std::string{kUpArrow, kDownArrow};
  blankStatusRow(console, ColourRole::kStatusBar);
  const auto piece = [&console](ColourRole role, std::string_view text) {
    console.setForeground(role);
    console.writeText(text);
  };
  piece(ColourRole::kStatusBar, "Use");
  piece(ColourRole::kStatusKey, " ");
  piece(ColourRole::kStatusKey, arrows + " Home End");
  piece(ColourRole::kStatusBar, " and press ");
  piece(ColourRole::kStatusKey, "Enter");
  piece(ColourRole::kStatusBar, "; or press a ");
  piece(ColourRole::kStatusKey, league ? "Letter" : "Number");
  piece(ColourRole::kStatusBar, ", to choose a selection");
}
}  // namespace

void drawMenuScreen(Session& session) {
  TextConsole& console = session.console;
  const MenuLevel level = session.state.menuLevel;
  console.setColors(ColourRole::kDesktop);
  console.clearScreen();
  drawFrame(console, kMenuFrame);
  drawTitleBar(console, kProgramTitle, 21);
  console.setColors(ColourRole::kPanelKey);
  console.moveCursor(6, 14);
  console.writeText(std::string(53, kUpperHalfBlock));
  drawCaptions(console, level);
  drawMenuItems(session);
  drawStatusRow(console, level);
}

void drawMenuItems(Session& session) {
  for (int item = session.state.firstItem; item <= session.state.lastItem; ++item) {
    drawItem(session, item, kNormalItem);
  }
}

void highlightItem(Session& session) {
  drawItem(session, session.state.currentItem, kHighlightedItem);
}

void unhighlightItem(Session& session) {
  session.console.tone(kClickFrequency, kClickTicks);
  drawItem(session, session.state.currentItem, kNormalItem);
}

void highlightRememberedItem(Session& session) {
  session.state.currentItem = session.state.rememberedItem;
  highlightItem(session);
}

}  // namespace qv
