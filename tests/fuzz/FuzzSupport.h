#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: the engine's log kept quiet (a damaged
// input is expected to be complained about), and a stop that libFuzzer
// reports as a finding when a property the code promises does not hold.
namespace fuzz {

void silenceLog();
std::string text(const uint8_t* data, size_t size);
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
