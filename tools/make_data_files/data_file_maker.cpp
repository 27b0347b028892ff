// Encoding the tables and writing the award files, the master file, its index and the
// text files.
#include "make_data_files/data_file_maker.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "common/table_io.h"
#include "data_writing/award_writer.h"
#include "data_writing/text_field_writer.h"
#include "make_data_files/bundled_files.h"
#include "make_data_files/cards_files.h"
#include "make_data_files/cp437_encoding.h"
#include "make_data_files/honours_file.h"

namespace qv::tools {

namespace {

std::filesystem::path inDirectory(const std::filesystem::path& directory, std::string_view name) {
  return directory / std::string(name);
}

std::vector<std::string> encodedWithin(const std::vector<std::string>& fields,
                                       const std::vector<std::size_t>& widths,
                                       std::string_view fileName) {
  if (fields.size() != widths.size())
    throw std::runtime_error(std::string(fileName) + ": a row of " + std::to_string(fields.size()) +
                             " fields");
  std::vector<std::string> encoded;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    encoded.push_back(cp437Encoded(fields[i]));
    if (encoded.back().size() > widths[i])
      throw std::runtime_error(std::string(fileName) + ": \"" + fields[i] + "\" is wider than " +
                               std::to_string(widths[i]));
  }
  return encoded;
}

// More entries than the program's table holds would be a damaged file to the program.
void checkCapacity(std::size_t entries, int capacity, std::string_view fileName) {
  if (entries > static_cast<std::size_t>(capacity))
    throw std::runtime_error(std::string(fileName) + ": more than " + std::to_string(capacity) +
                             " entries");
}

void writeMasterFileAndIndex(const std::filesystem::path& dataDirectory,
                             const std::filesystem::path& outputDirectory) {
  std::vector<AwardRecord> master;
  for (const AwardFileSource& source : kAwardFiles) {
    if (!source.inMasterFile)
      continue;
    const auto records = awardRecordsOf(inDirectory(dataDirectory, source.table));
    master.insert(master.end(), records.begin(), records.end());
  }
  std::stable_sort(master.begin(), master.end(), [](const AwardRecord& a, const AwardRecord& b) {
    return fixedView(a.year) < fixedView(b.year);
  });
  checkCapacity(master.size(), kIndexCapacity, kNameYearIndexFile);
  writeAwardFile(inDirectory(outputDirectory, kMasterAwardFile), master);
  std::vector<std::vector<std::string>> index;
  for (const AwardRecord& record : master) {
    std::string lastName(fixedView(record.lastName));
    lastName.erase(lastName.find_last_not_of(' ') + 1);
    index.push_back({std::string(fixedView(record.year)), plainCapitals(lastName)});
  }
  writeTextFile(inDirectory(outputDirectory, kNameYearIndexFile), index);
}

}  // namespace

std::vector<AwardRecord> awardRecordsOf(const std::filesystem::path& table) {
  const Table rows = readTsv(table);
  const std::vector<std::size_t> columns = {rows.column("year"),       rows.column("last_name"),
                                            rows.column("first_name"), rows.column("league"),
                                            rows.column("team"),       rows.column("award"),
                                            rows.column("statistic")};
  std::vector<AwardRecord> records;
  for (const auto& row : rows.rows) {
    std::vector<std::string> f;
    for (const std::size_t c : columns) f.push_back(cp437Encoded(row[c]));
    records.push_back(awardRecordOf(f[0], f[1], f[2], f[3], f[4], f[5], f[6]));
  }
  return records;
}

void makeDataFiles(const std::filesystem::path& dataDirectory,
                   const std::filesystem::path& outputDirectory) {
  std::filesystem::create_directories(outputDirectory);
  for (const AwardFileSource& source : kAwardFiles)
    writeAwardFile(inDirectory(outputDirectory, source.fileName),
                   awardRecordsOf(inDirectory(dataDirectory, source.table)));
  writeMasterFileAndIndex(dataDirectory, outputDirectory);

  for (const TextFileSource& source : textFileSources()) {
    std::vector<std::vector<std::string>> lines;
    for (const auto& row : readTsv(inDirectory(dataDirectory, source.table)).rows) {
      // The table's first columns are the file's fields; any after them are for review.
      const std::size_t fields = std::min(row.size(), source.fieldWidths.size());
      lines.push_back(
          encodedWithin({row.begin(), row.begin() + static_cast<std::ptrdiff_t>(fields)},
                        source.fieldWidths, source.fileName));
    }
    if (source.capacity > 0)
      checkCapacity(lines.size(), source.capacity, source.fileName);
    writeTextFile(inDirectory(outputDirectory, source.fileName), lines);
  }

  std::vector<std::vector<std::string>> leaderLines;
  for (const std::string& line : readLines(inDirectory(dataDirectory, kLeadersTextTable)))
    leaderLines.push_back(encodedWithin({line}, {kLeaderLineWidth}, kLeadersTextFile));
  checkCapacity(leaderLines.size(), kLeaderLinesCapacity, kLeadersTextFile);
  writeTextFile(inDirectory(outputDirectory, kLeadersTextFile), leaderLines);

  writeHonoursFile(dataDirectory, inDirectory(outputDirectory, data_file::kHonours.listed));
  writeCardsFilesOf(dataDirectory, outputDirectory);
}

}  // namespace qv::tools
