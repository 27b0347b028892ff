// The screens' colours named by their role: one row per role, with its colours and its look
// on a terminal without colours. The drawing code names roles, never colour numbers, so that
// a colour changes here alone; the terminal finds a cell's look from its colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace qv {

enum class ColourRole : std::uint8_t {
  kDesktop,         // the ground behind the panels
  kShadow,          // a panel's shadow
  kTitleBar,        // row 1
  kStatusBar,       // row 25: prompts and answers
  kStatusKey,       // the names of keys in the status bar
  kStatusBlinking,  // a status that blinks while the program works
  kPanel,           // the blue panels: frame and text
  kPanelKey,        // hot keys and the rule in a blue panel
  kHighlightBar,    // the menu item under the highlight bar
  kHighlightKey,    // the hot key of that item
  kListText,        // the list screens and the light panels
  kQueryText,       // the query as typed
  kSearchStatus,    // the status line of a running search
  kEndMarker,       // "End of Records" in a list
  kTerminal,        // the screen before the program and after it
};

// How a role looks on a terminal without colours: a bar stands out reversed as a whole,
// everything else is plain; a bright text is bold and a blinking one blinks on either.
enum class MonochromeLook : std::uint8_t { kPlain, kReversed };

struct ColourRoleRow {
  ColourRole role;
  const char* name;
  std::uint8_t foreground;  // 0-15
  std::uint8_t background;  // 0-7
  bool blink;
  MonochromeLook monochrome;
};

// DOS colours: 0 black, 1 blue, 3 cyan, 4 red, 7 white, 14 yellow, 15 bright white.
inline constexpr ColourRoleRow kColourRoles[] = {
    {ColourRole::kDesktop, "desktop", 0, 3, false, MonochromeLook::kPlain},
    {ColourRole::kShadow, "shadow", 0, 0, false, MonochromeLook::kPlain},
    {ColourRole::kTitleBar, "title bar", 15, 4, false, MonochromeLook::kReversed},
    {ColourRole::kStatusBar, "status bar", 15, 4, false, MonochromeLook::kReversed},
    {ColourRole::kStatusKey, "status key", 14, 4, false, MonochromeLook::kReversed},
    {ColourRole::kStatusBlinking, "blinking status", 15, 4, true, MonochromeLook::kReversed},
    {ColourRole::kPanel, "panel", 15, 1, false, MonochromeLook::kPlain},
    {ColourRole::kPanelKey, "panel key", 14, 1, false, MonochromeLook::kPlain},
    {ColourRole::kHighlightBar, "highlight bar", 4, 7, false, MonochromeLook::kReversed},
    {ColourRole::kHighlightKey, "highlight key", 14, 7, false, MonochromeLook::kReversed},
    {ColourRole::kListText, "list text", 0, 7, false, MonochromeLook::kPlain},
    // The bar's colours: the query stands out reversed too, as an entry field does.
    {ColourRole::kQueryText, "query", 4, 7, false, MonochromeLook::kReversed},
    {ColourRole::kSearchStatus, "search status", 4, 7, true, MonochromeLook::kReversed},
    {ColourRole::kEndMarker, "end marker", 15, 1, false, MonochromeLook::kPlain},
    {ColourRole::kTerminal, "terminal", 7, 0, false, MonochromeLook::kPlain},
};

constexpr const ColourRoleRow& colourRole(ColourRole role) {
  return kColourRoles[static_cast<std::size_t>(role)];
}

// The role's foreground as the console numbers it: 16 more for a blinking one.
constexpr int consoleForeground(ColourRole role) {
  return colourRole(role).foreground + (colourRole(role).blink ? 16 : 0);
}

// The look without colours of a cell in `foreground` on `background`, by the role with those
// colours; plain for colours of no role.
constexpr MonochromeLook monochromeLookOf(int foreground, int background) {
  for (const ColourRoleRow& row : kColourRoles) {
    if (row.foreground == foreground && row.background == background)
      return row.monochrome;
  }
  return MonochromeLook::kPlain;
}

namespace colour_role_checks {
constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < std::size(kColourRoles); ++i) {
    if (static_cast<std::size_t>(kColourRoles[i].role) != i)
      return false;
  }
  return true;
}

// A terminal tells cells apart by their colours alone: roles of the same colours must look
// the same without them.
constexpr bool sameColoursSameLook() {
  for (const ColourRoleRow& row : kColourRoles) {
    if (monochromeLookOf(row.foreground, row.background) != row.monochrome)
      return false;
  }
  return true;
}

static_assert(rowsInOrder(), "kColourRoles lists the roles in the order of ColourRole");
static_assert(sameColoursSameLook(), "roles of the same colours differ in monochrome look");
}  // namespace colour_role_checks

}  // namespace qv
