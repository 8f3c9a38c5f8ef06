#pragma once

#include <string>
#include <vector>

// Writes a list of sheet names the way the lists are read out: runs of
// numbered sheets ("datas/data_106" to "datas/data_115") and single names
// with a suffix ("datas_ani/data_145_a").
class SheetListBuilder {
 public:
  // Framed sheets ("datas/data_N") from `from` to `to`; `digits` pads the
  // numbers with zeros.
  SheetListBuilder& framed(int from, int to, int digits = 0);
  SheetListBuilder& framed(int number) { return framed(number, number); }
  // Animation sheets ("datas_ani/data_N"), which have a texture but no
  // frame list.
  SheetListBuilder& animated(int from, int to);
  SheetListBuilder& animated(const char* name);
  std::vector<std::string> build() const { return list_; }

  static constexpr const char* kFramedFolder = "datas/data_";
  static constexpr const char* kAnimationFolder = "datas_ani/data_";

 private:
  SheetListBuilder& run(const char* folder, int from, int to, int digits);

  std::vector<std::string> list_;
};
