#include "web/WebSave.h"

#include <emscripten.h>

#include "engine/base/Log.h"

namespace {

// Resolves to an empty text, or to what went wrong.
EM_ASYNC_JS(char*, mountSaveFolder, (const char* folder), {
  const error = await Module.kovaSave.open(UTF8ToString(folder));
  return error ? allocateUTF8(error) : 0;
});

EM_JS(void, persistSaveFolder, (), { Module.kovaSave.persist(); });

}  // namespace

bool WebSave::open(const std::string& folder) {
  char* error = mountSaveFolder(folder.c_str());
  if (error == nullptr) {
    return true;
  }
  engine::logError(
      "WebSave: the browser keeps no save (%s); progress lasts only while this page is open",
      error);
  free(error);
  return false;
}

void WebSave::persist() {
  persistSaveFolder();
}
