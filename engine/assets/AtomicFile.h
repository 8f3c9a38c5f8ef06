#pragma once

#include <functional>
#include <string>

namespace engine {

// Replaces a file so that a crash or power loss at any moment leaves either
// the old or the new contents, never a mix: the new contents go to a
// temporary file beside it, are synced, renamed over the old file, and the
// directory is synced.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);

  const std::string& getPath() const { return path_; }
  std::string getTemporaryPath() const { return path_ + ".tmp"; }

  // False (logged) when any step fails; the old file is then untouched.
  bool write(const std::string& contents) const;
  // A left-over temporary file is from a write that never finished.
  void removeStaleTemporary() const;

  // Test hook run after the temporary file is synced and before the rename;
  // returning false makes the write fail there.
  void setBeforeRenameHook(std::function<bool()> hook) { beforeRename_ = std::move(hook); }

 private:
  bool writeTemporary(const std::string& temporary, const std::string& contents) const;

  std::string path_;
  std::function<bool()> beforeRename_;
};

}  // namespace engine
