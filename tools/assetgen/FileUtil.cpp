/*
 * Moves whole files between disk and memory in binary mode, so bytes pass unchanged.
 */
#include "FileUtil.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

bool writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::path p(path);
  std::error_code ec;
  // A folder error is not reported here; the open below then fails and the result is false.
  if (p.has_parent_path())
    std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return writeFile(path, std::string(bytes.begin(), bytes.end()));
}

bool readFile(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream ss;
  // An empty file leaves an empty string and still counts as read.
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

}  // namespace assetgen
