/*
 * Creates a uniquely named folder on construction and deletes it on destruction, an empty path
 * meaning that nothing was created.
 */
#include "desktop/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  // A relative TMPDIR counts as unset.
  const char* base = std::getenv("TMPDIR");
  const std::string pattern =
      std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) != nullptr) {
    path_ = buffer.data();
  }
}

TemporaryFolder::~TemporaryFolder() {
  if (!path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
}
