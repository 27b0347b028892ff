// Reading the honours file: one row a line, its first field naming its section.
#include "printing/honours.h"

#include <fcntl.h>

#include <algorithm>
#include <array>

#include "data/data_file_failure.h"
#include "data/data_files.h"
#include "data/file_bytes.h"
#include "printing/blanks.h"
#include "printing/file_naming.h"
#include "screen/cp437.h"

namespace qv {

namespace {
// The fields of one row: no section has more than eight, and a row with more is refused.
struct Fields {
  std::array<std::string_view, 9> at{};
  std::size_t count = 0;  // up to one past the room: too many
  std::string_view operator[](std::size_t i) const { return at[i]; }
  std::size_t size() const { return count; }
};

Fields fieldsOf(std::string_view line) {
  Fields fields;
  for (std::size_t from = 0;;) {
    const std::size_t to = line.find('\t', from);
    if (fields.count < fields.at.size())
      fields.at[fields.count] = line.substr(from, to == std::string_view::npos ? to : to - from);
    ++fields.count;
    if (to == std::string_view::npos)
      return fields;
    from = to + 1;
  }
}

HonoursLeader leaderOf(const Fields& f) {
  return {std::string(f[1]), std::string(f[2]), std::string(f[3]), std::string(f[4]),
          std::string(f[5]), std::string(f[6]), std::string(f[7])};
}

// One section: its name, the number of fields after the name, and where a row goes.
struct Section {
  std::string_view name;
  std::size_t fields;
  void (*take)(Honours&, const Fields&);
};

const std::array<Section, 9> kSections{{
    {"player", 3,
     [](Honours& h, const Fields& f) {
       h.players.insert_or_assign(f[1], HonoursPlayer{f[2], f[3]});
     }},
    {"award", 6,
     [](Honours& h, const Fields& f) {
       h.awardPlayers.insert_or_assign(
           awardKey(f[1].empty() ? ' ' : f[1][0], f[2], f[3], f[4], f[5]), f[6]);
     }},
    {"wins", 7, [](Honours& h, const Fields& f) { h.wins.push_back(leaderOf(f)); }},
    {"strikeouts", 7, [](Honours& h, const Fields& f) { h.strikeouts.push_back(leaderOf(f)); }},
    {"pennant", 5,
     [](Honours& h, const Fields& f) {
       h.pennants.push_back({std::string(f[1]), std::string(f[2]), std::string(f[3]),
                             std::string(f[4]), std::string(f[5])});
     }},
    {"perfect_game", 3,
     [](Honours& h, const Fields& f) {
       h.perfectGamePlayers[perfectGameKey(f[1], f[2])] = std::string(f[3]);
     }},
    {"career", 4,
     [](Honours& h, const Fields& f) {
       h.careers.push_back(
           {std::string(f[1]), std::string(f[2]), std::string(f[3]), std::string(f[4])});
     }},
    {"nickname", 2, [](Honours& h, const Fields& f) { h.nicknames[std::string(f[1])] = f[2]; }},
    {"city", 2, [](Honours& h, const Fields& f) { h.cities[std::string(f[1])] = f[2]; }},
}};

// What is wrong with the text of a line, or nothing: its values reach standard output as
// they are, so they must be UTF-8 that drives nothing, with no control character but the
// tabs between fields (C0, DEL, or C1: U+0080 to U+009F).
std::string_view faultOfText(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte < 0x80) {  // most of the file: checked without decoding
      if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
        return "a control character";
      ++at;
      continue;
    }
    const std::size_t length = utf8SequenceLength(byte);
    if (length == 0 || at + length > line.size())
      return "not UTF-8";
    for (std::size_t i = 1; i < length; ++i) {
      if (!isUtf8Continuation(static_cast<unsigned char>(line[at + i])))
        return "not UTF-8";
    }
    const char32_t c = utf8CodePoint(line.substr(at, length));
    if (c < 0xA0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || (length == 3 && c < 0x800) ||
        (length == 4 && c < 0x10000))
      return c < 0xA0 && c >= 0x80 ? "a control character" : "not UTF-8";
    at += length;
  }
  return {};
}
}  // namespace

AwardKey awardKey(char code, std::string_view year, std::string_view league,
                  std::string_view shownLast, std::string_view shownFirst) {
  return {code, withoutBlanksAround(year), withoutBlanksAround(league),
          withoutBlanksAround(shownLast), withoutBlanksAround(shownFirst)};
}

std::size_t AwardKeyHash::operator()(const AwardKey& key) const {
  std::size_t hash = static_cast<unsigned char>(key.code);
  for (const std::string_view part : {key.year, key.league, key.shownLast, key.shownFirst})
    hash = hash * 1000003 ^ std::hash<std::string_view>{}(part);
  return hash;
}

std::string perfectGameKey(std::string_view year, std::string_view shownLast) {
  return std::string(withoutBlanksAround(year)) + "\t" +
         std::string(withoutBlanksAround(shownLast));
}

Honours parseHonours(std::string file) {
  Honours honours;
  honours.text = std::make_shared<const std::string>(std::move(file));
  const std::string_view bytes = *honours.text;
  // Room for the bundled file's rows at once, rather than rehashing as they come.
  honours.players.reserve(4096);
  honours.awardPlayers.reserve(4096);
  std::size_t lineNumber = 0;
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', from), bytes.size());
    const std::string_view line = bytes.substr(from, end - from);
    from = end + 1;
    ++lineNumber;
    if (line.empty() || line.starts_with('#'))
      continue;
    const auto where = [lineNumber] { return "line " + std::to_string(lineNumber) + ": "; };
    if (const std::string_view fault = faultOfText(line); !fault.empty())
      throw DataFileFailure("", where() + std::string(fault));
    const Fields fields = fieldsOf(line);
    const auto section = std::find_if(kSections.begin(), kSections.end(),
                                      [&fields](const Section& s) { return s.name == fields[0]; });
    if (section == kSections.end())
      throw DataFileFailure("", where() + "no section is called '" + std::string(fields[0]) + "'");
    if (fields.size() != section->fields + 1)
      throw DataFileFailure("", where() + "a " + std::string(section->name) + " row has " +
                                    std::to_string(section->fields) + " fields, not " +
                                    std::to_string(fields.size() - 1));
    section->take(honours, fields);
  }
  return honours;
}

Honours readHonours(const DataDirectory& directory) {
  Honours honours;
  const std::string_view name = data_file::kHonours.opened;
  readNamingFile(directory, name, [&] {
    const OwnedDescriptor file(
        openDataFile(locateDataFile(directory, name), O_RDONLY, kHonoursSizeBound, name));
    if (file.get() < 0)
      throw DataFileFailure(name, "cannot be opened");
    honours = parseHonours(readWholeFile(file.get(), kHonoursSizeBound, name));
  });
  return honours;
}

const HonoursPlayer* playerOf(const Honours& honours, std::string_view id) {
  const auto found = honours.players.find(id);
  return found == honours.players.end() ? nullptr : &found->second;
}

std::string fullSpelling(const NameMap& names, std::string_view shown) {
  const auto found = names.find(shown);
  return found == names.end() ? std::string(shown) : found->second;
}

}  // namespace qv
