/*
 * Writes a file by way of a temporary one next to it and a rename, and moves or copies unreadable
 * contents aside under a free name. Each operation first resolves the path through
 * `getTargetPath`, where an empty result means there is nothing that may be written. Every step of
 * a write passes through `allowed`, so an installed hook can make it fail with a chosen `errno`.
 * Failures are logged and reported as false, except for the folder sync that follows the rename.
 */
#include "engine/assets/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// "save.dat" gives ".", "/save.dat" gives "/" and "/data/save.dat" gives "/data".
std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

// Callers test this before the system call, so a refused step is never carried out and the log
// shows `error` as its cause.
bool AtomicFile::allowed(Step step, int error) const {
  if (!fault_ || fault_(step)) {
    return true;
  }
  errno = error;
  return false;
}

bool AtomicFile::writeTemporary(const std::string& temporary, const std::string& contents) const {
  // O_TRUNC discards whatever an unfinished write left under the same name.
  const int fd = allowed(Step::Create, EIO)
                     ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                     : -1;
  if (fd < 0) {
    logError("AtomicFile: cannot create \"%s\": %s", temporary.c_str(), std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < contents.size()) {
    // 150000 bytes go out as pieces of 65536, 65536 and 18928. A short write only advances
    // `written` by what was taken, and the next piece starts there.
    const size_t piece = std::min(kPieceSize, contents.size() - written);
    const ssize_t n =
        allowed(Step::Write, ENOSPC) ? ::write(fd, contents.data() + written, piece) : -1;
    // A signal interrupted the call before anything was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // Zero counts as a failure too, since retrying without progress could loop forever.
    if (n <= 0) {
      logError("AtomicFile: cannot write \"%s\": %s", temporary.c_str(), std::strerror(errno));
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename; otherwise a power loss could leave the new name
  // pointing at incomplete contents.
  if (!allowed(Step::Sync, EIO) || ::fsync(fd) != 0) {
    logError("AtomicFile: cannot sync \"%s\": %s", temporary.c_str(), std::strerror(errno));
    ::close(fd);
    return false;
  }
  if (!allowed(Step::Close, EIO) || ::close(fd) != 0) {
    logError("AtomicFile: cannot close \"%s\": %s", temporary.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

std::string AtomicFile::getTargetPath() const {
  struct stat info {};
  // A path that does not exist yet also ends here and is its own target, so a first write works.
  if (::lstat(path_.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    return path_;
  }
  if (char* resolved = ::realpath(path_.c_str(), nullptr)) {
    const std::string target(resolved);
    // `realpath` allocates its result when given a null buffer, and the caller has to free it.
    std::free(resolved);
    return target;
  }
  // A link whose file is gone (kept aside, say) is written through as well
  // when the folder it leads to is there.
  char hop[4096];
  const ssize_t length = ::readlink(path_.c_str(), hop, sizeof(hop) - 1);
  if (length <= 0) {
    return "";
  }
  // `readlink` adds no terminator, so the length it returned marks the end.
  std::string next(hop, static_cast<size_t>(length));
  if (next.front() != '/') {
    // A relative link counts from the folder of the link itself: /data/save leading to files/a.dat
    // becomes /data/files/a.dat. This also ensures that `next` holds a slash for the `rfind`
    // below.
    next = directoryOf(path_) + "/" + next;
  }
  char* folder = ::realpath(directoryOf(next).c_str(), nullptr);
  if (folder == nullptr) {
    return "";
  }
  const std::string target = std::string(folder) + next.substr(next.rfind('/'));
  std::free(folder);
  // Something there that does not resolve is a loop of links.
  return FileUtils::exists(target) ? "" : target;
}

bool AtomicFile::write(const std::string& contents) const {
  const std::string target = getTargetPath();
  if (target.empty()) {
    logError("AtomicFile: \"%s\" is a link into no folder that is there; not writing over it",
             path_.c_str());
    return false;
  }
  // The temporary file has to be in the target's own folder, because a rename cannot cross file
  // systems.
  const std::string temporary = target + ".tmp";
  if (!writeTemporary(temporary, contents)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (!allowed(Step::Rename, EIO) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    logError("AtomicFile: cannot rename onto \"%s\": %s", target.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // The new contents are in place; a failed sync of the folder only means
  // the rename might not outlive a power loss, so the write stands.
  const std::string directory = directoryOf(target);
  const int fd = allowed(Step::SyncDirectory, EIO)
                     ? ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                     : -1;
  if (fd < 0 || ::fsync(fd) != 0) {
    logError("AtomicFile: cannot sync the folder of \"%s\": %s", path_.c_str(),
             std::strerror(errno));
  }
  if (fd >= 0) {
    ::close(fd);
  }
  return true;
}

void AtomicFile::removeStaleTemporary() const {
  const std::string target = getTargetPath();
  const std::string temporary = target + ".tmp";
  // Without a target the name would be a bare ".tmp" in the working directory, which is not ours
  // to remove.
  if (!target.empty() && ::access(temporary.c_str(), F_OK) == 0) {
    logWarning("AtomicFile: removing unfinished \"%s\"", temporary.c_str());
    ::unlink(temporary.c_str());
  }
}

std::string AtomicFile::freeAsidePath(const std::string& target) {
  std::string aside = target + ".unreadable";
  // Earlier kept files are not overwritten: with .unreadable and .unreadable.1 taken, the result
  // ends in .unreadable.2.
  for (int n = 1; FileUtils::exists(aside); ++n) {
    aside = target + ".unreadable." + std::to_string(n);
  }
  return aside;
}

bool AtomicFile::keepCopy(const std::string& contents) const {
  const std::string target = getTargetPath();
  const std::string aside = freeAsidePath(target);
  // The copy goes through a full atomic write of its own, with a separate object that does not
  // carry this one's fault hook.
  if (target.empty() || !AtomicFile(aside).write(contents)) {
    logError("AtomicFile: cannot keep a copy of \"%s\" as \"%s\"", path_.c_str(), aside.c_str());
    return false;
  }
  logWarning("AtomicFile: a copy of \"%s\" as it was is kept as \"%s\"", target.c_str(),
             aside.c_str());
  return true;
}

bool AtomicFile::keepAside() const {
  const std::string target = getTargetPath();
  const std::string aside = freeAsidePath(target);
  // When the path is a link, the file it leads to is moved and the link stays; `getTargetPath` can
  // still follow it, so the next write creates a fresh file in the same place.
  if (target.empty() || std::rename(target.c_str(), aside.c_str()) != 0) {
    logError(
        "AtomicFile: \"%s\" is unreadable and cannot be kept as \"%s\": %s; nothing will be "
        "saved over it",
        path_.c_str(), aside.c_str(), std::strerror(errno));
    return false;
  }
  logWarning("AtomicFile: \"%s\" is unreadable, kept as \"%s\"", target.c_str(), aside.c_str());
  return true;
}

}  // namespace engine
