/*
 * Opens the lock file and asks for an exclusive lock without waiting; fd_ stays open for as long
 * as the lock is held.
 */
#include "desktop/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

SaveFolderLock::SaveFolderLock(const std::string& directory) {
  const std::string path = directory + "/" + kFileName;
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and with it
  // the lock.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    // A lock file left by a game on a read-only folder can still be held.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd_ < 0) {
    engine::logWarning("SaveFolderLock: cannot open \"%s\": %s", path.c_str(),
                       std::strerror(errno));
    return;
  }
  int locked = 0;
  // A signal can interrupt flock, so EINTR asks again; EWOULDBLOCK means the lock is held
  // elsewhere.
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    inUse_ = errno == EWOULDBLOCK;
    if (!inUse_) {
      engine::logWarning("SaveFolderLock: cannot lock \"%s\": %s", path.c_str(),
                         std::strerror(errno));
    }
    ::close(fd_);
    fd_ = -1;
  }
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}
