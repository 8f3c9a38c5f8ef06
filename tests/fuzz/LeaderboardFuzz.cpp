// The desktop game service's file reader on any "game_service.json": it
// reads what it can, and whatever it did, the file's bytes are still there,
// in place or kept aside, never lost.
#include <dirent.h>

#include <string>

#include "FuzzSupport.h"
#include "desktop/DesktopJavaBridge.h"
#include "support/TempDir.h"

namespace {

bool keptSomewhere(const TempDir& dir, const std::string& contents) {
  DIR* folder = ::opendir(dir.path().c_str());
  bool kept = false;
  while (dirent* entry = folder != nullptr ? ::readdir(folder) : nullptr) {
    const std::string name = entry->d_name;
    const bool temporary = name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    if (name.rfind(DesktopJavaBridge::kFileName, 0) == 0 && !temporary) {
      kept = kept || dir.read(name) == contents;
    }
  }
  if (folder != nullptr) {
    ::closedir(folder);
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TempDir dir;
  const std::string contents = fuzz::text(data, size);
  dir.write(DesktopJavaBridge::kFileName, contents);
  {
    const DesktopJavaBridge bridge(ServiceMode::Available, dir.path());
    if (bridge.getLeaderboard().size() > static_cast<size_t>(DesktopJavaBridge::kLeaderboardSize)) {
      fuzz::fail("the leaderboard holds more than its rows");
    }
  }
  if (!keptSomewhere(dir, contents)) {
    fuzz::fail("the file's bytes are neither in place nor kept aside");
  }
  return 0;
}
