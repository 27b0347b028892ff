// The cards' files: the index's header and both lengths checked at opening, a name found by a
// binary search of the index's records, a card read from its offset and checked by its sum.
#include "data/cards_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/data_file_failure.h"
#include "data/data_files.h"
#include "data/file_bytes.h"
#include "data/honours_layout.h"
#include "data/tab_fields.h"

namespace qv {

namespace {
// An open data file: its descriptor, its length and the path its faults name.
struct OpenFile {
  OwnedDescriptor descriptor;
  std::size_t size = 0;
  std::string path;

  [[noreturn]] void damaged(const std::string& what) const { throw DataFileFailure(path, what); }

  // `bytes` bytes from `offset`, all of them.
  std::string read(std::size_t offset, std::size_t bytes) const {
    return readFileRange(descriptor.get(), offset, bytes, path);
  }
};

int openedFile(const DataFileLocation& location, std::string_view name) {
  try {
    return openDataFile(location, O_RDONLY, kCardsSizeBound, name);
  } catch (const DataFileFailure& failure) {
    throw DataFileFailure(location.path.string(), failure.problem);
  }
}

std::unique_ptr<OpenFile> openFile(const DataDirectory& directory, std::string_view name) {
  const DataFileLocation location = locateDataFile(directory, name);
  auto file = std::unique_ptr<OpenFile>(
      new OpenFile{OwnedDescriptor(openedFile(location, name)), 0, location.path.string()});
  struct stat status {};
  if (::fstat(file->descriptor.get(), &status) == 0)
    file->size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  if (file->size == 0)
    file->damaged("empty");
  return file;
}

// A number of `width` digits, or (width 0) of any; `base` 16 for a sum.
template <typename Number = std::size_t>
std::optional<Number> numberOf(std::string_view text, std::size_t width, int base = 10) {
  Number value = 0;
  if (text.empty() || (width != 0 && text.size() != width))
    return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// What the header line of the index gives.
struct IndexHeader {
  std::size_t lastWidth, firstWidth, records, cardsBytes;
};

std::optional<IndexHeader> headerOf(std::string_view line) {
  if (!line.ends_with('\n'))
    return std::nullopt;
  const std::vector<std::string_view> f = tabFields(line.substr(0, line.size() - 1));
  if (f.size() != 5 || f[0] != kCardsIndexWord)
    return std::nullopt;
  const std::optional<std::size_t> last = numberOf(f[1], kCardsWidthWidth);
  const std::optional<std::size_t> first = numberOf(f[2], kCardsWidthWidth);
  const std::optional<std::size_t> records = numberOf(f[3], kCardsNumberWidth);
  const std::optional<std::size_t> bytes = numberOf(f[4], kCardsNumberWidth);
  if (!last || !first || !records || !bytes || *last == 0 || *first == 0)
    return std::nullopt;
  return IndexHeader{*last, *first, *records, *bytes};
}

// A name field's text without the blanks that pad it.
std::string_view unpadded(std::string_view field) {
  return field.substr(0, field.find_last_not_of(' ') + 1);
}
}  // namespace

struct CardsFile::Files {
  std::unique_ptr<OpenFile> cards, index;
  std::size_t lastWidth = 0, firstWidth = 0, records = 0, recordLength = 0;
};

std::string_view PlayerCard::field(std::string_view column) const {
  for (std::size_t c = 0; c < std::size(kCardColumns); ++c) {
    if (kCardColumns[c] == column)
      return player[c];
  }
  return {};
}

CardsFile::CardsFile(std::shared_ptr<const Files> files) : files_(std::move(files)) {}

CardsFile CardsFile::open(const DataDirectory& directory) {
  auto files = std::make_shared<Files>();
  files->index = openFile(directory, data_file::kCardsIndex.opened);
  const OpenFile& index = *files->index;
  if (index.size < kCardsIndexHeaderLength)
    index.damaged("no header line");
  const std::optional<IndexHeader> header = headerOf(index.read(0, kCardsIndexHeaderLength));
  if (!header)
    index.damaged("no header line");
  files->lastWidth = header->lastWidth;
  files->firstWidth = header->firstWidth;
  files->records = header->records;
  files->recordLength = cardsIndexRecordLength(header->lastWidth, header->firstWidth);
  const std::size_t expected = kCardsIndexHeaderLength + header->records * files->recordLength;
  if (index.size != expected)
    index.damaged(std::to_string(index.size) + " bytes, where its header says " +
                  std::to_string(expected) + ": cut short or added to");
  files->cards = openFile(directory, data_file::kCards.opened);
  const OpenFile& cards = *files->cards;
  if (cards.size != header->cardsBytes)
    cards.damaged(std::to_string(cards.size) + " bytes, where " +
                  std::string(data_file::kCardsIndex.listed) + " says " +
                  std::to_string(header->cardsBytes) + ": cut short or added to");
  // The comment and the contents line, which give the same length and as many cards.
  const std::string head = cards.read(0, std::min<std::size_t>(cards.size, 256));
  const std::size_t commentEnd = head.find('\n');
  const std::size_t contentsEnd =
      commentEnd == std::string::npos ? std::string::npos : head.find('\n', commentEnd + 1);
  if (!head.starts_with('#') || contentsEnd == std::string::npos)
    cards.damaged("line 1: not the comment and the contents line that begin the file");
  const std::vector<std::string_view> contents =
      tabFields(std::string_view(head).substr(commentEnd + 1, contentsEnd - commentEnd - 1));
  if (contents.size() != 3 || contents[0] != kCardsContents ||
      numberOf(contents[1], kCardsNumberWidth) != header->cardsBytes ||
      numberOf(contents[2], kCardsNumberWidth) != header->records)
    cards.damaged("line 2: its contents line does not give its length and cards");
  return CardsFile(std::move(files));
}

std::string CardsFile::recordAt(std::size_t record) const {
  return files_->index->read(kCardsIndexHeaderLength + record * files_->recordLength,
                             files_->recordLength);
}

std::vector<CardPlace> CardsFile::named(std::string_view last,
                                        std::string_view firstBeginning) const {
  const Files& files = *files_;
  if (last.empty() || last.size() > files.lastWidth)
    return {};
  std::string wanted(last);
  wanted.resize(files.lastWidth, ' ');
  // The first record whose last name is not before the one wanted.
  std::size_t low = 0, high = files.records;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (std::string_view(recordAt(middle)).substr(0, files.lastWidth) < wanted)
      low = middle + 1;
    else
      high = middle;
  }
  std::vector<CardPlace> found;
  std::string previous;
  for (std::size_t r = low; r < files.records; ++r) {
    const std::string record = recordAt(r);
    const std::string_view text(record);
    if (text.substr(0, files.lastWidth) != wanted)
      break;
    if (!previous.empty() && !(previous < record))
      files.index->damaged("record " + std::to_string(r + 1) + " is out of its order");
    const std::vector<std::string_view> f = tabFields(text.substr(0, text.size() - 1));
    const auto offset = f.size() == 6 ? numberOf(f[3], kCardsNumberWidth) : std::nullopt;
    const auto bytes = f.size() == 6 ? numberOf(f[4], kCardsNumberWidth) : std::nullopt;
    const auto sum =
        f.size() == 6 ? numberOf<std::uint64_t>(f[5], kCardsSumWidth, 16) : std::nullopt;
    if (!offset || !bytes || !sum || text.back() != '\n' || f[1].size() != files.firstWidth ||
        f[2].size() != kCardsIdWidth || *offset + *bytes > files.cards->size)
      files.index->damaged("record " + std::to_string(r + 1) + " is not a card's place");
    if (unpadded(f[1]).starts_with(firstBeginning))
      found.push_back({std::string(unpadded(f[2])), *offset, *bytes, *sum});
    previous = record;
  }
  return found;
}

PlayerCard CardsFile::card(const CardPlace& place) const {
  const OpenFile& cards = *files_->cards;
  const std::string what = "the card of " + place.playerId + ": ";
  PlayerCard card;
  card.bytes = std::make_shared<const std::string>(cards.read(place.offset, place.bytes));
  const std::string_view bytes = *card.bytes;
  if (honoursChecksum(bytes) != place.checksum)
    cards.damaged(what + "its bytes do not match their sum: changed since it was made");
  std::size_t from = 0;
  for (std::size_t row = 0; from < bytes.size(); ++row) {
    const std::size_t end = bytes.find('\n', from);
    if (end == std::string_view::npos)
      cards.damaged(what + "a row without its line end");
    const std::vector<std::string_view> f = tabFields(bytes.substr(from, end - from));
    from = end + 1;
    const std::string_view kind = f.front();
    const std::size_t fields = f.size() - 1;
    if (row == 0) {
      if (kind != cards_row::kCard || fields != card.player.size() || f[1] != place.playerId)
        cards.damaged(what + "it does not begin with its card row");
      std::copy(f.begin() + 1, f.end(), card.player.begin());
    } else if (kind == cards_row::kLine && fields == kLineFields) {
      CardLine& line = card.lines.emplace_back();
      line.year = f[1];
      line.league = f[2];
      line.teamId = f[3];
      for (std::size_t i = 0; i < kLineFigures; ++i) {
        const std::string_view figure = f[1 + kLineFixedFields + i];
        const bool batting = kLineFigureColumns[i].table == StatisticsTable::Batting;
        if (figure.empty())
          continue;
        const std::optional<std::int64_t> value = numberOf<std::int64_t>(figure, 0);
        if (!value)
          cards.damaged(what + "a line's figure is no number: " + std::string(figure));
        line.figures[i] = *value;
        line.given[i] = true;
        (batting ? line.batted : line.pitched) = true;
      }
    } else if (kind == cards_row::kOfficial && fields == std::size(kOfficialColumns)) {
      card.officials.push_back({f[1], f[2], f[3], f[4], f[5]});
    } else {
      cards.damaged(what + "row " + std::to_string(row + 1) + " is no row of a card");
    }
  }
  return card;
}

}  // namespace qv
