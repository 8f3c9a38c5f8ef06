#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Finds and reads the game's shipped files. A name is looked up under the
// folder prefix ("hd/" or "sd/") first, then under the resources root.
// Missing files are logged and read as empty; nothing here is fatal.
class FileUtils {
 public:
  void setResourceRoot(const std::string& directory);
  const std::string& getResourceRoot() const { return resourceRoot_; }
  void setFolderPrefix(const std::string& prefix) { folderPrefix_ = prefix; }
  const std::string& getFolderPrefix() const { return folderPrefix_; }

  // The directory the player's data is written to.
  void setWritablePath(const std::string& directory) { writablePath_ = directory; }
  const std::string& getWritablePath() const { return writablePath_; }

  // The path of an existing file for `name`, or "" when there is none.
  // Absolute names are taken as they are.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const;
  std::vector<uint8_t> getDataFromFile(const std::string& name) const;

  // Far above any file the game ships or writes, and far below what would
  // run a device that never ends, or a damaged file, out of memory.
  static constexpr size_t kMaxFileSize = 64 * 1024 * 1024;

  // Reads a regular file by path, never waiting on a FIFO or a device;
  // false when it cannot be read, with the reason as an errno value in
  // `error` when given: EISDIR for a folder, ENOTSUP for any other file
  // that is not a regular one, ENOLINK for a link that leads nowhere, EFBIG
  // past kMaxFileSize.
  // The bytes go straight into `contents`, sized once from the file's
  // length.
  static bool readFile(const std::string& path, std::string& contents, int* error = nullptr);
  static bool readFile(const std::string& path, std::vector<uint8_t>& contents,
                       int* error = nullptr);
  // What a reason readFile gave means, for a person.
  static std::string describeReadError(int error);
  static bool isDirectory(const std::string& path);
  static bool isRegularFile(const std::string& path);
  // True for anything at `path`, also what cannot be looked into (no
  // permission); false when it or a folder on its way is missing.
  static bool exists(const std::string& path);
  // Like mkdir -p; true when the directory exists afterwards.
  static bool createDirectories(const std::string& path);
  // The folder the running program's file is in.
  static std::string executableDirectory();
  // $XDG_DATA_HOME/<application>, else ~/.local/share/<application>.
  static std::string defaultDataDirectory(const std::string& application);

 private:
  std::string resourceRoot_;
  std::string folderPrefix_;
  std::string writablePath_;
};

}  // namespace engine
