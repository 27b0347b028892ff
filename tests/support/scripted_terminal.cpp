// The scripted terminal's queue and records.
#include "support/scripted_terminal.h"

#include "screen/text_console.h"

namespace qv::testing {

std::string upKey() {
  return key::extended(key::kUp);
}
std::string downKey() {
  return key::extended(key::kDown);
}
std::string leftKey() {
  return key::extended(key::kLeft);
}
std::string rightKey() {
  return key::extended(key::kRight);
}
std::string homeKey() {
  return key::extended(key::kHome);
}
std::string endKey() {
  return key::extended(key::kEnd);
}
std::string pageUpKey() {
  return key::extended(key::kPageUp);
}
std::string pageDownKey() {
  return key::extended(key::kPageDown);
}

void ScriptedTerminal::queueKeys(std::initializer_list<std::string> keys) {
  keys_.insert(keys_.end(), keys);
}

void ScriptedTerminal::queueTyping(const std::string& text) {
  for (char c : text) keys_.push_back(std::string(1, c));
}

void ScriptedTerminal::present(const CellGrid& grid, CursorPosition cursor) {
  shown_ = grid;
  cursor_ = cursor;
  presented_.push_back(grid);
}

bool ScriptedTerminal::waitForKey(std::chrono::milliseconds timeout) {
  if (timeout.count() < 0)
    waits_.push_back(shown_);
  if (!keys_.empty())
    return true;
  if (timeout.count() < 0)
    throw ScriptEnded{};
  timedWaits.push_back(timeout);
  return false;
}

std::string ScriptedTerminal::takeKey() {
  if (keys_.empty())
    return "";
  std::string next = keys_.front();
  keys_.pop_front();
  return next;
}

void ScriptedTerminal::tone(double frequency, double ticks) {
  sounds.push_back({Sound::Kind::Tone, frequency, ticks});
}

void ScriptedTerminal::bell() {
  sounds.push_back(bellSound());
}

}  // namespace qv::testing
