// The key/value store on any store file: it opens, and once it has written,
// a new store reads back every text value byte for byte (those whose key
// and value the file can hold exactly) and what was set.
#include <cstdio>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "engine/assets/KeyValueStore.h"
#include "support/TempDir.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TempDir dir;
  dir.write(engine::KeyValueStore::kFileName, fuzz::text(data, size));
  std::map<std::string, std::string> values;
  const auto read =
      engine::KeyValueStore::readValues(dir.file(engine::KeyValueStore::kFileName), values);
  if (read != engine::KeyValueStore::ReadResult::Read) {
    values.clear();
  }
  engine::KeyValueStore store(dir.path());
  if (!store.setStringForKey("fuzz.key", "written")) {
    fuzz::fail("a store in a writable folder could not write");
  }
  engine::KeyValueStore again(dir.path());
  if (again.getStringForKey("fuzz.key") != "written") {
    fuzz::fail("the value set does not read back");
  }
  for (const auto& entry : values) {
    const bool exact = engine::KeyValueStore::keepsExactly(entry.first) &&
                       engine::KeyValueStore::keepsExactly(entry.second);
    if (entry.first != "fuzz.key" && exact &&
        again.getStringForKey(entry.first, "\x01missing") != entry.second) {
      fuzz::fail("a text value changed through a write");
    }
  }
  return 0;
}
