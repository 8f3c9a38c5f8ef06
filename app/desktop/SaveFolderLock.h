#pragma once

#include <string>

// Holds a save folder for one game at a time: two games on one folder would
// each save their own progress over the other's. The lock is the kernel's
// on a file in the folder, so it goes with the program however it ends.
class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "kova-running.lock";

  // Takes the lock on `directory` when no other game holds it.
  explicit SaveFolderLock(const std::string& directory);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // True when another game holds the folder. A folder where no lock file
  // can be made is taken as free: nothing can be saved in it either.
  bool isInUse() const { return inUse_; }

 private:
  int fd_ = -1;
  bool inUse_ = false;
};
