#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// One named picture of the game: its size in design units and the painter that draws it.
struct Picture {
  std::string name;
  double width = 0;
  double height = 0;
  std::function<void(Canvas&)> paint;
  // For a picture the game lays beside itself: how far apart the copies start (design units).
  double period = 0;
};

// Every picture the generator can draw, by frame name ("button_play_normal.png"). Painter
// modules fill it; sheet and preview code only look pictures up.
class PictureBook {
 public:
  void add(const std::string& name, double width, double height, std::function<void(Canvas&)> paint,
           double period = 0);
  const Picture* find(const std::string& name) const;
  std::vector<std::string> names() const;
  // Paints the picture at a scale: 1.0 for "hd/", 0.5 for "sd/".
  Image render(const Picture& picture, double scale, const Font* font) const;

 private:
  std::map<std::string, Picture> pictures_;
};

}  // namespace assetgen
