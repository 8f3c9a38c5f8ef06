#pragma once

#include "engine/base/SizeF.h"

namespace engine {

class ActionRunner;
class FileUtils;
class FontCache;
class ListenerRegistry;
class Scheduler;
class SpriteFrameCache;
class TextureCache;

// The services nodes work with: the scheduler that steps them, what runs
// their actions, the registry of their input listeners, the files and
// caches their pictures, skeletons and words come from, and the screen they
// are laid out on. The director provides them and installs itself as the
// nodes' services for as long as it lives, so nodes never know the director.
class NodeServices {
 public:
  // Null while none is installed: before the director is made and while it
  // is torn down.
  static NodeServices* installed();
  // The installed services. A node used while none is installed is a fault
  // of the program, which ends it with a logged error.
  static NodeServices& get();
  // Null uninstalls.
  static void install(NodeServices* services);

  virtual Scheduler& getScheduler() = 0;
  virtual ActionRunner& getActionRunner() = 0;
  virtual ListenerRegistry& getListenerRegistry() = 0;
  virtual FileUtils& getFileUtils() = 0;
  virtual TextureCache& getTextureCache() = 0;
  virtual SpriteFrameCache& getSpriteFrameCache() = 0;
  virtual FontCache& getFontCache() = 0;
  // The part of the design space that is on screen.
  virtual SizeF getVisibleSize() const = 0;
  // Pixels of the pictures per design unit.
  virtual float getContentScaleFactor() const = 0;

 protected:
  ~NodeServices() = default;
};

}  // namespace engine
