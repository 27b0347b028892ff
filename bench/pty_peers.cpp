// The peers: where they are installed, what they are shown and how their first full screen
// is recognised.
#include "bench/pty_peers.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "menus/built_in_menu.h"
#include "screen/cell_grid.h"

namespace qv::bench {

namespace {

// The first of `names` that is an executable on PATH, or empty.
std::string findOnPath(std::initializer_list<const char*> names) {
  const char* path = std::getenv("PATH");
  const std::string_view directories = path != nullptr ? path : "/usr/bin:/bin";
  for (const char* name : names) {
    std::size_t start = 0;
    while (start <= directories.size()) {
      const std::size_t end = std::min(directories.find(':', start), directories.size());
      const std::filesystem::path candidate =
          std::filesystem::path(directories.substr(start, end - start)) / name;
      if (end > start && ::access(candidate.c_str(), X_OK) == 0)
        return candidate.string();
      start = end + 1;
    }
  }
  return {};
}

// One screen of text for the pager: 24 lines of 79 characters above its prompt line.
std::filesystem::path writeOneScreenText(const std::filesystem::path& scratch) {
  const std::filesystem::path file = scratch / "one_screen.txt";
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr)
    throw std::runtime_error("cannot write " + file.string());
  for (int line = 1; line < kScreenRows; ++line) {
    std::string text = "Line " + std::to_string(line) + ":";
    while (text.size() < kScreenColumns - 1) text += static_cast<char>('a' + text.size() % 26);
    std::fprintf(out, "%s\n", text.c_str());
  }
  std::fclose(out);
  return file;
}

Peer pager(const std::filesystem::path& scratch) {
  Peer peer{"less", findOnPath({"less"}), {}, {}, {}, false};
  peer.arguments = {writeOneScreenText(scratch).string()};
  // No input preprocessor, no options or history file from the user's set-up.
  peer.environment = {"LESSOPEN=", "LESSCLOSE=", "LESS=", "LESSHISTFILE=-"};
  peer.completeTexts = {"Line 1:", "Line " + std::to_string(kScreenRows - 1) + ":", "(END)"};
  return peer;
}

// The Main menu's eight items, each its key and its caption.
Peer menuBox() {
  Peer peer{"dialog", findOnPath({"dialog", "whiptail"}), {}, {}, {}, false};
  if (!peer.program.empty())
    peer.name = std::filesystem::path(peer.program).filename().string();
  const ItemRange items = itemRangeOf(MenuLevel::Main);
  const int count = items.last - items.first + 1;
  peer.arguments = {"--menu", "Choose an item:", "16", "50", std::to_string(count)};
  std::string lastCaption;
  for (int number = items.first; number <= items.last; ++number) {
    const std::string_view label = builtInMenuItem(number).label;
    std::string caption(label.substr(kMenuKeyPartLength + 1));
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    peer.arguments.push_back(std::string(1, hotKeyOf(builtInMenuItem(number))));
    peer.arguments.push_back(caption);
    lastCaption = caption;
  }
  peer.environment = {"DIALOGRC=/dev/null"};  // no colours or layout from the user's set-up
  peer.completeTexts = {"Choose an item:", lastCaption, "Cancel"};
  peer.bindsProgram = true;  // a menu program, as this one is
  return peer;
}

}  // namespace

std::vector<Peer> standardPeers(const std::filesystem::path& scratch) {
  return {pager(scratch), menuBox()};
}

}  // namespace qv::bench
