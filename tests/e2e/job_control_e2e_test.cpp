// Job control in the real program, run from an interactive shell in the pseudo-terminal as a
// user runs it: Ctrl-Z or SIGTSTP suspends it with the terminal restored, and `fg` brings
// the screen back exactly, whatever the window's size became meanwhile.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <optional>
#include <utility>

#include "e2e/program_run.h"
#include "e2e/robustness_steps.h"
#include "support/pty/process_status.h"
#include "support/sample_data.h"

namespace qv::testing {
namespace {

constexpr std::string_view kShellPrompt = "qv-shell$ ";

// The first child of `parent`; -1 while it has none.
pid_t childOf(pid_t parent) {
  std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                         "/children");
  pid_t child = -1;
  return children >> child ? child : -1;
}

// An interactive shell in the terminal, the program started from it as a foreground job.
class ShellSession {
 public:
  explicit ShellSession(const SampleData& data)
      : shell_({"--norc", "--noprofile", "-i"}, options()) {
    if (!shell_.waitUntil(
            [&] { return shell_.screenText().find(kShellPrompt) != std::string::npos; }))
      return;
    std::string command = QUORVANDELLIST_PROGRAM;
    for (const std::string& argument : data.arguments()) command += " " + argument;
    shell_.sendBytes(command + "\r");
    shell_.waitUntil([&] { return (program_ = childOf(shell_.pid())) > 0; });
    shell_.watch(program_);
  }

  ~ShellSession() {
    if (program_ > 0)
      ::kill(program_, SIGKILL);
  }

  ProgramRun& run() { return shell_; }
  pid_t program() const { return program_; }

  // Waits for the job to stop and the shell to say so.
  bool waitUntilStopped() {
    shell_.watch(shell_.pid());
    return shell_.waitUntil([&] {
      return pty::processState(program_) == 'T' &&
             shell_.screenText().find("Stopped") != std::string::npos;
    });
  }

  void continueInTheForeground() {
    shell_.sendBytes("fg\r");
    shell_.watch(program_);
  }

 private:
  static RunOptions options() {
    RunOptions options;
    options.program = "/bin/bash";
    options.errorsOnTheTerminal = true;
    options.environment = {"PS1=" + std::string(kShellPrompt), "HISTFILE="};
    return options;
  }

  ProgramRun shell_;
  pid_t program_ = -1;
};

// How the program is stopped: Ctrl-Z, SIGTSTP from outside (both give the terminal back
// first), or SIGSTOP from outside, which the program never sees: it finds out only when
// SIGCONT continues it, with the shell's lines over its screen and the shell's modes.
enum class Stop { CtrlZ, Tstp, Sigstop };

struct Suspension {
  const char* name;
  Place place;
  Stop stop;
  std::pair<int, int> sizeWhenSuspended;
  std::pair<int, int> sizeWhenContinued;
};

const Suspension kSuspensions[] = {
    {"Ctrl-Z at a menu", Place::Menu, Stop::CtrlZ, {25, 80}, {25, 80}},
    {"Ctrl-Z in a list, the window smaller when continued",
     Place::List,
     Stop::CtrlZ,
     {25, 80},
     {20, 60}},
    {"SIGTSTP at a menu, the window larger when continued",
     Place::Menu,
     Stop::Tstp,
     {25, 80},
     {30, 100}},
    {"Ctrl-Z at the search prompt", Place::SearchPrompt, Stop::CtrlZ, {25, 80}, {25, 80}},
    {"SIGTSTP at the size message, the window large enough when continued",
     Place::Menu,
     Stop::Tstp,
     {20, 60},
     {25, 80}},
    {"SIGSTOP at a menu", Place::Menu, Stop::Sigstop, {25, 80}, {25, 80}},
    {"SIGSTOP in a list, the window larger when continued",
     Place::List,
     Stop::Sigstop,
     {25, 80},
     {40, 120}},
    {"SIGSTOP at the search prompt", Place::SearchPrompt, Stop::Sigstop, {25, 80}, {25, 80}},
};

// Sends the next key the screen at `place` answers, and waits for its answer: the bar moved
// down at a menu, the Main menu again after Esc in a list, letters typed into the query.
bool nextKeyActs(ProgramRun& run, Place place) {
  switch (place) {
    case Place::Menu:
      run.pressKey(VTERM_KEY_DOWN);
      return run.waitUntil([&] { return run.grid().at(9, 31).background == 7; });
    case Place::List:
      run.pressKey(VTERM_KEY_ESCAPE);
      return run.waitUntil(
          [&] { return run.screenRowText(5).find(kMainCaption) != std::string::npos; });
    case Place::SearchPrompt:
      run.type("TH");  // Ctrl-Z was never typed into the query
      return run.waitUntil([&] {
        return run.screenRowText(19).find("Enter last name or year: RUTH") != std::string::npos;
      });
    case Place::Farewell:
      break;
  }
  return false;
}

bool fitsTheScreen(std::pair<int, int> size) {
  return size.first >= 25 && size.second >= 80;
}

TEST(JobControlE2e, SuspendedAndContinuedTheScreenComesBackExactly) {
  for (const Suspension& test : kSuspensions) {
    SCOPED_TRACE(test.name);
    SampleData data;
    ShellSession session(data);
    ProgramRun& run = session.run();
    ASSERT_GT(session.program(), 0) << run.screenText();
    ASSERT_TRUE(goTo(run, test.place)) << run.screenText();
    run.settle();
    const CellGrid before = run.grid();
    const int rows = test.sizeWhenSuspended.first;
    const int columns = test.sizeWhenSuspended.second;
    if (!fitsTheScreen(test.sizeWhenSuspended)) {
      run.resize(rows, columns);
      ASSERT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, rows, columns); }));
    }

    switch (test.stop) {
      case Stop::CtrlZ:
        run.pressCtrl('z');
        break;
      case Stop::Tstp:
        ::kill(session.program(), SIGTSTP);
        break;
      case Stop::Sigstop:
        ::kill(session.program(), SIGSTOP);
        break;
    }
    ASSERT_TRUE(session.waitUntilStopped()) << run.screenText();
    if (test.stop != Stop::Sigstop) {
      EXPECT_FALSE(run.alternateScreen());
      EXPECT_TRUE(run.cursorVisible());
      EXPECT_EQ(run.bytesForKey(VTERM_KEY_UP), "\x1b[A");
    }

    const int newRows = test.sizeWhenContinued.first;
    const int newColumns = test.sizeWhenContinued.second;
    run.resize(newRows, newColumns);
    session.continueInTheForeground();
    if (!fitsTheScreen(test.sizeWhenContinued)) {
      ASSERT_TRUE(run.waitUntil([&] { return showsSizeMessage(run, newRows, newColumns); }))
          << run.screenText();
      run.resize(25, 80);
    }
    EXPECT_TRUE(run.waitUntil([&] { return run.grid() == before; })) << run.screenText();
    EXPECT_TRUE(run.alternateScreen());
    EXPECT_TRUE(nextKeyActs(run, test.place)) << run.screenText();
    ::kill(session.program(), SIGTERM);
    run.watch(run.pid());
    EXPECT_TRUE(run.waitUntil([&] { return pty::processState(session.program()) == '?'; }));
  }
}

}  // namespace
}  // namespace qv::testing
