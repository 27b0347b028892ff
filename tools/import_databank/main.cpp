// import_databank DATABANK_DIR DATA_DIR: derives the readable data tables from the extract.
#include <exception>
#include <iostream>

#include "import_databank/databank_import.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: import_databank DATABANK_DIR DATA_DIR\n"
                 "  reads the databank's CSV tables and DATA_DIR/hand/*.tsv, writes the "
                 "tables of DATA_DIR\n";
    return 2;
  }
  try {
    qv::tools::importDatabank(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "import_databank: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
