#pragma once

#include <cstdint>
#include <string>

// Copies a Resources folder into one folder per download: "hd" and "sd" for
// the two resolutions and "common" for everything else, each holding the
// Resources paths as they were. Every PVR texture is stored as a PNG under
// its own name: the engine tells pictures apart by their bytes, so the
// sheets that name them need no change.
class ResourceSplitter {
 public:
  struct Totals {
    uint64_t files = 0;
    uint64_t pictures = 0;
    uint64_t bytesIn = 0;
    uint64_t bytesOut = 0;
  };

  // Replaces whatever `destination` held. False, with the reason in
  // `error`, when a file cannot be read, decoded or written.
  static bool split(const std::string& source, const std::string& destination, Totals& totals,
                    std::string& error);

 private:
  static bool packFile(const std::string& from, const std::string& to, Totals& totals,
                       std::string& error);
};
