/*
 * Command line front end: checks the arguments, runs the splitter once and prints its totals. The
 * exit status is 2 for a wrong argument count, 1 when the split fails and 0 otherwise.
 */
#include <cstdio>
#include <string>

#include "ResourceSplitter.h"

// webresources RESOURCES OUT: what the browser build downloads, from the
// generated Resources folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: webresources RESOURCES OUT\n");
    return 2;
  }
  ResourceSplitter::Totals totals;
  std::string error;
  if (!ResourceSplitter::split(argv[1], argv[2], totals, error)) {
    std::fprintf(stderr, "webresources: %s\n", error.c_str());
    return 1;
  }
  // The casts make the uint64_t counters match %llu on every platform.
  std::printf("webresources: %llu files (%llu pictures as PNG), %llu bytes down to %llu\n",
              static_cast<unsigned long long>(totals.files),
              static_cast<unsigned long long>(totals.pictures),
              static_cast<unsigned long long>(totals.bytesIn),
              static_cast<unsigned long long>(totals.bytesOut));
  return 0;
}
