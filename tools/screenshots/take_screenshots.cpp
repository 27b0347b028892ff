// take_screenshots: runs the real program in a pseudo-terminal, drives it with real keys to
// the Main menu, a list page, the World Series results and a search result, and writes each
// 80x25 screen as a DOS colour text screen shows it, as PNG.
//
//   take_screenshots --program PROGRAM --data-dir DIR --output DIR [--font PSF]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "menus/built_in_menu.h"
#include "screenshots/dos_screen_picture.h"
#include "support/pty/screen_reading.h"

namespace {

namespace fs = std::filesystem;
using qv::pty::PtyTerminal;
using namespace std::chrono_literals;

struct Options {
  std::string program;
  std::string dataDirectory;
  fs::path output;
  fs::path font = QUORVANDELLIST_SCREENSHOT_FONT;
};

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--program")
      options.program = value;
    else if (name == "--data-dir")
      options.dataDirectory = value;
    else if (name == "--output")
      options.output = value;
    else if (name == "--font")
      options.font = value;
    else
      throw std::invalid_argument("unknown option " + std::string(name));
  }
  if (options.program.empty() || options.dataDirectory.empty() || options.output.empty())
    throw std::invalid_argument(
        "usage: take_screenshots --program PROGRAM --data-dir DIR --output DIR [--font PSF]");
  return options;
}

// The hot key of the first menu item that does `wanted`, from the program's own menu table.
template <class Wanted>
char hotKeyOf(Wanted wanted) {
  for (const qv::BuiltInMenuItem& item : qv::builtInMenuItems()) {
    if (wanted(item.action))
      return qv::hotKeyOf(item);
  }
  throw std::logic_error("no menu item does that");
}

char hotKeyOf(qv::MenuAction action) {
  return hotKeyOf([action](qv::ItemAction a) { return a.kind == action; });
}

char hotKeyOf(qv::CatalogueList list) {
  return hotKeyOf(
      [list](qv::ItemAction a) { return a.kind == qv::MenuAction::AwardList && a.list == list; });
}

// The program on the pseudo-terminal, and the pictures taken of it.
class Session {
 public:
  explicit Session(const Options& options)
      : options_(options),
        font_(qv::screenshots::readPsfFont(options.font)),
        terminal_(launchOf(options)) {
    fs::create_directories(options.output);
  }

  void type(std::string_view text) {
    for (const char c : text) terminal_.typeCharacter(static_cast<char32_t>(c));
  }
  void press(VTermKey key) { terminal_.pressKey(key); }
  // Types `key`, then waits until row `row` shows `text`.
  void choose(char key, int row, std::string_view text) {
    type(std::string_view(&key, 1));
    waitFor(row, text);
  }
  // Esc, then waits until row `row` shows `text`.
  void leave(int row, std::string_view text) {
    press(VTERM_KEY_ESCAPE);
    waitFor(row, text);
  }

  // Waits until row `row` shows `text` and the program waits for a key.
  void waitFor(int row, std::string_view text) {
    const bool shown = qv::pty::waitUntil(
        terminal_,
        [&] { return terminal_.text(row, 1, terminal_.columns()).find(text) != std::string::npos; },
        10s);
    if (!shown)
      throw std::runtime_error("row " + std::to_string(row) + " never showed \"" +
                               std::string(text) + "\"");
  }

  void take(const std::string& fileName) {
    const qv::screenshots::IndexedImage image =
        qv::screenshots::drawDosScreen(qv::pty::cellGridOf(terminal_), font_);
    const fs::path path = options_.output / fileName;
    qv::screenshots::writeIndexedPng(image, qv::screenshots::kDosPalette, path);
    std::printf("%s\n", path.c_str());
  }

 private:
  static qv::pty::Launch launchOf(const Options& options) {
    qv::pty::Launch launch;
    launch.program = options.program;
    launch.arguments = {"--data-dir", options.dataDirectory};
    launch.separateErrors = true;
    return launch;
  }

  const Options& options_;
  qv::screenshots::PsfFont font_;
  PtyTerminal terminal_;
};

constexpr std::string_view kMainCaption = "M A I N   M E N U";
constexpr std::string_view kLeagueCaption = "NATIONAL LEAGUE";
constexpr std::string_view kListPrompt = "Press ESC for menu,  PgUp-PgDn to view records...";
constexpr std::string_view kSearchLabel = "Enter last name or year: ";
constexpr std::string_view kSearchQuery = "RUTH";
constexpr std::string_view kSearchPause = "Press Esc to quit viewing, any other key to continue";

void takeEveryPicture(Session& run) {
  run.waitFor(25, "Press any key to continue.");
  run.choose(' ', 5, kMainCaption);
  run.take("main-menu.png");

  run.choose(hotKeyOf(qv::MenuAction::OpenLeague), 5, kLeagueCaption);
  run.choose(hotKeyOf(qv::CatalogueList::NationalHomeRuns), 25, kListPrompt);
  run.take("list-page.png");
  run.leave(5, kLeagueCaption);
  run.choose(hotKeyOf([](qv::ItemAction a) { return a.kind == qv::MenuAction::OpenMain; }), 5,
             kMainCaption);

  run.choose(hotKeyOf(qv::MenuAction::WorldSeriesResults), 25, kListPrompt);
  run.take("world-series.png");
  run.leave(5, kMainCaption);

  run.choose(hotKeyOf(qv::MenuAction::PlayerSearch), 19, kSearchLabel);
  run.type(kSearchQuery);
  run.press(VTERM_KEY_ENTER);
  run.waitFor(25, kSearchPause);
  run.take("search.png");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = readOptions(argc, argv);
    Session run(options);
    takeEveryPicture(run);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "take_screenshots: %s\n", error.what());
    return 1;
  }
}
