#pragma once

#include <string>

// A fresh folder under $TMPDIR (or /tmp), removed with what it holds when
// the object goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Empty when the folder could not be made.
  const std::string& getPath() const { return path_; }

 private:
  std::string path_;
};
