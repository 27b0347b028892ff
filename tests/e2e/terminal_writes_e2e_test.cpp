// The terminal layer's writes in the real terminal: each key's refresh reaches the terminal
// in one write(2), as the kernel counts them (/proc/PID/io). ncurses writes out its buffer
// at every cursor movement while its screen has never been left and resumed, which put a
// redraw on the terminal in some fifty writes; this is where that would show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/program_run.h"
#include "support/pty/process_status.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

constexpr std::string_view kContinuePrompt = "Press any key to continue.";
constexpr std::string_view kMainCaption = "M A I N   M E N U";
constexpr std::string_view kPagePrompt = "PgUp-PgDn";

// One refresh is one write. Two are allowed: ncurses also writes out its buffer when it is
// full, and its buffer holds about one byte a cell, less than a whole screen in colour.
constexpr long long kMostWritesPerRefresh = 2;

// "X011.dat" of 19 series, one more than a page, so that PgDn draws a second page.
std::string nineteenWorldSeries() {
  std::string results;
  for (int k = 1; k <= 19; ++k) {
    results += std::to_string(1902 + k) + ",Winner" + std::to_string(10 + k) + ",Club,Loser," +
               "Club,4-1,\r\n";
  }
  return results;
}

struct KeyStep {
  const char* name;
  std::function<void(ProgramRun&)> send;
  std::function<bool(const ProgramRun&)> drawn;  // the screen the key leads to
};

TEST(TerminalWritesE2e, EachKeysRefreshReachesTheTerminalInOneWrite) {
  SampleData data;
  data.write("X011.dat", nineteenWorldSeries());
  ProgramRun run(data.arguments());
  ASSERT_TRUE(run.waitForText(25, kContinuePrompt)) << run.screenText();
  run.settle();
  if (pty::writeCalls(run.pid()) < 0)
    GTEST_SKIP() << "the kernel does not count write calls in /proc/PID/io";

  const KeyStep steps[] = {
      {"continue to the Main menu", [](ProgramRun& r) { r.type(" "); },
       [](const ProgramRun& r) { return r.rowText(5).find(kMainCaption) != std::string::npos; }},
      {"menu move", [](ProgramRun& r) { r.pressKey(VTERM_KEY_DOWN); },
       [](const ProgramRun& r) { return r.cell(9, 31).background == 7; }},
      {"open a list", [](ProgramRun& r) { r.type("1"); },
       [](const ProgramRun& r) { return r.rowText(25).find(kPagePrompt) != std::string::npos; }},
      {"PgDn", [](ProgramRun& r) { r.pressKey(VTERM_KEY_PAGEDOWN); },
       [](const ProgramRun& r) { return r.rowText(5).find("Winner29") != std::string::npos; }},
      {"Esc to the menu", [](ProgramRun& r) { r.pressKey(VTERM_KEY_ESCAPE); },
       [](const ProgramRun& r) { return r.rowText(5).find(kMainCaption) != std::string::npos; }},
      {"menu switch", [](ProgramRun& r) { r.type("6"); },
       [](const ProgramRun& r) {
         return r.rowText(5).find("NATIONAL LEAGUE") != std::string::npos;
       }},
  };
  for (const KeyStep& step : steps) {
    SCOPED_TRACE(step.name);
    const long long before = pty::writeCalls(run.pid());
    step.send(run);
    ASSERT_TRUE(run.waitUntil([&] { return step.drawn(run); })) << run.screenText();
    const long long writes = pty::writeCalls(run.pid()) - before;
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, kMostWritesPerRefresh);
  }
}

}  // namespace
}  // namespace qv::testing
