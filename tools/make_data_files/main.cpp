// make_data_files DATA_DIR OUTPUT_DIR: writes the sixteen data files the program reads.
#include <exception>
#include <iostream>

#include "make_data_files/data_file_maker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_data_files DATA_DIR OUTPUT_DIR\n";
    return 2;
  }
  try {
    qv::tools::makeDataFiles(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "make_data_files: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
