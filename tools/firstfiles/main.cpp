// Puts the settings file and the background tiles a fresh program folder
// starts with next to the executable, leaving any the player already has.
#include <QString>
#include <cstdio>

#include "shell/first_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
    return 2;
  }
  if (!shell::writeFirstFiles(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "could not write the first files into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
