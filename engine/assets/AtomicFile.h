#pragma once

#include <functional>
#include <string>

namespace engine {

// Replaces a file so that a crash or power loss at any moment leaves either
// the old or the new contents, never a mix: the new contents go to a
// temporary file beside it, are synced, renamed over the old file, and the
// directory is synced. A file that is a symbolic link stands for the file
// it leads to: that one is replaced, beside it, and the link stays.
class AtomicFile {
 public:
  // The steps of a write, in order; Write comes once for every piece of at
  // most kPieceSize bytes.
  enum class Step { Create, Write, Sync, Close, Rename, SyncDirectory };
  static constexpr size_t kPieceSize = 64 * 1024;

  explicit AtomicFile(std::string path);

  const std::string& getPath() const { return path_; }
  // The file the path leads to: the path itself unless it is a symbolic
  // link; "" for a link to nothing, which must not be written over.
  std::string getTargetPath() const;
  std::string getTemporaryPath() const { return getTargetPath() + ".tmp"; }

  // False (logged) when any step up to the rename fails; the old file is
  // then untouched. A failed sync of the folder after it is only logged.
  bool write(const std::string& contents) const;
  // A left-over temporary file is from a write that never finished.
  void removeStaleTemporary() const;
  // Moves a file that exists but cannot be understood out of the way, to
  // PATH.unreadable (PATH.unreadable.N when that is taken), so that a fresh
  // one can be written without losing it. False (logged) when it cannot be
  // moved; it must then not be written over.
  bool keepAside() const;
  // Keeps `contents`, what the file held when it was read, in a copy under
  // the first free one of those names, and leaves the file as it is: for a
  // file read only in part, which the next write would replace.
  bool keepCopy(const std::string& contents) const;

  // Test hook asked before each step; returning false makes that step fail
  // as the system would (a full disk for Write, an I/O error otherwise).
  void setFaultHook(std::function<bool(Step)> hook) { fault_ = std::move(hook); }

 private:
  // The first of PATH.unreadable, PATH.unreadable.1 ... that is not taken,
  // beside the file the path leads to.
  static std::string freeAsidePath(const std::string& target);
  bool writeTemporary(const std::string& temporary, const std::string& contents) const;
  // False, with errno set, when the fault hook fails `step`.
  bool allowed(Step step, int error) const;

  std::string path_;
  std::function<bool(Step)> fault_;
};

}  // namespace engine
