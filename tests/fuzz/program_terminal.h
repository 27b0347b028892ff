// The terminal that the whole-program fuzzer drives: the input's bytes arrive as reads from a
// tty and are decoded by the program's own key decoder, as the real terminal decodes them;
// a few bytes stand for the other things a terminal meets (a resize, a hang-up, a stop and
// continue). Once the input is spent it answers every screen with that screen's way out.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "screen/key_decoder.h"
#include "screen/terminal.h"

namespace qv::fuzzing {

// Input bytes that no UTF-8 text holds, taken as the tty's events.
constexpr unsigned char kReadBoundary = 0xfe;     // the next bytes arrive in a read of their own
constexpr unsigned char kEventIntroducer = 0xff;  // the next byte chooses an event

// The quit keys a screen is given after the input ran out, before the program must end.
constexpr int kQuitKeyBound = 24;

// Where the program is when the terminal checks it.
enum class CheckPoint { Shown, Waiting, KeyTaken };

class ProgramTerminal : public Terminal {
 public:
  using Clock = KeyDecoder::Clock;

  // `check` runs whenever the program shows the screen, waits for a key or takes one: after
  // every key it was given.
  ProgramTerminal(std::string_view input, bool utf8Input, std::function<void(CheckPoint)> check);

  void present(const CellGrid& grid, CursorPosition cursor) override;
  bool waitForKey(std::chrono::milliseconds timeout) override;
  std::string takeKey() override;
  void tone(double, double) override {}
  void bell() override {}

  const CellGrid& shown() const { return shown_; }
  int quitKeysGiven() const { return quitKeysGiven_; }

 private:
  bool takeNextRead();
  void accept(std::string_view bytes);
  void runEvent(unsigned char event);
  void suspendAndContinue();
  void throwIfHungUp() const;
  bool decodedKeyWaits();
  void giveQuitKey();

  std::string_view input_;
  std::function<void(CheckPoint)> check_;
  KeyDecoder decoder_;
  Clock::time_point now_{};
  CellGrid shown_{};
  int rows_ = 25;
  int columns_ = 80;
  int hangUpStatus_ = 0;  // the exit status of a signal that ends the program, once it came
  std::deque<std::string> quitKeys_;
  int quitKeysGiven_ = 0;
};

}  // namespace qv::fuzzing
