/*
 * Holds painters by name in a sorted map and runs one only when its picture is rendered.
 */
#include "PictureBook.h"

namespace assetgen {

void PictureBook::add(const std::string& name, double width, double height,
                      std::function<void(Canvas&)> paint, double period) {
  // A second picture of the same name replaces the first.
  pictures_[name] = Picture{name, width, height, std::move(paint), period};
}

const Picture* PictureBook::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureBook::names() const {
  // The names come out sorted, so loops over them run in a fixed order.
  std::vector<std::string> out;
  for (const auto& entry : pictures_)
    out.push_back(entry.first);
  return out;
}

Image PictureBook::render(const Picture& picture, double scale, const Font* font) const {
  Canvas canvas(picture.width, picture.height, scale, font);
  picture.paint(canvas);
  return canvas.toImage();
}

}  // namespace assetgen
