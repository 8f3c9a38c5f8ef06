#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Writes a whole file, creating its folders; false when the file could not be written.
bool writeFile(const std::string& path, const std::string& bytes);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool readFile(const std::string& path, std::string* out);

}  // namespace assetgen
