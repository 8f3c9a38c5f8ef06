/*
 * Walks a source tree and sends each regular file to a bucket folder, either rewritten as a PNG or
 * copied byte for byte. The walk stops at the first failure, so what was written before it stays
 * in the destination. Counts are added to the caller's totals, which are not reset here.
 */
#include "ResourceSplitter.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "PngFile.h"
#include "engine/assets/Image.h"

namespace fs = std::filesystem;

namespace {

// Goes by the first four bytes, whatever the file's extension.
bool isPvr(const std::string& bytes) {
  return bytes.size() >= 4 && bytes.compare(0, 4, "PVR\x03") == 0;
}

// The download a Resources path belongs to.
std::string bucketOf(const fs::path& relative) {
  // The first path component decides, so a file lying directly in the source folder gives its own
  // name and lands in "common".
  const std::string top = relative.begin()->string();
  return top == "hd" || top == "sd" ? top : "common";
}

}  // namespace

bool ResourceSplitter::split(const std::string& source, const std::string& destination,
                             Totals& totals, std::string& error) {
  std::error_code failure;
  if (!fs::is_directory(source, failure)) {
    error = "\"" + source + "\" is not a folder";
    return false;
  }
  fs::remove_all(destination, failure);
  // The error code overloads keep a failed step from throwing: it ends the loop, and the check
  // after it reports the reason.
  for (fs::recursive_directory_iterator it(source, failure), end; !failure && it != end;
       it.increment(failure)) {
    if (!it->is_regular_file(failure)) {
      continue;
    }
    const fs::path relative = it->path().lexically_relative(source);
    // The bucket goes in front of the whole relative path: hd/ui/a.pvr becomes hd/hd/ui/a.pvr
    // under the destination.
    const fs::path target = fs::path(destination) / bucketOf(relative) / relative;
    fs::create_directories(target.parent_path(), failure);
    if (failure) {
      error = "cannot create \"" + target.parent_path().string() + "\": " + failure.message();
      return false;
    }
    if (!packFile(it->path().string(), target.string(), totals, error)) {
      return false;
    }
  }
  if (failure) {
    error = "cannot read \"" + source + "\": " + failure.message();
    return false;
  }
  return true;
}

bool ResourceSplitter::packFile(const std::string& from, const std::string& to, Totals& totals,
                                std::string& error) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set without end of file.
  if (!in.good() && !in.eof()) {
    error = "cannot read \"" + from + "\"";
    return false;
  }
  ++totals.files;
  totals.bytesIn += bytes.size();
  if (isPvr(bytes)) {
    engine::Image image;
    if (!engine::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), from, image,
                             error) ||
        !PngFile::write(image, to, error)) {
      return false;
    }
    ++totals.pictures;
  } else {
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "cannot write \"" + to + "\"";
      return false;
    }
  }
  std::error_code failure;
  // Measured on disk, since the size of an encoded PNG is not known here.
  totals.bytesOut += fs::file_size(to, failure);
  return true;
}
