/*
 * Resolves resource names to paths and reads whole files into memory, with helpers that test,
 * create and choose directories. Loading by name goes through fullPathForFilename, which settles
 * on one existing regular file, and then through readFile, whose two overloads share the readWhole
 * template. Lookups depend on the resource root and folder prefix held by the object and are not
 * cached, so changing either one affects the next lookup. The static functions use none of that
 * state and report failure by their results; only the two loaders by name log.
 */
#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// An empty directory leaves the name relative; adding the slash would turn it into a path from the
// filesystem root.
std::string joinPath(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '/') {
    return directory + name;
  }
  return directory + "/" + name;
}

// Why an opened file is no file to read, 0 when it is one; its length in
// `size`.
int refusal(int fd, size_t& size) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    return errno;
  }
  // st_size is signed, so a negative length is raised to 0 before it becomes a size_t.
  size = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
  if (S_ISDIR(info.st_mode)) {
    return EISDIR;
  }
  if (!S_ISREG(info.st_mode)) {
    return ENOTSUP;
  }
  // A file of exactly 64 MB still passes; one byte more gives EFBIG.
  return static_cast<uint64_t>(info.st_size) > FileUtils::kMaxFileSize ? EFBIG : 0;
}

bool isLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Reads into the container's own storage: sized from the file's length,
// then grown should the file turn out longer.
template <typename Bytes>
bool readWhole(const std::string& path, Bytes& contents, int* error) {
  // Without O_NONBLOCK a FIFO would hold the game until something writes
  // to it; what is not a regular file is refused right after opening.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  size_t size = 0;
  int reason = fd < 0 ? errno : refusal(fd, size);
  // open follows links, so it reports ENOENT both for a missing path and for a link whose target
  // is missing. Only lstat, which looks at the link itself, can tell them apart.
  if (reason == ENOENT && isLink(path)) {
    reason = ENOLINK;
  }
  Bytes bytes;
  if (reason == 0) {
    // The spare byte lets the end of the file be seen without growing the buffer: a 100-byte file
    // gets 101 bytes, and once 100 are filled the next read still has room and returns 0.
    bytes.resize(size + 1);
  }
  size_t filled = 0;
  while (reason == 0) {
    // A read into zero bytes of room would return 0 and pass for the end of the file. The size is
    // at least 1 here, so doubling always makes room.
    if (filled == bytes.size()) {
      bytes.resize(bytes.size() * 2);
    }
    const ssize_t n = ::read(fd, &bytes[filled], bytes.size() - filled);
    // A signal arrived before any byte was read; the read is simply repeated.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      reason = n < 0 ? errno : 0;
      break;
    }
    filled += static_cast<size_t>(n);
    // A file still growing as it is read.
    if (filled > FileUtils::kMaxFileSize) {
      reason = EFBIG;
    }
  }
  if (fd >= 0) {
    ::close(fd);
  }
  // Written on success too, as 0.
  if (error != nullptr) {
    *error = reason;
  }
  if (reason != 0) {
    return false;
  }
  // Cuts off the unused room. The caller's container is touched only from here on, so a failed
  // read leaves its old contents in place.
  bytes.resize(filled);
  contents.swap(bytes);
  return true;
}

}  // namespace

void FileUtils::setResourceRoot(const std::string& directory) {
  resourceRoot_ = directory;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) {
    return "";
  }
  if (name.front() == '/') {
    return isRegularFile(name) ? name : "";
  }
  if (!folderPrefix_.empty()) {
    // The prefix is put before the name with no separator, so it must bring its own slash: root
    // "res", prefix "hd/" and name "a.png" give "res/hd/a.png".
    const std::string prefixed = joinPath(resourceRoot_, folderPrefix_ + name);
    if (isRegularFile(prefixed)) {
      return prefixed;
    }
  }
  const std::string plain = joinPath(resourceRoot_, name);
  return isRegularFile(plain) ? plain : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
  return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  const std::string path = fullPathForFilename(name);
  std::string contents;
  // An empty file gives the same result as a failed read, but without the warning.
  if (path.empty() || !readFile(path, contents)) {
    logWarning("FileUtils: cannot read \"%s\"", name.c_str());
    return "";
  }
  return contents;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  const std::string path = fullPathForFilename(name);
  std::vector<uint8_t> contents;
  if (path.empty() || !readFile(path, contents)) {
    logWarning("FileUtils: cannot read \"%s\"", name.c_str());
    return {};
  }
  return contents;
}

bool FileUtils::readFile(const std::string& path, std::string& contents, int* error) {
  return readWhole(path, contents, error);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& contents, int* error) {
  return readWhole(path, contents, error);
}

std::string FileUtils::describeReadError(int error) {
  switch (error) {
    case ENOTSUP:
      return "it is not a regular file";
    case ENOLINK:
      return "it is a link to nothing that is there";
    case EFBIG:
      return "it is larger than " + std::to_string(kMaxFileSize / (1024 * 1024)) + " MB";
    default:
      return std::strerror(error);
  }
}

bool FileUtils::isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow a link, so a link to nothing counts as existing here while isRegularFile
  // and isDirectory return false for it.
  return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool FileUtils::isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::createDirectories(const std::string& path) {
  if (path.empty()) {
    return false;
  }
  // Searching from 1 skips the leading slash of an absolute path: "/a/b" makes "/a" and then
  // "/a/b". When no slash is left, substr takes the whole path and the loop ends after it.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      return false;
    }
    if (slash == std::string::npos) {
      break;
    }
  }
  // EEXIST is accepted above even when a plain file has that name, so the final answer comes from
  // looking at the path itself.
  return isDirectory(path);
}

std::string FileUtils::executableDirectory() {
  char buffer[4096];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) {
    return ".";
  }
  // readlink adds no terminator, so the string is built from the returned length.
  const std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string FileUtils::defaultDataDirectory(const std::string& application) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
  if (xdg != nullptr && xdg[0] == '/') {
    return joinPath(xdg, application);
  }
  const char* home = std::getenv("HOME");
  return joinPath(joinPath(home != nullptr ? home : ".", ".local/share"), application);
}

}  // namespace engine
