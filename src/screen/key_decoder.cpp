// Decoding of terminal input: escape sequences, UTF-8 characters and plain bytes.
#include "screen/key_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "screen/cp437.h"
#include "screen/text_console.h"

namespace qv {

namespace {
constexpr char kEscape = '\x1b';

bool isParameterByte(char c) {
  return c >= 0x30 && c <= 0x3f;
}
bool isIntermediateByte(char c) {
  return c >= 0x20 && c <= 0x2f;
}
bool isFinalByte(char c) {
  return c >= 0x40 && c <= 0x7e;
}

// The extended key that a cursor-key final byte (CSI or SS3) names, if any.
std::string cursorKey(char finalByte) {
  switch (finalByte) {
    case 'A':
      return key::extended(key::kUp);
    case 'B':
      return key::extended(key::kDown);
    case 'C':
      return key::extended(key::kRight);
    case 'D':
      return key::extended(key::kLeft);
    case 'H':
      return key::extended(key::kHome);
    case 'F':
      return key::extended(key::kEnd);
    default:
      return {};
  }
}

// Function key F1-F12 with the modifier parameter of its sequence (1 none; 1 plus 1 for
// Shift, 2 for Alt, 4 for Ctrl) as the scan code the keyboard gives it: F1-F10 59-68,
// Shift 84-93, Ctrl 94-103, Alt 104-113; F11 and F12 133-134, Shift 135-136, Ctrl 137-138,
// Alt 139-140. Of several modifiers, Alt counts before Ctrl before Shift.
std::string functionKey(int number, int modifier) {
  const int held = modifier > 1 ? modifier - 1 : 0;
  const bool shift = held & 1;
  const bool alt = held & 2;
  const bool ctrl = held & 4;
  if (number <= 10) {
    const int first = alt ? 104 : ctrl ? 94 : shift ? 84 : 59;
    return key::extended(static_cast<unsigned char>(first + number - 1));
  }
  const int first = alt ? 139 : ctrl ? 137 : shift ? 135 : 133;
  return key::extended(static_cast<unsigned char>(first + number - 11));
}

// The modifier parameter of a sequence's parameters ("15;3" gives 3), 1 when there is none.
int modifierOf(std::string_view parameters) {
  const std::size_t separator = parameters.find(';');
  if (separator == std::string_view::npos || separator + 1 >= parameters.size())
    return 1;
  int modifier = 0;
  for (char c : parameters.substr(separator + 1)) {
    if (c < '0' || c > '9' || modifier > 16)
      return 1;
    modifier = modifier * 10 + (c - '0');
  }
  return modifier;
}

// F1-F12 by the number of their "n~" sequence, 0 for another number.
int functionKeyNumber(std::string_view number) {
  static constexpr std::array<std::pair<std::string_view, int>, 12> kNumbers{{{"11", 1},
                                                                              {"12", 2},
                                                                              {"13", 3},
                                                                              {"14", 4},
                                                                              {"15", 5},
                                                                              {"17", 6},
                                                                              {"18", 7},
                                                                              {"19", 8},
                                                                              {"20", 9},
                                                                              {"21", 10},
                                                                              {"23", 11},
                                                                              {"24", 12}}};
  for (const auto& [text, function] : kNumbers) {
    if (number == text)
      return function;
  }
  return 0;
}

// CSI keys: cursor keys (also with a modifier, "1;5A"), the "n~" editing and function keys,
// and F1-F4 with a modifier ("1;3P").
std::string csiKey(std::string_view parameters, char finalByte) {
  if (finalByte == '~') {
    const std::string_view number = parameters.substr(0, parameters.find(';'));
    if (const int function = functionKeyNumber(number))
      return functionKey(function, modifierOf(parameters));
    if (number == "1" || number == "7")
      return key::extended(key::kHome);
    if (number == "4" || number == "8")
      return key::extended(key::kEnd);
    if (number == "5")
      return key::extended(key::kPageUp);
    if (number == "6")
      return key::extended(key::kPageDown);
    return {};
  }
  if (!parameters.empty() && parameters.substr(0, 2) != "1;")
    return {};
  if (finalByte >= 'P' && finalByte <= 'S')
    return functionKey(finalByte - 'P' + 1, modifierOf(parameters));
  return cursorKey(finalByte);
}

// SS3 keys: cursor keys and, in application keypad mode, the keypad's Enter and digits.
std::string ss3Key(char finalByte) {
  if (finalByte == 'M')
    return std::string(1, key::kEnter);
  if (finalByte >= 'P' && finalByte <= 'S')
    return functionKey(finalByte - 'P' + 1, 1);
  if (finalByte >= 'p' && finalByte <= 'y')
    return std::string(1, char('0' + finalByte - 'p'));
  switch (finalByte) {
    case 'j':
      return "*";
    case 'k':
      return "+";
    case 'l':
      return ",";
    case 'm':
      return "-";
    case 'n':
      return ".";
    case 'o':
      return "/";
    case 'X':
      return "=";
    default:
      return cursorKey(finalByte);
  }
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> terminalKeys, bool utf8Input)
    : terminalKeys_(std::move(terminalKeys)), utf8Input_(utf8Input) {
  std::erase_if(terminalKeys_,
                [](const KeySequence& k) { return k.bytes.size() < 2 || k.bytes[0] != kEscape; });
}

void KeyDecoder::feed(std::string_view bytes, Clock::time_point now) {
  if (bytes.empty())
    return;
  pending_.append(bytes);
  lastByteAt_ = now;
  decodeAvailable(now);
}

bool KeyDecoder::hasKey(Clock::time_point now) {
  decodeAvailable(now);
  return !keys_.empty();
}

std::string KeyDecoder::takeKey(Clock::time_point now) {
  if (!hasKey(now))
    return {};
  std::string next = std::move(keys_.front());
  keys_.pop_front();
  return next;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  if (pending_.empty())
    return std::nullopt;
  return lastByteAt_ + kEscapeDelay;
}

// Decodes from the front of `pending_`, and drops what was decoded once at the end, so that
// a long run of keys fed at once is not moved up after every key.
void KeyDecoder::decodeAvailable(Clock::time_point now) {
  const bool timedOut = now - lastByteAt_ >= kEscapeDelay;
  std::size_t start = 0;
  while (start < pending_.size()) {
    Decoded decoded = decodeOne(std::string_view(pending_).substr(start), timedOut);
    if (decoded.match == Match::Incomplete)
      break;
    if (decoded.match == Match::Key)
      keys_.push_back(std::move(decoded.key));
    start += decoded.length;
    parametersEnd_ = 0;
    scannedTo_ = 0;
  }
  pending_.erase(0, start);
}

KeyDecoder::Decoded KeyDecoder::decodeOne(std::string_view pending, bool timedOut) {
  ++bytesExamined_;
  const unsigned char first = static_cast<unsigned char>(pending[0]);
  if (first == kEscape)
    return decodeEscape(pending, timedOut);
  if (first >= 0x80 && utf8Input_)
    return decodeUtf8(pending, timedOut);
  // A lone code 0 would read as the first half of an extended key.
  if (first == 0)
    return swallowed(1);
  if (first == '\n')
    return keyOf(1, std::string(1, key::kEnter));
  return keyOf(1, std::string(1, static_cast<char>(first)));
}

std::optional<KeyDecoder::Decoded> KeyDecoder::decodeTerminalKey(std::string_view pending,
                                                                 bool timedOut) {
  const KeySequence* longest = nullptr;
  bool longerMayCome = false;
  for (const KeySequence& candidate : terminalKeys_) {
    bytesExamined_ += std::min(candidate.bytes.size(), pending.size());
    if (pending.starts_with(candidate.bytes)) {
      if (!longest || candidate.bytes.size() > longest->bytes.size())
        longest = &candidate;
    } else if (std::string_view(candidate.bytes).starts_with(pending)) {
      longerMayCome = true;
    }
  }
  if (longerMayCome && !timedOut)
    return incomplete();
  if (longest)
    return keyOf(longest->bytes.size(), key::extended(longest->scanCode));
  return std::nullopt;
}

KeyDecoder::Decoded KeyDecoder::decodeEscape(std::string_view pending, bool timedOut) {
  if (pending.size() == 1) {
    if (timedOut)
      return keyOf(1, std::string(1, key::kEsc));
    return incomplete();
  }
  // A sequence scanned on from an earlier read is none of the terminal's own: it was then
  // neither one of them nor the beginning of one.
  if (scannedTo_ == 0) {
    if (const auto known = decodeTerminalKey(pending, timedOut))
      return *known;
  }
  const char introducer = pending[1];
  if (introducer != '[' && introducer != 'O') {
    // Esc followed by an ordinary key (or a second Esc): two keys.
    return keyOf(1, std::string(1, key::kEsc));
  }
  // The console's F1-F5: Esc [ [ and a letter A-E.
  if (introducer == '[' && pending.size() > 2 && pending[2] == '[') {
    if (pending.size() < 4)
      return timedOut ? swallowed(pending.size()) : incomplete();
    const char letter = pending[3];
    if (letter >= 'A' && letter <= 'E')
      return keyOf(4, functionKey(letter - 'A' + 1, 1));
    return swallowed(4);
  }
  // Parameter bytes, then intermediate bytes, from where an earlier read left off.
  std::size_t end = std::max<std::size_t>(scannedTo_, 2);
  std::size_t parametersEnd = scannedTo_ == 0 ? 2 : parametersEnd_;
  if (end == parametersEnd) {
    while (end < pending.size() && isParameterByte(pending[end])) ++end;
    parametersEnd = end;
  }
  while (end < pending.size() && isIntermediateByte(pending[end])) ++end;
  bytesExamined_ += end - std::max<std::size_t>(scannedTo_, 2);
  if (end == pending.size()) {
    if (timedOut)
      return swallowed(end);
    parametersEnd_ = parametersEnd;
    scannedTo_ = end;
    return incomplete();
  }
  if (!isFinalByte(pending[end]))
    return swallowed(end);  // broken off
  const std::string_view parameters = pending.substr(2, parametersEnd - 2);
  const bool plain = parametersEnd == end;
  const char finalByte = pending[end];
  std::string key;
  if (introducer == '[' && plain)
    key = csiKey(parameters, finalByte);
  if (introducer == 'O' && plain && parameters.empty())
    key = ss3Key(finalByte);
  if (key.empty())
    return swallowed(end + 1);
  return keyOf(end + 1, key);
}

KeyDecoder::Decoded KeyDecoder::decodeUtf8(std::string_view pending, bool timedOut) {
  // Called for a byte above ASCII only, so a length of 1 never comes back.
  const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(pending[0]));
  if (length == 0)
    return swallowed(1);
  std::size_t have = 1;
  while (have < length && have < pending.size() &&
         isUtf8Continuation(static_cast<unsigned char>(pending[have]))) {
    ++have;
  }
  bytesExamined_ += have - 1;
  if (have < length) {
    if (have == pending.size() && !timedOut)
      return incomplete();
    return swallowed(have);
  }
  // Only the upper half of the code page arrives this way: ASCII comes as itself, and the
  // pictures of the control codes are no keys.
  const unsigned char code = cp437CodeOf(utf8CodePoint(pending.substr(0, length)));
  if (code < 0x80)
    return swallowed(length);
  return keyOf(length, std::string(1, static_cast<char>(code)));
}

}  // namespace qv
