// Reading the whole of an open data file into memory.
#include "data/file_bytes.h"

#include <array>

#include "data/data_file_failure.h"

namespace qv {

std::string readWholeFile(std::FILE* file, std::string_view fileName) {
  std::string bytes;
  std::array<char, 8192> chunk;
  std::rewind(file);
  std::size_t delivered = 0;
  while ((delivered = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
    bytes.append(chunk.data(), delivered);
  }
  if (std::ferror(file))
    throw DataFileFailure(fileName, "read error");
  return bytes;
}

}  // namespace qv
