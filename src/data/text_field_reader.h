// The field syntax shared by the sequential text data files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/data_directory.h"

namespace qv {

constexpr unsigned char kEndOfFileMark = 26;  // Ctrl-Z: nothing behind it is read

// One text data file with a read position. The file is read into memory when opened.
struct TextFieldReader {
  std::string bytes;
  std::size_t position = 0;
  std::string fileName;  // as opened, for the failures that concern it; empty: no file
  // The last field read, where it is not a piece of `bytes` as it stands (quoted, or with
  // bytes dropped).
  std::string fieldText;
};

// Opens `fileName` for reading; a file that cannot be opened, and anything but a regular
// file of at most kTextFileSizeBound bytes, are a DataFileFailure.
TextFieldReader openTextFile(const DataDirectory& directory, std::string_view fileName);

// A reader over bytes already in memory (tests, fuzzing).
TextFieldReader textReaderOver(std::string bytes);

// True at the end of the file or before a byte 26; consumes nothing.
bool atEnd(const TextFieldReader& reader);

// Reads one field of any length; a field due at the end of the file is a DataFileFailure.
std::string readField(TextFieldReader& reader);

// readField without a copy: the field's text, valid until the reader reads again.
std::string_view readFieldView(TextFieldReader& reader);

// Reads one field into exactly `width` characters: cut, or blank-filled on the right.
std::string readField(TextFieldReader& reader, std::size_t width);

void closeTextFile(TextFieldReader& reader);

}  // namespace qv
