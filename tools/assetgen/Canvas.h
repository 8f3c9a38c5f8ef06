#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "Color.h"
#include "Image.h"

namespace assetgen {

class Font;

// A Cairo drawing surface addressed in design units (y down, origin top-left). The pixel size is
// the design size times the scale, so one painter serves "hd/" (1.0) and "sd/" (0.5).
// The shape helpers build a path; the fill helpers consume it in the game's cartoon style:
// a soft vertical gradient and a dark rounded outline.
class Canvas {
 public:
  Canvas(double width, double height, double scale, const Font* font);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  double width() const { return width_; }
  double height() const { return height_; }
  // Painters lay out by width() and height(); the poser narrows them to one part at a time.
  void setSize(double w, double h) {
    width_ = w;
    height_ = h;
  }
  Image toImage();

  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void rotate(double degrees);
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

  void roundRect(double x, double y, double w, double h, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
  void polygon(const std::vector<std::pair<double, double>>& pts);
  // A closed curve through the points (Catmull-Rom), for leaves, blobs and waves.
  void smoothPolygon(const std::vector<std::pair<double, double>>& pts);
  void star(double cx, double cy, double outer, double inner, int points, double rotation = -90);

  // Fills the current path with a top-light gradient, then strokes it dark; keeps no path.
  void fillToon(const Color& base, double outline = 3.0, double shine = 0.35);
  void fillFlat(const Color& c);
  void fillVertical(const Color& top, const Color& bottom, double y0, double y1);
  void fillRadial(const Color& inner, const Color& outer, double cx, double cy, double r);
  void stroke(const Color& c, double width);
  void glow(double cx, double cy, double r, const Color& c);
  void line(double x0, double y0, double x1, double y1, const Color& c, double width);

  // Word in the game's font, centred on (cx, cy), filled with a gradient and outlined.
  void text(const std::string& s, double cx, double cy, double size, const Color& fill,
            const Color& outline, double outlineWidth = 4.0);
  double textWidth(const std::string& s, double size);

 private:
  void outlinePathKeep(const Color& base, double outline);

  double width_, height_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  const Font* font_;
};

// Colours shared by every painter so that the game reads as one style.
namespace ink {
inline Color outline() {
  return Color::hex(0x2a1a12);
}
inline Color white() {
  return Color::hex(0xffffff);
}
inline Color cream() {
  return Color::hex(0xfff4d6);
}
inline Color shadow() {
  return Color::hex(0x000000, 0.28);
}
}  // namespace ink

}  // namespace assetgen
