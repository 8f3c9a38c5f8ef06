// The mutator of the targets that read JSON. libFuzzer's own mutations
// grow nesting a bracket or a dictionary token at a time, far too slowly to
// reach what only some thousand levels show (a reader's depth limit, or a
// guard in front of it that comments fool); now and then a long run of
// openers is spliced in instead, anywhere in the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  if (random() % 4 != 0 || size >= maxSize) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  static const char* const kOpeners[] = {"[", "{\"a\":", "[{\"a\":"};
  const std::string opener = kOpeners[random() % 3];
  const size_t count = 300 + random() % 1200;
  std::string run;
  for (size_t i = 0; i < count; ++i) {
    run += opener;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  // Half the time where a value may begin, so that the run is read as
  // nesting rather than as text in a string or as an error.
  size_t at = random() % (size + 1);
  if (random() % 2 == 0) {
    const size_t after = text.find_first_of(":[,", at);
    at = after == std::string::npos ? at : after + 1;
  }
  text.insert(at, run);
  text.resize(std::min(text.size(), maxSize));
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
