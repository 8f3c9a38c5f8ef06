// The --input script parser on any text; every action it reads is written
// back as a line that must read as the same action.
#include <string>

#include "FuzzSupport.h"
#include "engine/desktop/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::parse(fuzz::text(data, size), "fuzz", script, error)) {
    return 0;
  }
  for (const engine::InputAction& action : script.getActions()) {
    const std::string line = engine::InputScript::format(action);
    engine::InputScript again;
    if (!engine::InputScript::parse(line + "\n", "again", again, error) ||
        again.getActions().size() != 1 ||
        engine::InputScript::format(again.getActions().front()) != line) {
      fuzz::fail("a parsed action does not read back as itself");
    }
  }
  return 0;
}
