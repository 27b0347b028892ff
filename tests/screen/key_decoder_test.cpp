// Key decoding from terminal bytes: sequences, Esc timing, UTF-8 and swallowed junk.
#include "screen/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/text_console.h"

namespace qv {
namespace {

using Clock = KeyDecoder::Clock;
using std::chrono::milliseconds;

// The sequences of a terminal in keypad transmit mode, as its description gives them.
std::vector<KeySequence> xtermKeys() {
  return {{"\x1bOA", key::kUp},      {"\x1bOB", key::kDown},     {"\x1bOD", key::kLeft},
          {"\x1bOC", key::kRight},   {"\x1bOH", key::kHome},     {"\x1bOF", key::kEnd},
          {"\x1b[5~", key::kPageUp}, {"\x1b[6~", key::kPageDown}};
}

// Every key decoded from `bytes` arriving at once, including those that only the escape
// delay completes.
std::vector<std::string> keysOf(const std::string& bytes, bool utf8 = true) {
  KeyDecoder decoder(xtermKeys(), utf8);
  const Clock::time_point start{};
  decoder.feed(bytes, start);
  std::vector<std::string> keys;
  for (std::string k; !(k = decoder.takeKey(start)).empty();) keys.push_back(k);
  for (std::string k; !(k = decoder.takeKey(start + milliseconds(30))).empty();) {
    keys.push_back(k);
  }
  return keys;
}

const std::string kUp = key::extended(key::kUp);
const std::string kDown = key::extended(key::kDown);
const std::string kLeft = key::extended(key::kLeft);
const std::string kRight = key::extended(key::kRight);
const std::string kHome = key::extended(key::kHome);
const std::string kEnd = key::extended(key::kEnd);
const std::string kPgUp = key::extended(key::kPageUp);
const std::string kPgDn = key::extended(key::kPageDown);

// An extended key by its scan code.
std::string fn(unsigned char scanCode) {
  return key::extended(scanCode);
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> keys;
};

TEST(KeyDecoder, DecodesByteSequencesIntoKeyStrings) {
  const std::vector<Case> cases = {
      {"plain letters", "aQ8", {"a", "Q", "8"}},
      {"Enter as CR and as LF", "\r\n", {"\r", "\r"}},
      {"Backspace both ways, as sent", "\b\x7f", {"\b", "\x7f"}},
      {"terminal's own cursor keys", "\x1bOA\x1bOB\x1bOD\x1bOC", {kUp, kDown, kLeft, kRight}},
      {"terminal's own Home End PgUp PgDn",
       "\x1bOH\x1bOF\x1b[5~\x1b[6~",
       {kHome, kEnd, kPgUp, kPgDn}},
      {"CSI cursor keys",
       "\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F",
       {kUp, kDown, kRight, kLeft, kHome, kEnd}},
      {"CSI editing keys", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {kHome, kEnd, kHome, kEnd}},
      {"cursor key with a modifier", "\x1b[1;5A\x1b[5;2~", {kUp, kPgUp}},
      {"keypad Enter and digits", "\x1bOM\x1bOq\x1bOy", {"\r", "1", "9"}},
      {"lone Esc after the delay", "\x1b", {"\x1b"}},
      {"Esc then a letter", "\x1bx", {"\x1b", "x"}},
      {"two Escs", "\x1b\x1b", {"\x1b", "\x1b"}},
      {"unknown CSI swallowed whole", "\x1b[2~\x1b[16~\x1b[?1;2cZ", {"Z"}},
      {"unknown SS3 swallowed", "\x1bOZa", {"a"}},
      {"function keys F1-F4 and F5-F12",
       "\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[23~\x1b[24~",
       {fn(59), fn(62), fn(63), fn(68), fn(133), fn(134)}},
      {"function keys with Shift, Ctrl and Alt",
       "\x1b[1;2P\x1b[15;5~\x1b[1;3Q\x1b[21;3~\x1b[24;3~\x1b[12;7~",
       {fn(84), fn(98), fn(105), fn(113), fn(140), fn(105)}},
      {"console function keys", "\x1b[[A\x1b[[E\x1b[[Zb", {fn(59), fn(63), "b"}},
      {"unfinished CSI swallowed after the delay", "\x1b[12", {}},
      {"CSI broken off by a control byte", "\x1b[1\rq", {"\r", "q"}},
      {"code 0 never delivered alone", std::string("\0H", 2), {"H"}},
      {"UTF-8 letters as code page 437", "\xc3\xa9\xc3\x84\xc2\xbd", {"\x82", "\x8e", "\xab"}},
      {"UTF-8 outside code page 437 dropped",
       "\xe2\x82\xac"
       "x",
       {"x"}},
      // The pictures that code page 437 shows for control codes are typed as glyphs, never
      // as the keys whose codes they share.
      {"the note glyph is no Enter", "\xe2\x99\xaa", {}},
      {"the left arrow glyph is no Esc", "\xe2\x86\x90", {}},
      {"the inverse circle glyph is no line feed", "\xe2\x97\x99", {}},
      {"the inverse bullet glyph is no Backspace", "\xe2\x97\x98", {}},
      {"the house glyph is no Delete", "\xe2\x8c\x82", {}},
      {"glyphs of the other control codes are no keys either",
       "\xe2\x98\xba\xe2\x86\x92\xe2\x96\xb2\xe2\x80\xa2"
       "a",
       {"a"}},
      {"overlong forms of Enter and Esc dropped",
       "\xc0\x8d\xc0\x9b\xe0\x80\x8d"
       "b",
       {"b"}},
      {"broken UTF-8 dropped",
       "\xa9\xc3"
       "a",
       {"a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keysOf(c.bytes), c.keys) << c.name;
  }
}

TEST(KeyDecoder, WithoutUtf8HighBytesAreCodes) {
  EXPECT_EQ(keysOf("\x82\xc4", false), (std::vector<std::string>{"\x82", "\xc4"}));
  // The UTF-8 of the note glyph, read as three codes of the code page: no Enter among them.
  EXPECT_EQ(keysOf("\xe2\x99\xaa", false), (std::vector<std::string>{"\xe2", "\x99", "\xaa"}));
}

// The work of decoding `total` bytes of `filler` behind `lead`, fed in reads of 256 bytes
// (as the terminal reads them) or all at once, followed by `tail`: the bytes examined, and
// the keys decoded.
struct DecodingWork {
  std::size_t examined;
  std::vector<std::string> keys;
};
DecodingWork decodingWork(const std::string& lead, char filler, std::size_t total,
                          const std::string& tail, std::size_t readSize) {
  KeyDecoder decoder(xtermKeys(), true);
  const Clock::time_point start{};
  std::string bytes = lead + std::string(total, filler) + tail;
  for (std::size_t at = 0; at < bytes.size(); at += readSize)
    decoder.feed(std::string_view(bytes).substr(at, readSize), start);
  DecodingWork work{0, {}};
  for (std::string k; !(k = decoder.takeKey(start + milliseconds(30))).empty();)
    work.keys.push_back(k);
  work.examined = decoder.bytesExamined();
  return work;
}

// A paste of a quarter megabyte behind a lone "ESC [" costs work in proportion to its bytes:
// sixteen times the bytes, sixteen times the work (a rescan of the sequence on every read would
// make it 256 times), and a few bytes examined per byte.
TEST(KeyDecoder, WorkGrowsInProportionToTheInput) {
  struct WorkCase {
    const char* what;
    std::string lead;
    char filler;
    std::string tail;
    std::size_t readSize;
    std::vector<std::string> keys;  // of the tail, after the filler
  };
  const std::size_t kSmall = 16 * 1024;
  const std::size_t kLarge = 16 * kSmall;
  const WorkCase cases[] = {
      {"parameter bytes of an unfinished CSI, read by read", "\x1b[", '1', "~x", 256, {"x"}},
      {"intermediate bytes of an unfinished CSI, read by read", "\x1b[1", ' ', "~x", 256, {"x"}},
      {"parameter bytes, a byte a read", "\x1b[", ';', "Ay", 1, {"y"}},
      {"keys fed at once", "", 'k', "z", kLarge * 2, {}},
  };
  for (const WorkCase& c : cases) {
    const DecodingWork small = decodingWork(c.lead, c.filler, kSmall, c.tail, c.readSize);
    const DecodingWork large = decodingWork(c.lead, c.filler, kLarge, c.tail, c.readSize);
    EXPECT_LE(large.examined, small.examined * 17) << c.what;
    EXPECT_LE(large.examined, 64 * kLarge) << c.what;
    if (c.filler != 'k') {
      EXPECT_EQ(large.keys, c.keys) << c.what;
    } else {
      EXPECT_EQ(large.keys.size(), kLarge + 1) << c.what;
    }
  }
}

TEST(KeyDecoder, HoldsAnEscBackUntilTheDelayPasses) {
  KeyDecoder decoder(xtermKeys(), true);
  const Clock::time_point start{};
  decoder.feed("\x1b", start);
  EXPECT_FALSE(decoder.hasKey(start + milliseconds(10)));
  ASSERT_TRUE(decoder.deadline().has_value());
  EXPECT_EQ(*decoder.deadline(), start + kEscapeDelay);
  EXPECT_EQ(decoder.takeKey(start + kEscapeDelay), "\x1b");
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(KeyDecoder, JoinsASequenceThatArrivesInPieces) {
  KeyDecoder decoder(xtermKeys(), true);
  const Clock::time_point start{};
  decoder.feed("\x1b", start);
  decoder.feed("O", start + milliseconds(5));
  EXPECT_EQ(decoder.takeKey(start + milliseconds(20)), "");
  decoder.feed("A", start + milliseconds(20));
  EXPECT_EQ(decoder.takeKey(start + milliseconds(20)), kUp);
}

TEST(KeyDecoder, PrefersTheTerminalsOwnSequence) {
  // A terminal whose Home key sends what is elsewhere the CSI form of another key.
  KeyDecoder decoder({{"\x1b[2~", key::kHome}}, true);
  decoder.feed("\x1b[2~", Clock::time_point{});
  EXPECT_EQ(decoder.takeKey(Clock::time_point{}), kHome);
}

}  // namespace
}  // namespace qv
