// Terminal input bytes turned into the program's key strings.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A byte sequence that a terminal sends for an extended key, and the key's scan code.
struct KeySequence {
  std::string bytes;
  unsigned char scanCode;
};

// How long a lone Esc waits for the rest of a sequence before it counts as the Esc key.
constexpr std::chrono::milliseconds kEscapeDelay{25};

// Decodes bytes as they arrive into key strings: one character, or the character of code 0
// and a scan code for an extended key. The sequences of the terminal's own description come
// first; the common CSI and SS3 forms are understood as well, and the function keys F1-F12,
// alone or with Shift, Ctrl or Alt, arrive with the scan codes a PC keyboard gives them. Enter is
// 13 (an LF too); an escape sequence that names no key is swallowed whole; a lone Esc becomes the
// Esc key once `kEscapeDelay` has passed without a continuation. With `utf8Input`, characters that
// code page 437 holds are delivered as their code, others are dropped. Every byte is looked at a
// bounded number of times, however the input is split into reads: a sequence left
// unfinished is scanned on from where the last read ended, not from its beginning.
class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  KeyDecoder(std::vector<KeySequence> terminalKeys, bool utf8Input);

  // Appends bytes read at `now`.
  void feed(std::string_view bytes, Clock::time_point now);

  // The next complete key, or "" when none is complete at `now`.
  std::string takeKey(Clock::time_point now);

  // Whether a key can be taken at `now`, consuming nothing.
  bool hasKey(Clock::time_point now);

  // When the bytes held back (an Esc that may begin a sequence) become complete by waiting;
  // empty when nothing is held back.
  std::optional<Clock::time_point> deadline() const;

  // How many bytes the decoding has looked at so far: the measure of its work, which grows
  // in proportion to the bytes fed.
  std::size_t bytesExamined() const { return bytesExamined_; }

 private:
  enum class Match { Key, Swallow, Incomplete };
  struct Decoded {
    Match match;
    std::size_t length = 0;
    std::string key;
  };
  static Decoded incomplete() { return {Match::Incomplete, 0, {}}; }
  static Decoded swallowed(std::size_t length) { return {Match::Swallow, length, {}}; }
  static Decoded keyOf(std::size_t length, std::string key) {
    return {Match::Key, length, std::move(key)};
  }

  void decodeAvailable(Clock::time_point now);
  Decoded decodeOne(std::string_view pending, bool timedOut);
  Decoded decodeEscape(std::string_view pending, bool timedOut);
  Decoded decodeUtf8(std::string_view pending, bool timedOut);
  std::optional<Decoded> decodeTerminalKey(std::string_view pending, bool timedOut);

  std::vector<KeySequence> terminalKeys_;
  bool utf8Input_;
  std::string pending_;  // bytes not yet decoded: only ever an unfinished sequence
  // Of an unfinished CSI or SS3 sequence in `pending_`: where its parameter bytes end and
  // how far its parameter and intermediate bytes have been scanned (0: not begun).
  std::size_t parametersEnd_ = 0;
  std::size_t scannedTo_ = 0;
  std::size_t bytesExamined_ = 0;
  Clock::time_point lastByteAt_{};
  std::deque<std::string> keys_;  // decoded, not yet taken
};

}  // namespace qv
