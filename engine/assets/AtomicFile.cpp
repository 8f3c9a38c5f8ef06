#include "engine/assets/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

bool AtomicFile::writeTemporary(const std::string& temporary, const std::string& contents) const {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    log("AtomicFile: cannot create \"%s\": %s", temporary.c_str(), std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      log("AtomicFile: cannot write \"%s\": %s", temporary.c_str(), std::strerror(errno));
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    log("AtomicFile: cannot sync \"%s\": %s", temporary.c_str(), std::strerror(errno));
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    log("AtomicFile: cannot close \"%s\": %s", temporary.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

bool AtomicFile::write(const std::string& contents) const {
  const std::string temporary = getTemporaryPath();
  bool ok = writeTemporary(temporary, contents);
  if (ok && beforeRename_ && !beforeRename_()) {
    log("AtomicFile: write of \"%s\" interrupted before rename", path_.c_str());
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path_.c_str()) != 0) {
    log("AtomicFile: cannot rename onto \"%s\": %s", path_.c_str(), std::strerror(errno));
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncDirectory(directoryOf(path_));
  return true;
}

void AtomicFile::removeStaleTemporary() const {
  const std::string temporary = getTemporaryPath();
  if (::access(temporary.c_str(), F_OK) == 0) {
    log("AtomicFile: removing unfinished \"%s\"", temporary.c_str());
    ::unlink(temporary.c_str());
  }
}

}  // namespace engine
