// Reading the honours file by its parts (honours_layout.h): the table of contents and the
// end line checked against the file's length at opening, each part checked against its sum
// and its rows against their section when it is read. Every fault is a DataFileFailure.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_directory.h"
#include "data/honours_layout.h"

namespace qv {

// A part as the table of contents places it.
struct HonoursPart {
  const HonoursSection* section;
  std::string_view key;  // empty for a section in one part
  std::size_t offset, bytes, rows, line;
  std::uint64_t checksum;
};

// The rows of a part: each row's fields after the section's name, as views into `bytes`.
struct HonoursRows {
  std::unique_ptr<const std::string> bytes;
  std::size_t columns = 0;
  std::vector<std::string_view> fields;  // every row's, one row after another

  std::size_t size() const { return columns == 0 ? 0 : fields.size() / columns; }
  std::span<const std::string_view> operator[](std::size_t row) const {
    return std::span(fields).subspan(row * columns, columns);
  }
};

class HonoursFile {
 public:
  // The file of `directory`; a fault names the file's path.
  static HonoursFile open(const DataDirectory& directory);
  // Over bytes in memory; a fault names no file.
  static HonoursFile over(std::string bytes);

  const std::vector<HonoursPart>& parts() const { return parts_; }
  // The part of `section` (and `key`), or nullptr when the file has none.
  const HonoursPart* part(const HonoursSection& section, std::string_view key = {}) const;
  // Whether a row is wanted, by its first field.
  using RowWanted = std::function<bool(std::string_view first)>;
  // The rows of a part of this file, read and checked; or those alone that `wanted` takes
  // (the seasons asked for of every season's), the part checked against its sum whole, the
  // other rows counted, not split.
  HonoursRows rows(const HonoursPart& part, const RowWanted& wanted = {}) const;
  // Fails on row `row` (from 0) of the part, which the reader of its section finds damaged.
  [[noreturn]] void damagedRow(const HonoursPart& part, std::size_t row,
                               const std::string& what) const;

 private:
  struct Source;
  HonoursFile(std::shared_ptr<const Source> source, std::string name);
  std::string read(std::size_t offset, std::size_t bytes) const;
  [[noreturn]] void damaged(const std::string& what) const;

  std::shared_ptr<const Source> source_;
  std::string name_;                         // the path the faults name; empty for bytes in memory
  std::unique_ptr<const std::string> head_;  // the lines before the parts; the keys are in it
  std::vector<HonoursPart> parts_;
};

}  // namespace qv
