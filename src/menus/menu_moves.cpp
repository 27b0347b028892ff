// The highlight bar's moves: the cursor keys decoded into tokens, and where each token
// takes the bar.
#include <optional>

#include "menus/menu_keys.h"
#include "menus/menu_screen.h"
#include "screen/text_console.h"
#include "session/session.h"

namespace qv {

namespace {
// League items 9-15 (the National League column) share their rows with items 16-22.
constexpr int kFirstNationalItem = 9;
constexpr int kLastNationalItem = 15;
constexpr int kLeagueColumnOffset = 7;
constexpr int kLeagueReturnItem = 23;

// The item the bar moves to, or nothing where the token allows no move. Right and Left are
// decided on the item number alone, so they never move on the Main and Leaders menus.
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
      if (current >= kFirstNationalItem && current <= kLastNationalItem)
        return current + kLeagueColumnOffset;
      return std::nullopt;
    case MoveToken::Left:
      if (current == kLeagueReturnItem)
        return kLastNationalItem;
      if (current >= kFirstNationalItem + kLeagueColumnOffset &&
          current <= kLastNationalItem + kLeagueColumnOffset)
        return current - kLeagueColumnOffset;
      return std::nullopt;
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
