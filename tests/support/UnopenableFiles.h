#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "support/TempDir.h"

// Every way a file the game keeps can be there yet not be read: each makes
// `name` in the folder such a thing (false when it cannot here: root reads
// any file). Only a file that is not there at all means there is none yet.
struct UnopenableFile {
  const char* what;
  std::function<bool(const TempDir& dir, const std::string& name, const std::string& contents)>
      make;
};

inline std::vector<UnopenableFile> unopenableFiles() {
  return {
      {"permission denied",
       [](const TempDir& dir, const std::string& name, const std::string& contents) {
         dir.write(name, contents);
         return ::chmod(dir.file(name).c_str(), 0) == 0 &&
                ::access(dir.file(name).c_str(), R_OK) != 0;
       }},
      {"a folder", [](const TempDir& dir, const std::string& name,
                      const std::string&) { return ::mkdir(dir.file(name).c_str(), 0700) == 0; }},
      {"a link to itself",
       [](const TempDir& dir, const std::string& name, const std::string&) {
         return ::symlink(name.c_str(), dir.file(name).c_str()) == 0;
       }},
      // Its drive not mounted, say.
      {"a link to nothing",
       [](const TempDir& dir, const std::string& name, const std::string&) {
         return ::symlink("/nonexistent/kova/save.json", dir.file(name).c_str()) == 0;
       }},
      {"a FIFO", [](const TempDir& dir, const std::string& name,
                    const std::string&) { return ::mkfifo(dir.file(name).c_str(), 0600) == 0; }},
      {"a link to a device that never ends",
       [](const TempDir& dir, const std::string& name, const std::string&) {
         return ::symlink("/dev/zero", dir.file(name).c_str()) == 0;
       }},
      // Sparse: as large as can be, without taking the disk.
      {"a file past the size limit",
       [](const TempDir& dir, const std::string& name, const std::string& contents) {
         dir.write(name, contents);
         return ::truncate(dir.file(name).c_str(), engine::FileUtils::kMaxFileSize + 1) == 0;
       }},
  };
}
