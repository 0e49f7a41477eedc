// mkdata <dir>: writes the demo data set into dir.
#include <cstdio>

#include "tools/mkdata/demo_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdata <dir>\n");
    return 2;
  }
  return mkdata::WriteDemoData(argv[1]) ? 0 : 1;
}
