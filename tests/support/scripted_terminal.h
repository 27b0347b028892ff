// A terminal for tests: keys come from a queue, sounds are recorded, and every grid the
// console shows is kept.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "screen/terminal.h"

namespace qv::testing {

// Thrown when the program waits for a key and the script has none left.
struct ScriptEnded {};

struct Sound {
  enum class Kind { Tone, Bell } kind;
  double frequency = 0;
  double ticks = 0;
  friend bool operator==(const Sound&, const Sound&) = default;
};

inline Sound errorTone() {
  return {Sound::Kind::Tone, 200, 2};
}
inline Sound menuClick() {
  return {Sound::Kind::Tone, 125, 0.1};
}
inline Sound bellSound() {
  return {Sound::Kind::Bell};
}

// Key strings for scripts.
std::string upKey();
std::string downKey();
std::string leftKey();
std::string rightKey();
std::string homeKey();
std::string endKey();
std::string pageUpKey();
std::string pageDownKey();
inline const std::string kEnterKey = "\r";
inline const std::string kEscKey = "\x1b";

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::initializer_list<std::string> keys) : keys_(keys) {}

  // Queues key strings, one per element.
  void queueKeys(std::initializer_list<std::string> keys);
  // Queues every character of `text` as one key.
  void queueTyping(const std::string& text);

  void present(const CellGrid& grid, CursorPosition cursor) override;
  bool waitForKey(std::chrono::milliseconds timeout) override;
  std::string takeKey() override;
  void tone(double frequency, double ticks) override;
  void bell() override;

  // The grid shown last, and every grid shown when the program waited for a key.
  const CellGrid& shown() const { return shown_; }
  const std::vector<CellGrid>& waits() const { return waits_; }
  // Every grid shown, in order.
  const std::vector<CellGrid>& presented() const { return presented_; }
  CursorPosition cursor() const { return cursor_; }
  std::vector<Sound> sounds;
  std::vector<std::chrono::milliseconds> timedWaits;
  std::size_t keysLeft() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
  CellGrid shown_{};
  CursorPosition cursor_{};
  std::vector<CellGrid> waits_;
  std::vector<CellGrid> presented_;
};

}  // namespace qv::testing
