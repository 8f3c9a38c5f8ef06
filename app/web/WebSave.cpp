/*
 * Asks the page's kovaSave object whether the save folder was read in, and tells it to write the
 * folder through.
 */
#include "web/WebSave.h"

#include <emscripten.h>

#include "engine/base/Log.h"

namespace {

// An empty text, or what went wrong.
EM_JS(char*, readSaveFolderError, (const char* folder), {
  const save = Module.kovaSave;
  let error = save.openError;
  if (save.folder != UTF8ToString(folder)) {
    // A folder mismatch replaces any earlier open error.
    error = "the page read in " + save.folder + " instead";
  }
  return error ? allocateUTF8(error) : 0;
});

EM_JS(void, persistSaveFolder, (), { Module.kovaSave.persist(); });

}  // namespace

bool WebSave::isKept(const std::string& folder) {
  char* error = readSaveFolderError(folder.c_str());
  if (error == nullptr) {
    return true;
  }
  engine::logError(
      "WebSave: the browser keeps no save (%s); progress lasts only while this page is open",
      error);
  // The text was allocated on the program's heap by allocateUTF8, so it is freed here, after
  // logging.
  free(error);
  return false;
}

void WebSave::persist() {
  persistSaveFolder();
}
