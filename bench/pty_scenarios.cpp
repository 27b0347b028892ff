// The walks: the program from start-up through a menu, a list and a search; a floor
// program through its welcome screen, two-item changes and full changes; a peer to its
// first screen.
#include "bench/pty_scenarios.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bench/pty_driver.h"
#include "data/name_year_index.h"
#include "menus/built_in_menu.h"
#include "screen/screen_layout.h"
#include "search/index_scan.h"

namespace qv::bench {

namespace {
constexpr int kWhite = 7;
constexpr int kBlue = 1;
constexpr const char* kSpacedName = "Q U O R V A N D E L L I S T";

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for the screen and fails the walk when it does not come.
Completion expectScreen(PtyProgram& run, const ScenarioOptions& options, const char* screenName,
                        const std::function<bool()>& complete) {
  Completion completion = run.waitForScreen(complete, options.quiet, options.timeout);
  if (!completion.reached) {
    std::string shown;
    for (int row = 1; row <= 25; ++row) shown += "\n  |" + run.text(row, 1, 80) + "|";
    throw std::runtime_error(std::string("the screen never showed ") + screenName +
                             "; the terminal showed:" + shown);
  }
  return completion;
}

void record(Clock::time_point keyAt, const Completion& completion, Samples& milliseconds,
            Samples* bytes) {
  milliseconds.push_back(millisecondsBetween(keyAt, completion.lastByte));
  if (bytes != nullptr)
    bytes->push_back(static_cast<double>(completion.bytes));
}

// The processor time the program has used so far, in milliseconds.
double cpuMilliseconds(const PtyProgram& run) {
  return std::chrono::duration<double, std::milli>(run.cpuTime()).count();
}

// CPU time in milliseconds that the program used while nobody pressed a key.
double idleCpuMilliseconds(PtyProgram& run, std::chrono::milliseconds period, Samples& bytes) {
  const double before = cpuMilliseconds(run);
  bytes.push_back(static_cast<double>(run.drainFor(period)));
  return cpuMilliseconds(run) - before;
}

bool screenShows(const PtyProgram& run, const std::string& wanted) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (run.rowContains(row, wanted))
      return true;
  }
  return false;
}

bool welcomeComplete(const PtyProgram& run) {
  return run.rowContains(8, kSpacedName) && run.rowContains(25, "Press any key to continue.");
}

// Whether the bar covers all of the item's cells, or none of them.
bool barOn(const PtyProgram& run, int item) {
  const BuiltInMenuItem& entry = builtInMenuItem(item);
  return run.background(entry.row, entry.column) == kWhite &&
         run.background(entry.row, entry.column + kMenuLabelWidth - 1) == kWhite;
}
bool barOff(const PtyProgram& run, int item) {
  const BuiltInMenuItem& entry = builtInMenuItem(item);
  return run.background(entry.row, entry.column) == kBlue;
}

bool mainMenuShows(const PtyProgram& run, int highlighted, int previous) {
  return run.rowContains(5, "M A I N   M E N U") && run.rowContains(25, "Number") &&
         barOn(run, highlighted) && (previous == highlighted || barOff(run, previous));
}

bool leagueMenuShows(const PtyProgram& run) {
  return run.rowContains(5, "NATIONAL LEAGUE") && run.rowContains(25, "Letter") &&
         barOn(run, itemRangeOf(MenuLevel::League).first);
}

bool listPromptShows(const PtyProgram& run) {
  return run.rowContains(25, "PgUp-PgDn");
}

char floorPatternCharacter(int row, int column, int pattern) {
  return static_cast<char>('A' + (row + column + pattern) % 26);
}

bool floorPatternShows(const PtyProgram& run, int pattern) {
  for (const auto& [row, column] : {std::pair{1, 1}, {2, 1}, {13, 40}, {25, 80}}) {
    if (run.text(row, column, 1) != std::string(1, floorPatternCharacter(row, column, pattern)))
      return false;
  }
  return true;
}

bool floorItemsShow(const PtyProgram& run, bool secondHighlighted) {
  const int first = secondHighlighted ? kBlue : kWhite;
  const int second = secondHighlighted ? kWhite : kBlue;
  return run.background(7, 27) == first && run.background(7, 52) == first &&
         run.background(9, 27) == second && run.background(9, 52) == second;
}

// Continue, the Main menu idle, the highlight moved down item by item, the switch to League.
void walkMenus(PtyProgram& run, const ScenarioOptions& options, bool measureIdle,
               ProgramFigures& figures) {
  run.typeCharacter(' ');
  expectScreen(run, options, "the Main menu", [&] { return mainMenuShows(run, 1, 1); });
  if (measureIdle) {
    figures.idleMenuMs.push_back(idleCpuMilliseconds(run, options.idle, figures.idleBytes));
  }
  const ItemRange mainItems = itemRangeOf(MenuLevel::Main);
  int item = mainItems.first;
  for (int move = 0; move < options.menuMoves; ++move) {
    const int next = item < mainItems.last ? item + 1 : mainItems.first;
    const auto keyAt = run.pressKey(VTERM_KEY_DOWN);
    const Completion moved = expectScreen(run, options, "the highlight one item lower",
                                          [&] { return mainMenuShows(run, next, item); });
    record(keyAt, moved, figures.menuMoveMs, &figures.menuMoveBytes);
    item = next;
  }
  const auto switchAt = run.typeCharacter('6');
  const Completion league =
      expectScreen(run, options, "the League menu", [&] { return leagueMenuShows(run); });
  record(switchAt, league, figures.menuSwitchMs, &figures.menuSwitchBytes);
}

// Opens a list from the League menu by its key and waits for its first page.
void openList(PtyProgram& run, const ScenarioOptions& options, char listKey, const char* titleText,
              ProgramFigures& figures) {
  const auto openAt = run.typeCharacter(listKey);
  const Completion opened = expectScreen(run, options, titleText, [&] {
    return run.rowContains(1, titleText) && listPromptShows(run);
  });
  record(openAt, opened, figures.openListMs, nullptr);
}

void leaveList(PtyProgram& run, const ScenarioOptions& options) {
  run.pressKey(VTERM_KEY_ESCAPE);
  expectScreen(run, options, "the League menu again", [&] { return leagueMenuShows(run); });
}

// The National League MVPs with their idle page prompt and PgDn, then the American League
// batting champions: a second list from another file, whose code is no longer met for the
// first time, as it is not for a user who opens a few lists. Ends on the Main menu.
void walkLists(PtyProgram& run, const ScenarioOptions& options, bool measureIdle,
               ProgramFigures& figures) {
  openList(run, options, 'A', "M V P---N A T I O N A L", figures);
  if (measureIdle) {
    figures.idleListMs.push_back(idleCpuMilliseconds(run, options.idle, figures.idleBytes));
  }
  const std::string firstEntry = run.text(5, 1, 80);
  const auto pageAt = run.pressKey(VTERM_KEY_PAGEDOWN);
  const Completion paged = expectScreen(run, options, "the second page of the list", [&] {
    return run.text(5, 1, 80) != firstEntry && listPromptShows(run);
  });
  record(pageAt, paged, figures.pageDownMs, &figures.listPageBytes);
  leaveList(run, options);
  openList(run, options, 'L', "C H A M P I O N S---A L", figures);
  leaveList(run, options);
  run.typeCharacter('R');
  expectScreen(run, options, "the Main menu again", [&] { return mainMenuShows(run, 1, 1); });
}

// The search prompt idle, then the query typed and the search run to its again-prompt.
void walkSearch(PtyProgram& run, const ScenarioOptions& options, const std::string& query,
                bool measureIdle, ProgramFigures& figures) {
  run.typeCharacter('7');
  expectScreen(run, options, "the search prompt",
               [&] { return run.rowContains(19, "Enter last name or year:"); });
  if (measureIdle) {
    figures.idleSearchMs.push_back(idleCpuMilliseconds(run, options.idle, figures.idleBytes));
  }
  for (char c : query) run.typeCharacter(c);
  expectScreen(run, options, "the query echoed",
               [&] { return run.text(19, 43, static_cast<int>(query.size())) == query; });
  const auto searchAt = run.pressKey(VTERM_KEY_ENTER);
  const Completion searched = expectScreen(run, options, "the search's again-prompt", [&] {
    return run.rowContains(25, "Search for another player/year");
  });
  record(searchAt, searched, figures.searchMs, nullptr);
}
}  // namespace

void walkProgram(const ProgramUnderTest& subject, const ScenarioOptions& options, bool measureIdle,
                 ProgramFigures& figures) {
  PtyProgram run(subject.program, {"--data-dir", subject.dataDirectory.string()});
  const Completion welcome = expectScreen(run, options, "the welcome screen with its prompt",
                                          [&] { return welcomeComplete(run); });
  record(run.started(), welcome, figures.startUpMs, &figures.startUpBytes);
  figures.startUpCpuMs.push_back(cpuMilliseconds(run));
  walkMenus(run, options, measureIdle, figures);
  walkLists(run, options, measureIdle, figures);
  walkSearch(run, options, subject.searchQuery, measureIdle, figures);
  figures.peakKib.push_back(static_cast<double>(run.peakResidentKib()));
  run.stop();
}

void walkFloor(const std::string& floorProgram, const ScenarioOptions& options, bool measureIdle,
               FloorFigures& figures) {
  PtyProgram run(floorProgram, {});
  const Completion welcome = expectScreen(run, options, "the floor's welcome screen",
                                          [&] { return welcomeComplete(run); });
  record(run.started(), welcome, figures.startUpMs, &figures.startUpBytes);
  figures.startUpCpuMs.push_back(cpuMilliseconds(run));

  int pattern = 0;
  const auto fullChange = [&] {
    const auto keyAt = run.typeCharacter('x');
    const Completion changed = expectScreen(run, options, "the floor's full change",
                                            [&] { return floorPatternShows(run, pattern); });
    record(keyAt, changed, figures.fullChangeMs, &figures.fullChangeBytes);
    pattern = 1 - pattern;
  };
  fullChange();
  if (measureIdle) {
    figures.idleMs.push_back(idleCpuMilliseconds(run, options.idle, figures.idleBytes));
  }

  bool secondHighlighted = false;
  for (int move = 0; move < options.menuMoves; ++move) {
    secondHighlighted = !secondHighlighted;
    const auto keyAt = run.pressKey(VTERM_KEY_DOWN);
    const Completion changed = expectScreen(run, options, "the floor's two-item change",
                                            [&] { return floorItemsShow(run, secondHighlighted); });
    record(keyAt, changed, figures.twoItemMs, &figures.twoItemBytes);
  }
  for (int change = 0; change < 3; ++change) fullChange();

  figures.peakKib.push_back(static_cast<double>(run.peakResidentKib()));
  run.stop();
}

void walkPeer(const Peer& peer, const ScenarioOptions& options, PeerFigures& figures) {
  PtyProgram run(peer.program, peer.arguments, peer.environment);
  const std::string screenName = "the first screen of " + peer.name;
  const Completion shown = expectScreen(run, options, screenName.c_str(), [&] {
    return std::all_of(peer.completeTexts.begin(), peer.completeTexts.end(),
                       [&](const std::string& wanted) { return screenShows(run, wanted); });
  });
  figures.startUpMs.push_back(millisecondsBetween(run.started(), shown.lastByte));
  figures.startUpCpuMs.push_back(cpuMilliseconds(run));
  figures.peakKib.push_back(static_cast<double>(run.peakResidentKib()));
  run.stop();
}

std::string pickSearchQuery(const std::filesystem::path& dataDirectory) {
  auto index = std::make_unique<NameYearIndex>();
  loadNameYearIndex(DataDirectory{dataDirectory}, *index);
  for (int k = index->entryCount; k >= 1; --k) {
    std::string name(fixedView(index->entries[k].lastName));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty() || name.size() >= index->entries[k].lastName.size())
      continue;
    name += ' ';  // the whole name, not the longer names it begins
    int matches = 0;
    for (int e = 1; e <= index->entryCount; ++e) {
      if (entryMatches(index->entries[e], name, QueryKind::Name))
        ++matches;
    }
    if (matches >= 1 && matches < kEntriesPerPage)
      return name;
  }
  throw std::runtime_error("the index holds no name to search for");
}

}  // namespace qv::bench
