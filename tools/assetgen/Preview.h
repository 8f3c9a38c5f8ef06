#pragma once

#include <string>

#include "Generator.h"

namespace assetgen {

// Contact sheets for judging the art by eye: every sheet's frames, every skeleton posed at a few
// times of each animation, each map's region laid out screen by screen over the scenery as the
// run scene shows it, three copies side by side of every picture the game repeats, and the
// main menu's button column at the narrowest and the widest screen. PNG
// files in a folder of the caller's choice.
class Preview {
 public:
  explicit Preview(const Generator& generator) : gen_(generator) {}
  bool write(const std::string& folder, std::string* error) const;

 private:
  bool writeSheets(const std::string& folder, std::string* error) const;
  bool writeSkeletons(const std::string& folder, std::string* error) const;
  bool writeMaps(const std::string& folder, std::string* error) const;
  bool writeStrips(const std::string& folder, std::string* error) const;
  bool writeMainMenu(const std::string& folder, std::string* error) const;

  const Generator& gen_;
};

}  // namespace assetgen
