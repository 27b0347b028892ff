// The whole-program fuzzer's properties, checked as the program runs and when it ends.
#include "program_checks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "data/data_files.h"
#include "fuzz_check.h"
#include "menus/built_in_menu.h"
#include "screen/screen_layout.h"

namespace qv::fuzzing {

namespace {
constexpr std::size_t kLongestQuery = 255;

bool isOneOfTheRanges(int first, int last) {
  for (MenuLevel level : {MenuLevel::Main, MenuLevel::League, MenuLevel::Leaders}) {
    const ItemRange range = itemRangeOf(level);
    if (range.first == first && range.last == last)
      return true;
  }
  return false;
}

void checkMenuState(const SessionState& state) {
  require(state.menuLevel == MenuLevel::Main || state.menuLevel == MenuLevel::League ||
              state.menuLevel == MenuLevel::Leaders,
          "the menu level is one of the three menus");
  require(isOneOfTheRanges(state.firstItem, state.lastItem), "the item range is a menu's");
  require(state.currentItem >= state.firstItem && state.currentItem <= state.lastItem,
          "the item under the bar is one of its menu's");
  require(isMenuItem(state.rememberedItem), "the remembered item is a menu item");
}

void checkPager(const PagerState& pager) {
  require(pager.count >= 0 && pager.count <= kAwardListCapacity, "the pager counts a list");
  require(pager.index >= 0 && pager.index <= pager.count + 1,
          "the entry printed last is within the list or its end marker");
  require(pager.pageLines >= 0 && pager.pageLines <= kEntriesPerPage,
          "a page holds at most a page of entries");
  require(pager.index - pager.pageLines >= 0, "the page shown begins within the list");
  require(pager.row >= kListTopRow && pager.row <= kListBottomRow + 2,
          "the next entry's row is on the list's rows");
}

void checkSearch(const SearchState& search, int entryCount) {
  require(search.query.size() <= kLongestQuery, "the query is at most 255 characters");
  require(search.matchCount >= 0 && search.matchCount <= entryCount,
          "at most every index entry matches");
  require(search.linesOnPage >= 0 && search.linesOnPage <= kEntriesPerPage,
          "a result page holds at most a page of lines");
  require(search.entryNumber >= 0 && search.entryNumber <= entryCount,
          "the entry under test is an index entry");
}

void checkConsole(const TextConsole& console) {
  require(console.scrollTop() >= 1 && console.scrollTop() <= console.scrollBottom() &&
              console.scrollBottom() <= kScreenRows,
          "the scrolling area is rows of the screen");
  const CursorPosition cursor = console.cursor();
  require(cursor.row >= 1 && cursor.row <= kScreenRows && cursor.column >= 1 &&
              cursor.column <= kScreenColumns + 1,
          "the console's cursor is on the screen");
  require(console.foreground() >= 0 && console.foreground() < 32 && console.background() >= 0 &&
              console.background() < 8,
          "the console's colours are screen colours");
}

bool isAwardFile(const std::string& name) {
  for (const DataFileName& file : {data_file::kAllTimeLeaders, data_file::kWorldSeriesResults,
                                   data_file::kPerfectGames, data_file::kNameYearIndex}) {
    if (name == file.opened || name == file.listed)
      return false;
  }
  return std::any_of(kDataFiles.begin(), kDataFiles.end(), [&name](const DataFileName& file) {
    return name == file.opened || name == file.listed;
  });
}
}  // namespace

void checkGrid(const CellGrid& grid) {
  for (const Cell& cell : grid.cells) {
    require(cell.foreground < 16 && cell.background < 8, "every cell has screen colours");
  }
}

void checkSession(const Session& session) {
  checkMenuState(session.state);
  checkPager(session.pager);
  require(session.index.entryCount >= 0 && session.index.entryCount <= kIndexCapacity,
          "the index holds at most its capacity");
  checkSearch(session.search, session.index.entryCount);
  require(session.awards.count >= 0 && session.awards.count <= kAwardListCapacity,
          "the award list holds at most its capacity");
  require(session.leaders.count >= 0 && session.leaders.count <= kLeaderLinesCapacity,
          "the leaders text holds at most its capacity");
  checkConsole(session.console);
}

void checkNothingOpenForWriting(const std::filesystem::path& directory) {
  const std::string inDirectory = directory.string() + "/";
  DIR* descriptors = ::opendir("/proc/self/fd");
  require(descriptors != nullptr, "the process's descriptors can be listed");
  while (const dirent* entry = ::readdir(descriptors)) {
    char target[4096];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    if (length <= 0 ||
        std::string_view(target, static_cast<std::size_t>(length)).substr(0, inDirectory.size()) !=
            inDirectory)
      continue;
    const int flags = ::fcntl(std::atoi(entry->d_name), F_GETFL);
    require(flags >= 0 && (flags & O_ACCMODE) == O_RDONLY, "data files are open for reading only");
  }
  ::closedir(descriptors);
}

int openDescriptorCount() {
  int count = 0;
  DIR* descriptors = ::opendir("/proc/self/fd");
  require(descriptors != nullptr, "the process's descriptors can be listed");
  while (::readdir(descriptors) != nullptr) ++count;
  ::closedir(descriptors);
  return count;
}

DirectorySnapshot snapshotOf(const std::filesystem::path& directory) {
  DirectorySnapshot files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    struct stat status {};
    if (::lstat(entry->path().c_str(), &status) != 0)
      continue;
    files[entry->path().filename().string()] = {
        status.st_ino, status.st_size,
        static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
  }
  return files;
}

void checkOnlyMissingAwardFilesCreated(const std::filesystem::path& directory,
                                       const DirectorySnapshot& before,
                                       const DirectorySnapshot& after) {
  for (const auto& [name, state] : before) {
    const auto found = after.find(name);
    require(found != after.end(), "no data file is removed");
    require(found->second == state, "no data file is written");
  }
  for (const auto& [name, state] : after) {
    if (before.contains(name))
      continue;
    require(isAwardFile(name), "only award files are created");
    require(state.size == 0, "a created award file stays empty");
    std::filesystem::remove(directory / name);
  }
}

}  // namespace qv::fuzzing
