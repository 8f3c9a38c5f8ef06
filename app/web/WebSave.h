#pragma once

#include <string>

// The save folder of the browser build: a folder of the page's file system
// kept in the browser's IndexedDB. It is read back before the program starts;
// every save the game completes (the rename that makes a new save file the
// current one) and every time the page is hidden or left, the folder is
// written through to IndexedDB, so a reload or a closed browser keeps the
// progress.
class WebSave {
 public:
  static constexpr const char* kFolder = "/save";

  // Whether `folder` is the one the page read in from IndexedDB before the
  // program started. False when the browser keeps nothing (no IndexedDB,
  // storage refused): the game then plays on a save that lasts as long as
  // the page, and says so in the log.
  static bool isKept(const std::string& folder);
  // Writes the folder through now; what was saved is in IndexedDB once the
  // browser's transaction ends.
  static void persist();
};
