// Finding an award kind by its letter or by a name a user types.
#include "printing/award_kinds.h"

#include <cctype>
#include <string>

#include "search/index_scan.h"

namespace qv {

namespace {
// Small letters, '_' as '-', so that "Cy_Young" and "cy-young" are one name.
std::string folded(std::string_view name) {
  std::string text;
  for (const char c : name)
    text += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::string shownAwardName(const AwardKind& kind) {
  return kind.letter == '\0' ? std::string(kind.shownAs) : awardText(kind.letter);
}

const AwardKind* awardKindOfLetter(char letter) {
  for (const AwardKind& kind : kAwardKinds) {
    if (kind.letter != '\0' && kind.letter == letter)
      return &kind;
  }
  return nullptr;
}

const AwardKind* awardKindNamed(std::string_view name) {
  const std::string wanted = folded(name);
  for (const AwardKind& kind : kAwardKinds) {
    if (folded(kind.code) == wanted || folded(shownAwardName(kind)) == wanted)
      return &kind;
  }
  return nullptr;
}

}  // namespace qv
