#pragma once

#include <string>
#include <vector>

#include "Diagnostics.h"

namespace assetgen {

// Which frames go into which picture sheet, read from content/sheets.txt:
//
//   sheet datas/data_101        # a sheet name as the scenes load it
//     background_status.png     # one frame per indented line
//
// Frames are packed in one texture per sheet; a sheet needs at least one frame.
struct SheetLayout {
  std::string name;
  std::vector<std::string> frames;
  int line = 0;
};

class SheetPlan {
 public:
  bool parse(const std::string& text, const std::string& file, Diagnostics& diag);
  const std::vector<SheetLayout>& sheets() const { return sheets_; }
  const std::string& file() const { return file_; }

 private:
  std::vector<SheetLayout> sheets_;
  std::string file_;
};

}  // namespace assetgen
