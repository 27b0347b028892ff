// A terminal for benchmarks: shows nothing and always has the same key ready, so every wait
// of a screen goes on at once and a whole screen can be drawn over and over.
#pragma once

#include <string>
#include <utility>

#include "screen/terminal.h"

namespace qv::bench {

class AnsweringTerminal : public Terminal {
 public:
  explicit AnsweringTerminal(std::string answer) : answer_(std::move(answer)) {}

  void present(const CellGrid&, CursorPosition) override {}
  bool waitForKey(std::chrono::milliseconds) override { return true; }
  std::string takeKey() override { return answer_; }
  void tone(double, double) override {}
  void bell() override {}

 private:
  std::string answer_;
};

}  // namespace qv::bench
