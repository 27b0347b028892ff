// The highlight bar's moves: the cursor keys decoded into tokens, and where each token
// takes the bar.
#include <optional>

#include "menus/built_in_menu.h"
#include "menus/menu_keys.h"
#include "menus/menu_screen.h"
#include "screen/text_console.h"
#include "session/session.h"

namespace qv {

namespace {
// Right and Left move across the columns of a menu, and only the League menu has two: to
// the item beside on the same row, or, leaving the return item (alone on its row) to the
// left, to the lowest item of the left column. They are decided on the item alone, so
// they never move on the Main and Leaders menus.
std::optional<int> movedAcross(int current, int step) {
  if (!isMenuItem(current))
    return std::nullopt;
  const BuiltInMenuItem& from = builtInMenuItem(current);
  const ItemRange range = itemRangeOf(from.level);
  int besideColumn = 0;  // the nearest column on the side of the step
  for (int item = range.first; item <= range.last; ++item) {
    const int column = builtInMenuItem(item).column;
    if ((column - from.column) * step > 0 &&
        (besideColumn == 0 || (column - besideColumn) * step < 0))
      besideColumn = column;
  }
  std::optional<int> lowest;
  for (int item = range.first; item <= range.last; ++item) {
    const BuiltInMenuItem& beside = builtInMenuItem(item);
    if (beside.column != besideColumn)
      continue;
    if (beside.row == from.row)
      return item;
    if (!lowest || beside.row > builtInMenuItem(*lowest).row)
      lowest = item;
  }
  return step < 0 ? lowest : std::nullopt;
}

// The item the bar moves to, or nothing where the token allows no move.
std::optional<int> movedItem(MoveToken token, int current, int first, int last) {
  switch (token) {
    case MoveToken::Down:
      return current < last ? current + 1 : first;
    case MoveToken::Up:
      return current > first ? current - 1 : last;
    case MoveToken::Home:
      if (current > first)
        return first;
      return std::nullopt;
    case MoveToken::End:
      if (current < last)
        return last;
      return std::nullopt;
    case MoveToken::Right:
      return movedAcross(current, +1);
    case MoveToken::Left:
      return movedAcross(current, -1);
    case MoveToken::None:
      break;
  }
  return std::nullopt;
}
}  // namespace

MoveToken moveTokenOf(const std::string& keyString) {
  if (keyString.size() != 2 || keyString[0] != '\0')
    return MoveToken::None;
  switch (static_cast<unsigned char>(keyString[1])) {
    case key::kDown:
      return MoveToken::Down;
    case key::kUp:
      return MoveToken::Up;
    case key::kHome:
      return MoveToken::Home;
    case key::kEnd:
      return MoveToken::End;
    case key::kRight:
      return MoveToken::Right;
    case key::kLeft:
      return MoveToken::Left;
    default:
      return MoveToken::None;
  }
}

void moveHighlight(Session& session, MoveToken token) {
  SessionState& state = session.state;
  const std::optional<int> target =
      movedItem(token, state.currentItem, state.firstItem, state.lastItem);
  if (!target)
    return;
  unhighlightItem(session);
  state.currentItem = *target;
  highlightItem(session);
}

}  // namespace qv
