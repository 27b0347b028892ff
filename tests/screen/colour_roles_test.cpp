// The colour roles against the screens: every colour the golden screens show is a role's,
// so that the look without colours, which the terminal finds by role, covers every cell.
#include "screen/colour_roles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace qv {
namespace {

// Whether some role has these colours (and blinks as told).
bool isARolesColours(int foreground, int background, bool blink) {
  for (const ColourRoleRow& row : kColourRoles) {
    if (row.foreground == foreground && row.background == background && row.blink == blink)
      return true;
  }
  return false;
}

TEST(ColourRolesTest, EveryColourOfTheGoldenScreensIsARoles) {
  // The key of a screen dump: "A = 15 on 4", "B = 4 on 7 blinking".
  const std::regex keyLine("^[A-Z] = ([0-9]+) on ([0-9]+)( blinking)?$");
  int colours = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUORVANDELLIST_GOLDEN_DIR)) {
    if (entry.path().extension() != ".txt")
      continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      if (!std::regex_match(line, match, keyLine))
        continue;
      ++colours;
      EXPECT_TRUE(isARolesColours(std::stoi(match[1]), std::stoi(match[2]), match[3].matched))
          << entry.path().filename() << ": " << line << " is no role's colours";
    }
  }
  EXPECT_GT(colours, 100) << "the golden screens' keys were not found";
}

TEST(ColourRolesTest, WithoutColoursTheHighlightBarLooksAsOneAndEveryBarIsReversed) {
  for (const ColourRole role :
       {ColourRole::kHighlightBar, ColourRole::kHighlightKey, ColourRole::kTitleBar,
        ColourRole::kStatusBar, ColourRole::kStatusKey, ColourRole::kStatusBlinking}) {
    const ColourRoleRow& row = colourRole(role);
    EXPECT_EQ(monochromeLookOf(row.foreground, row.background), MonochromeLook::kReversed)
        << row.name;
  }
  for (const ColourRole role : {ColourRole::kDesktop, ColourRole::kPanel, ColourRole::kPanelKey,
                                ColourRole::kListText, ColourRole::kShadow}) {
    const ColourRoleRow& row = colourRole(role);
    EXPECT_EQ(monochromeLookOf(row.foreground, row.background), MonochromeLook::kPlain) << row.name;
  }
}

}  // namespace
}  // namespace qv
