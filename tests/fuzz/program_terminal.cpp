// The fuzzed tty: reads, events, the real terminal's handling of Ctrl-C, Ctrl-Z and a window
// too small, and the way out of every screen.
#include "program_terminal.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "fuzz_check.h"
#include "screen/text_console.h"

namespace qv::fuzzing {

namespace {
constexpr char kCtrlC = 0x03;
constexpr char kCtrlZ = 0x1a;
constexpr int kExitHangUp = 128 + 1;
constexpr int kExitInterrupted = 128 + 2;
constexpr int kExitTerminated = 128 + 15;
// Keys typed apart come further apart than the decoder's wait for the rest of a sequence.
constexpr std::chrono::milliseconds kBetweenReads = kEscapeDelay + std::chrono::milliseconds(5);
constexpr std::chrono::seconds kStoppedFor{5};

// The sequences a terminal description names for the cursor and paging keys, as an xterm's
// does.
std::vector<KeySequence> describedKeys() {
  return {{"\x1bOA", key::kUp},      {"\x1bOB", key::kDown},     {"\x1bOC", key::kRight},
          {"\x1bOD", key::kLeft},    {"\x1bOH", key::kHome},     {"\x1bOF", key::kEnd},
          {"\x1b[5~", key::kPageUp}, {"\x1b[6~", key::kPageDown}};
}

bool shows(const CellGrid& grid, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (column + static_cast<int>(i) > kScreenColumns ||
        grid.at(row, column + static_cast<int>(i)).code != static_cast<unsigned char>(text[i]))
      return false;
  }
  return true;
}

struct WayOut {
  int row;
  int column;
  std::string_view text;
  std::string_view key;
};

// Each screen that waits for a key, told by a text of its own, and the key that leads out
// of it towards the end of the program.
constexpr std::array<WayOut, 11> kWaysOut{{
    {10, 21, "Are you sure you want to quit", "Y"},
    {25, 1, "Search for another player/year", "N"},
    {25, 1, "Press Esc to quit viewing", "\x1b"},
    {25, 1, " Press ESC for menu", "\x1b"},
    {25, 1, "End of records, press any key for the menu", " "},
    {19, 18, "Enter last name or year:", "\r"},
    {25, 1, "Press any key to continue.", " "},
    {20, 19, "Press any key to exit this program.", " "},
    {5, 32, "M A I N   M E N U", "8"},
    {5, 19, "NATIONAL LEAGUE", "R"},
    {5, 27, "L E A G U E   L E A D E R S", "6"},
}};
}  // namespace

ProgramTerminal::ProgramTerminal(std::string_view input, bool utf8Input,
                                 std::function<void(CheckPoint)> check)
    : input_(input), check_(std::move(check)), decoder_(describedKeys(), utf8Input) {}

void ProgramTerminal::throwIfHungUp() const {
  if (hangUpStatus_ != 0)
    throw ProgramInterrupted{hangUpStatus_};
}

void ProgramTerminal::present(const CellGrid& grid, CursorPosition cursor) {
  throwIfHungUp();
  require(cursor.row >= 1 && cursor.row <= kScreenRows && cursor.column >= 1 &&
              cursor.column <= kScreenColumns + 1,
          "the cursor stands on the screen");
  shown_ = grid;
  check_(CheckPoint::Shown);
}

// The real terminal drops what is typed while its window cannot show the screen.
void ProgramTerminal::accept(std::string_view bytes) {
  if (!bytes.empty() && rows_ >= kScreenRows && columns_ >= kScreenColumns)
    decoder_.feed(bytes, now_);
}

void ProgramTerminal::suspendAndContinue() {
  now_ += kStoppedFor;  // what the decoder held back has long timed out
}

void ProgramTerminal::runEvent(unsigned char event) {
  switch (event % 4) {
    case 0: {  // the window resized: its new size from the next two bytes
      const auto next = [this]() -> unsigned char {
        if (input_.empty())
          return 0;
        const auto byte = static_cast<unsigned char>(input_.front());
        input_.remove_prefix(1);
        return byte;
      };
      rows_ = 20 + next() % 10;
      columns_ = 72 + next() % 12;
      break;
    }
    case 1:
      hangUpStatus_ = kExitHangUp;
      break;
    case 2:
      suspendAndContinue();
      break;
    case 3:
      hangUpStatus_ = kExitTerminated;
      break;
  }
}

// One read of the tty, as the real terminal takes it: a read holding Ctrl-C ends the
// program before any of it is taken; Ctrl-Z suspends between the bytes around it.
bool ProgramTerminal::takeNextRead() {
  if (input_.empty())
    return false;
  now_ = std::max(now_ + kBetweenReads, decoder_.deadline().value_or(now_));
  decoder_.hasKey(now_);  // what waited for the rest of a sequence is decoded by now
  if (static_cast<unsigned char>(input_.front()) == kEventIntroducer) {
    input_.remove_prefix(1);
    if (!input_.empty()) {
      const auto event = static_cast<unsigned char>(input_.front());
      input_.remove_prefix(1);
      runEvent(event);
    }
    return true;
  }
  std::size_t end = 0;
  while (end < input_.size() && static_cast<unsigned char>(input_[end]) != kReadBoundary &&
         static_cast<unsigned char>(input_[end]) != kEventIntroducer) {
    ++end;
  }
  std::string_view read = input_.substr(0, end);
  input_.remove_prefix(end);
  if (!input_.empty() && static_cast<unsigned char>(input_.front()) == kReadBoundary)
    input_.remove_prefix(1);
  if (read.find(kCtrlC) != std::string_view::npos) {
    hangUpStatus_ = kExitInterrupted;
    return true;
  }
  for (std::size_t stop; (stop = read.find(kCtrlZ)) != std::string_view::npos;) {
    accept(read.substr(0, stop));
    suspendAndContinue();
    read.remove_prefix(stop + 1);
  }
  accept(read);
  return true;
}

bool ProgramTerminal::decodedKeyWaits() {
  if (decoder_.hasKey(now_))
    return true;
  if (const auto deadline = decoder_.deadline()) {
    now_ = std::max(now_, *deadline);
    return decoder_.hasKey(now_);
  }
  return false;
}

// The way out of the screen shown; a screen that none of them names is a finding.
void ProgramTerminal::giveQuitKey() {
  require(quitKeysGiven_ < kQuitKeyBound, "the quit keys end the program from every screen");
  for (const WayOut& way : kWaysOut) {
    if (shows(shown_, way.row, way.column, way.text)) {
      quitKeys_.emplace_back(way.key);
      ++quitKeysGiven_;
      return;
    }
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column)
      text += static_cast<char>(shown_.at(row, column).code);
    std::fprintf(stderr, "%2d|%s|\n", row, text.c_str());
  }
  require(false, "every screen that waits for a key is one that the quit keys know");
}

bool ProgramTerminal::waitForKey(std::chrono::milliseconds timeout) {
  throwIfHungUp();
  check_(CheckPoint::Waiting);
  while (quitKeys_.empty() && !decodedKeyWaits()) {
    if (!takeNextRead()) {
      if (timeout.count() >= 0) {
        now_ += timeout;
        return false;
      }
      giveQuitKey();
      break;
    }
    throwIfHungUp();
  }
  return true;
}

std::string ProgramTerminal::takeKey() {
  throwIfHungUp();
  check_(CheckPoint::KeyTaken);
  std::string next = decoder_.takeKey(now_);
  if (next.empty() && !quitKeys_.empty()) {
    next = quitKeys_.front();
    quitKeys_.pop_front();
  }
  return next;
}

}  // namespace qv::fuzzing
