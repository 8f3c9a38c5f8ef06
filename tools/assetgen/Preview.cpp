#include "Preview.h"

namespace assetgen {

bool Preview::write(const std::string& folder, std::string* error) const {
  return writeSheets(folder, error) && writeSkeletons(folder, error) && writeMaps(folder, error);
}

bool Preview::writeSheets(const std::string&, std::string*) const {
  return true;
}
bool Preview::writeSkeletons(const std::string&, std::string*) const {
  return true;
}
bool Preview::writeMaps(const std::string&, std::string*) const {
  return true;
}

}  // namespace assetgen
