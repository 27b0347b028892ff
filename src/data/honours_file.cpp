// The honours file's frame: the table of contents and the end line read at opening, the
// parts on demand, each checked before any of its bytes is believed.
#include "data/honours_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "data/data_file_failure.h"
#include "data/data_files.h"
#include "data/file_bytes.h"
#include "data/tab_fields.h"
#include "data/utf8_text.h"

namespace qv {

struct HonoursFile::Source {
  explicit Source(int fd) : file(fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0)
      size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  }
  explicit Source(std::string bytes) : file(-1), memory(std::move(bytes)), size(memory.size()) {}

  OwnedDescriptor file;
  std::string memory;
  std::size_t size = 0;
};

namespace {

// A number as the frame writes it: kHonoursNumberWidth digits, or (`anyWidth`) at least one.
std::optional<std::size_t> numberOf(std::string_view text, bool anyWidth = false) {
  std::size_t value = 0;
  if (text.empty() || (!anyWidth && text.size() != kHonoursNumberWidth))
    return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<std::uint64_t> checksumOf(std::string_view text) {
  std::uint64_t value = 0;
  if (text.size() != 16)
    return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::string lineAt(std::size_t line) {
  return "line " + std::to_string(line) + ": ";
}

std::string partName(const HonoursPart& part) {
  return std::string(part.section->name) + (part.key.empty() ? "" : " " + std::string(part.key));
}
}  // namespace

HonoursFile HonoursFile::open(const DataDirectory& directory) {
  const std::string_view name = data_file::kHonours.opened;
  const DataFileLocation location = locateDataFile(directory, name);
  const std::string path = location.path.string();
  try {
    const int fd = openDataFile(location, O_RDONLY, kHonoursSizeBound, name);
    return HonoursFile(std::make_shared<const Source>(fd), path);
  } catch (const DataFileFailure& failure) {
    throw DataFileFailure(path, failure.problem);
  }
}

HonoursFile HonoursFile::over(std::string bytes) {
  return HonoursFile(std::make_shared<const Source>(std::move(bytes)), "");
}

void HonoursFile::damaged(const std::string& what) const {
  throw DataFileFailure(name_, what);
}

std::string HonoursFile::read(std::size_t offset, std::size_t bytes) const {
  if (source_->file.get() < 0)
    return source_->memory.substr(std::min(offset, source_->memory.size()), bytes);
  return readFileRange(source_->file.get(), offset, bytes, name_);
}

HonoursFile::HonoursFile(std::shared_ptr<const Source> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)) {
  const std::size_t size = source_->size;
  if (size == 0)
    damaged("empty");
  // The lines before the parts: the comment, the contents line and one line a part, which a
  // few kilobytes hold; read on where they do not. Each line as its place in the head.
  std::string head = read(0, std::min<std::size_t>(size, 4096));
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  const auto readLine = [&]() -> std::optional<std::string_view> {
    const std::size_t from = lines.empty() ? 0 : lines.back().first + lines.back().second + 1;
    std::size_t end;
    while ((end = head.find('\n', from)) == std::string::npos && head.size() < size)
      head += read(head.size(), std::min<std::size_t>(size - head.size(), 4096));
    if (end == std::string::npos)
      return std::nullopt;
    lines.emplace_back(from, end - from);
    return std::string_view(head).substr(from, end - from);
  };
  const std::optional<std::string_view> comment = readLine();
  if (!comment || !comment->starts_with('#'))
    damaged(lineAt(1) + "not the comment that begins the file");
  const std::optional<std::string_view> contentsLine = readLine();
  const std::vector<std::string_view> contents =
      contentsLine ? tabFields(*contentsLine) : std::vector<std::string_view>();
  const std::optional<std::size_t> declaredSize =
      contents.size() == 3 && contents[0] == kHonoursContents ? numberOf(contents[1])
                                                              : std::nullopt;
  const std::optional<std::size_t> partCount =
      declaredSize ? numberOf(contents[2]) : std::optional<std::size_t>();
  if (!partCount)
    damaged(lineAt(2) + "no table of contents");
  if (*declaredSize != size)
    damaged(std::to_string(size) + " bytes, where its table of contents says " +
            std::to_string(*declaredSize) + ": cut short or added to");
  for (std::size_t p = 0; p < *partCount; ++p) {
    if (!readLine())
      damaged(lineAt(lines.size() + 1) + "the table of contents ends before its last part");
  }
  head.resize(lines.back().first + lines.back().second + 1);
  head_ = std::make_unique<const std::string>(std::move(head));

  std::size_t next = head_->size();  // where the next part begins
  std::size_t firstLine = lines.size() + 1;
  std::size_t totalRows = 0;
  std::size_t lastSection = 0;
  parts_.reserve(*partCount);
  for (std::size_t l = 2; l < lines.size(); ++l) {
    // The eight fields of a part's line, and whether it has more.
    std::array<std::string_view, 8> f;
    std::size_t fieldCount = 0;
    for (std::string_view line = std::string_view(*head_).substr(lines[l].first, lines[l].second);;
         ++fieldCount) {
      const std::size_t tab = line.find('\t');
      if (fieldCount < f.size())
        f[fieldCount] = line.substr(0, tab);
      if (tab == std::string_view::npos)
        break;
      line.remove_prefix(tab + 1);
    }
    const auto where = [l] { return lineAt(l + 1); };
    if (fieldCount + 1 != f.size() || f[0] != kHonoursPart)
      damaged(where() + "not a part of the table of contents");
    const HonoursSection* section = honoursSectionNamed(f[1]);
    if (section == nullptr)
      damaged(where() + "no section is called '" + std::string(f[1]) + "'");
    const auto offset = numberOf(f[3]), bytes = numberOf(f[4]), rows = numberOf(f[5]),
               first = numberOf(f[6]);
    const auto checksum = checksumOf(f[7]);
    if (!offset || !bytes || !rows || !first || !checksum)
      damaged(where() + "a number of the part is not written as the table of contents writes it");
    const HonoursPart part{section, f[2], *offset, *bytes, *rows, *first, *checksum};
    std::size_t place = 0;
    while (kHonoursSections[place] != section) ++place;
    if (place < lastSection || part.offset != next || part.line != firstLine ||
        part.bytes > size - std::min(size, part.offset))
      damaged(where() + "the part " + partName(part) + " is out of its place");
    if (section->keyed == part.key.empty() ||
        std::any_of(parts_.begin(), parts_.end(), [&part](const HonoursPart& before) {
          return before.section == part.section && before.key == part.key;
        }))
      damaged(where() + "the part " + partName(part) + " has no key of its own");
    lastSection = place;
    next += part.bytes;
    firstLine += part.rows;
    totalRows += part.rows;
    parts_.push_back(part);
  }
  // The end line: the rows of every part, and the sum of the lines before them.
  const std::string end = read(next, size - next);
  const std::string expected = std::string(kHonoursEnd) + "\t" + std::to_string(totalRows) + "\t";
  const std::optional<std::uint64_t> headSum =
      end.starts_with(expected) && end.ends_with('\n') && end.size() == expected.size() + 17
          ? checksumOf(std::string_view(end).substr(expected.size(), 16))
          : std::nullopt;
  if (!headSum)
    damaged(lineAt(firstLine) + "not the end line \"" + expected +
            "SUM\" that follows the last part");
  if (*headSum != honoursChecksum(*head_))
    damaged("its table of contents does not match its sum: changed since it was made");
}

void HonoursFile::damagedRow(const HonoursPart& part, std::size_t row,
                             const std::string& what) const {
  damaged(lineAt(part.line + row) + what);
}

const HonoursPart* HonoursFile::part(const HonoursSection& section, std::string_view key) const {
  for (const HonoursPart& part : parts_) {
    if (part.section == &section && part.key == key)
      return &part;
  }
  return nullptr;
}

HonoursRows HonoursFile::rows(const HonoursPart& part, const RowWanted& wanted) const {
  HonoursRows rows;
  rows.bytes = std::make_unique<const std::string>(read(part.offset, part.bytes));
  const std::string_view bytes = *rows.bytes;
  if (honoursChecksum(bytes) != part.checksum)
    damaged(lineAt(part.line) + "the part " + partName(part) +
            " does not match its sum: changed since it was made");
  const HonoursSection& section = *part.section;
  const std::size_t columns = section.columns.size();
  rows.columns = columns;
  if (!wanted)
    rows.fields.reserve(part.rows * columns);
  std::size_t line = part.line;
  std::size_t at = 0;
  for (std::size_t r = 0; r < part.rows; ++r, ++line) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos)
      damaged(lineAt(line) + "the part " + partName(part) + " ends before its last row");
    const std::string_view text = bytes.substr(at, end - at);
    at = end + 1;
    if (wanted) {
      const std::size_t tab = text.find('\t');
      const std::string_view first = tab == std::string_view::npos
                                         ? std::string_view()
                                         : text.substr(tab + 1, text.find('\t', tab + 1) - tab - 1);
      if (!wanted(first))
        continue;
    }
    if (const std::string_view fault = textFault(text, '\t'); !fault.empty())
      damaged(lineAt(line) + std::string(fault));
    // The section's name, then its fields, straight into the rows' fields.
    const std::size_t nameEnd = text.find('\t');
    if (text.substr(0, nameEnd) != section.name)
      damaged(lineAt(line) + "a row of the part " + partName(part) + " is of no section '" +
              std::string(text.substr(0, nameEnd)) + "'");
    std::size_t fields = 0;
    for (std::size_t from = nameEnd; from != std::string_view::npos; ++fields) {
      const std::size_t to = text.find('\t', from + 1);
      if (fields < columns)
        rows.fields.push_back(
            text.substr(from + 1, to == std::string_view::npos ? to : to - from - 1));
      from = to;
    }
    if (fields != columns)
      damaged(lineAt(line) + "a " + std::string(section.name) + " row has " +
              std::to_string(columns) + " fields, not " + std::to_string(fields));
    if (section.keyed && rows.fields[rows.fields.size() - columns] != part.key)
      damaged(lineAt(line) + "a row of the part " + partName(part) + " is of '" +
              std::string(rows.fields[rows.fields.size() - columns]) + "'");
  }
  if (at != bytes.size())
    damaged(lineAt(line) + "the part " + partName(part) + " holds more than its " +
            std::to_string(part.rows) + " rows");
  return rows;
}

}  // namespace qv
