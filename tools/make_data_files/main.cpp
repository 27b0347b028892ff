// make_data_files DATA_DIR OUTPUT_DIR [NOTES_FILE]: writes the sixteen data files the program
// reads and the honours file, and with NOTES_FILE the data's notes installed beside the
// README.
#include <exception>
#include <iostream>

#include "make_data_files/data_file_maker.h"
#include "make_data_files/data_notes.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: make_data_files DATA_DIR OUTPUT_DIR [NOTES_FILE]\n";
    return 2;
  }
  try {
    qv::tools::makeDataFiles(argv[1], argv[2]);
    if (argc == 4)
      qv::tools::writeDataNotes(argv[1], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "make_data_files: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
